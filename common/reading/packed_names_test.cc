#include "common/reading/packed_names.h"

#include <gtest/gtest.h>

#include <string>

namespace plots {
namespace {

TEST(PackedNamesTest, ReadsNamesByOffsetAndInTurnWithinTheText) {
  std::string text;
  for (int i = 0; i < 200; ++i) text.append(1, 'P').append(std::to_string(i)).append(1, '\n');
  const PackedNames names(text);
  EXPECT_EQ(names.name_at(0), "P0");
  EXPECT_EQ(names.name_at(names.skip(0, 1)), "P1");
  EXPECT_EQ(names.name_at(names.skip(0, 150)), "P150");  // past several blocks of 64 bytes
  EXPECT_EQ(names.name_at(names.skip(names.skip(0, 70), 80)), "P150");
  EXPECT_EQ(names.skip(0, 200), text.size());
  EXPECT_EQ(names.skip(0, 1000), text.size());  // fewer names than asked: the end, never beyond
  EXPECT_EQ(names.name_at(text.size()), "");
  EXPECT_EQ(names.name_at(text.size() + 10), "");

  PackedNames::Cursor cursor = names.cursor(names.skip(0, 198));
  EXPECT_EQ(cursor.take(), "P198");
  EXPECT_EQ(cursor.take(), "P199");
  EXPECT_EQ(cursor.take(), "");  // past the last: empty, never a read beyond the text
  EXPECT_EQ(names.cursor(text.size() + 5).take(), "");
}

TEST(PackedNamesTest, ALastNameWithoutItsLineFeedEndsAtTheText) {
  const PackedNames names(std::string_view("a\nbc"));
  PackedNames::Cursor cursor = names.cursor();
  EXPECT_EQ(cursor.take(), "a");
  EXPECT_EQ(cursor.take(), "bc");
  EXPECT_EQ(cursor.take(), "");
  EXPECT_EQ(names.name_at(2), "bc");
}

}  // namespace
}  // namespace plots
