#pragma once

#include <cstdint>
#include <optional>

namespace plots {

// How many more bytes of address space the process may map under its limit (ulimit -v);
// nullopt when there is no limit.
std::optional<std::uint64_t> address_space_headroom();

}  // namespace plots
