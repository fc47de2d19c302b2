#pragma once

#include <cstddef>
#include <string_view>

namespace plots {

// The number of tokens (runs of bytes that are not white space, as kWhiteSpace has it) that
// begin in text; a run at its very start counts as beginning there.
std::size_t count_tokens(std::string_view text);

}  // namespace plots
