#pragma once

#include <cstdint>

#include "objplot/opa_reader.h"

namespace plots {

// Reads the OPA file open on fd, of size bytes when it is a regular file (0 otherwise): in
// chunks on several cores when that is worth it, else in one stream from where fd stands; the
// results are the same. A byte order mark at the file's start is skipped.
OpaReadResult read_opa_file(int fd, std::uint64_t size);

}  // namespace plots
