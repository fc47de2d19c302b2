#include "common/reading/name_index.h"

#include <gtest/gtest.h>

#include <string>

namespace plots {
namespace {

// Every name found by the index where a walk from the first finds it, over texts of several
// parts: names across a part's end, a line feed as a part's last byte and as its first, a name
// longer than a part, empty names, and a last name without its line feed.
TEST(NameIndexTest, FindsEveryNameWhereAWalkFindsIt) {
  constexpr std::size_t kPart = NameIndex::kPartBytes;
  std::string text(kPart - 1, 'a');
  text += "\n\n";  // the line feeds at a part's last byte and at the next one's first
  for (int i = 0; i < 6000; ++i) text.append("P").append(std::to_string(i * 7919 % 100000)).append("\n");
  text.append(2 * kPart + 5, 'b').append("\n");
  for (int i = 0; i < 3000; ++i) {
    if (i % 50 != 0) text.append("Q").append(std::to_string(i));
    text += '\n';
  }
  text += "last";
  const PackedNames names(text);
  const NameIndex index(names);
  std::size_t walked = 0;
  for (std::size_t point = 0; point <= 9005; ++point) {
    ASSERT_EQ(index.offset_of(point), walked) << point;
    walked = names.skip(walked, 1);
  }
  EXPECT_EQ(names.name_at(index.offset_of(9003)), "last");
  // From one name to a later one: near (walked) and far (looked up) alike.
  for (const std::size_t from : {std::size_t{0}, std::size_t{1}, std::size_t{2}, std::size_t{700}, std::size_t{6002}}) {
    for (const std::size_t to :
         {from, from + 1, from + NameIndex::kWalkedNames, from + NameIndex::kWalkedNames + 1, std::size_t{9003}}) {
      EXPECT_EQ(index.offset_from(index.offset_of(from), from, to), index.offset_of(to)) << from << " to " << to;
    }
  }
  EXPECT_EQ(index.offset_of(9004), text.size());  // past the last name: the end of the text
  EXPECT_EQ(index.offset_of(1'000'000), text.size());

  const NameIndex none{PackedNames(std::string_view())};
  EXPECT_EQ(none.offset_of(0), 0U);
  EXPECT_EQ(none.offset_of(3), 0U);
}

}  // namespace
}  // namespace plots
