#include "page_prefault.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

namespace plots {

bool prefault_pages_for_writing(const void* begin, std::size_t bytes) {
#if defined(MADV_POPULATE_WRITE)
  static const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  // The whole pages: from the first page start at or after begin to the last one at or before
  // the end.
  const auto address = reinterpret_cast<std::uintptr_t>(begin);
  const std::size_t before_start = (page - address % page) % page;
  const std::size_t after_end = (address + bytes) % page;
  if (bytes < before_start + after_end + page) return true;
  char* const start = const_cast<char*>(static_cast<const char*>(begin)) + before_start;
  // Faulting in writes nothing: pages already there keep their bytes.
  return madvise(start, bytes - before_start - after_end, MADV_POPULATE_WRITE) == 0 || errno != EINVAL;
#else
  (void)begin;
  (void)bytes;
  return false;
#endif
}

}  // namespace plots
