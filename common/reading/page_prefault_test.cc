#include "common/reading/page_prefault.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <vector>

namespace plots {
namespace {

// Which pages of [begin, begin + pages) are resident.
std::vector<bool> resident_pages(const char* begin, std::size_t pages, std::size_t page) {
  std::vector<unsigned char> states(pages);
  EXPECT_EQ(mincore(const_cast<char*>(begin), pages * page, states.data()), 0);
  std::vector<bool> resident(pages);
  for (std::size_t at = 0; at < pages; ++at) resident[at] = (states[at] & 1) != 0;
  return resident;
}

// The whole pages of a range are faulted in, those it only touches are not, and no byte
// changes: neither the ones written before nor the fresh zeros.
TEST(PagePrefaultTest, FaultsInTheWholePagesOfARangeWithoutWritingThem) {
  const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  constexpr std::size_t kPages = 16;
  void* const mapped = mmap(nullptr, kPages * page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  ASSERT_NE(mapped, MAP_FAILED);
  char* const block = static_cast<char*>(mapped);
  block[0] = 'a';
  block[3 * page + 5] = 'b';
  // From within page 0 to within page 10: pages 1 to 9 are whole in it.
  if (!prefault_pages_for_writing(block + 100, 10 * page - 100 + 7)) {
    munmap(mapped, kPages * page);
    GTEST_SKIP() << "faulting in without writing is not available here";
  }
  const std::vector<bool> resident = resident_pages(block, kPages, page);
  for (std::size_t at = 1; at < 10; ++at) EXPECT_TRUE(resident[at]) << "page " << at;
  for (std::size_t at = 10; at < kPages; ++at) EXPECT_FALSE(resident[at]) << "page " << at;
  // Records of a block of two pages from page 10: only the part of them that lies in it.
  const auto* const records = reinterpret_cast<const double*>(block + 10 * page);
  EXPECT_TRUE(prefault_records_for_writing(records, 2 * page / sizeof(double), page / sizeof(double), 100 * page));
  const std::vector<bool> after_records = resident_pages(block, kPages, page);
  EXPECT_FALSE(after_records[10]);
  EXPECT_TRUE(after_records[11]);
  EXPECT_FALSE(after_records[12]);
  for (std::size_t at = 0; at < kPages * page; ++at) {
    const char expected = at == 0 ? 'a' : at == 3 * page + 5 ? 'b' : '\0';
    ASSERT_EQ(block[at], expected) << "byte " << at;
  }
  // A range no longer mapped is left alone.
  ASSERT_EQ(munmap(block + 12 * page, 4 * page), 0);
  EXPECT_TRUE(prefault_pages_for_writing(block + 12 * page, 4 * page));
  munmap(mapped, 12 * page);
}

}  // namespace
}  // namespace plots
