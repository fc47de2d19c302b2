#include "common/reading/record_list.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <new>

namespace plots {
namespace {

struct Wide {
  double values[4];
};

TEST(RecordListTest, GrowsAndKeepsItsRecords) {
  RecordList<Wide> list;
  for (int i = 0; i < 1000; ++i) list.push_back({{static_cast<double>(i), 0, 0, 0}});
  const Wide more[] = {{{-1, 0, 0, 0}}, {{-2, 0, 0, 0}}};
  list.append(more, 2);
  ASSERT_EQ(list.size(), 1002U);
  EXPECT_EQ(list[999].values[0], 999);
  EXPECT_EQ(list[1001].values[0], -2);
  list.truncate(10);
  EXPECT_EQ(list.size(), 10U);
}

TEST(RecordListTest, ASizeBeyondTheAddressSpaceIsOutOfMemoryNotASmallerBlock) {
  // capacity * sizeof(Wide) would wrap to a small number of bytes.
  RecordList<Wide> list;
  EXPECT_THROW(list.reserve(SIZE_MAX / 8), std::bad_alloc);
  EXPECT_THROW(list.reserve(SIZE_MAX / sizeof(Wide) + 1), std::bad_alloc);
  list.push_back({});
  const Wide one{};
  volatile std::size_t huge = SIZE_MAX;  // not a constant the compiler would check the copy with
  EXPECT_THROW(list.append(&one, huge), std::bad_alloc);
  EXPECT_EQ(list.size(), 1U);  // what it held stays
}

}  // namespace
}  // namespace plots
