/*
 * Checks the reader on short texts held in tables, each case traced by its name. The results are
 * turned into one-line descriptions, so that a case compares the whole list of points or blocks at
 * once. Separate tests cover input that ends cleanly, input that stops early, numbers that use
 * only part of their token, and the names kept. The last reads each input three times, with all
 * names, with only the longest and with none, and expects the same blocks or longest residuals
 * where they are compared.
 */
#include "imgplot/residual_reader.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "imgplot/residual_statistics.h"

namespace plots {
namespace {

// "W x H:" then " x,y,vx,vy" for every point.
std::string describe(const ResidualFile& file) {
  // With %g a number takes at most 13 characters, so the four of a point fit easily.
  char text[200];
  std::snprintf(text, sizeof text, "%g x %g:", file.width, file.height);
  std::string description = text;
  for (const ResidualPoint& p : file.points) {
    std::snprintf(text, sizeof text, " %g,%g,%g,%g", p.x, p.y, p.vx, p.vy);
    description += text;
  }
  return description;
}

// " NAME W x H [first, end)" for every block.
std::string describe_blocks(const ResidualFile& file) {
  // Goes through block_end and block_name, so the cases that use it test those two as well.
  std::string description;
  for (std::size_t block = 0; block < file.blocks.size(); ++block) {
    char text[200];
    std::snprintf(text, sizeof text, " %g x %g [%zu, %zu)", file.blocks[block].width, file.blocks[block].height,
                  file.blocks[block].first_point, block_end(file, block));
    description.append(" ").append(block_name(file, block)).append(text);
  }
  return description;
}

// Shared by the two tests below; expected is in the form describe gives.
struct ResidualCase {
  const char* name;
  std::string input;
  const char* expected;
  const char* stopped_at;  // nullptr when reading ended cleanly
};

// In the last case 36000 is the header word, the next two numbers are the extent, 1 is the point's
// name and 2 3 4 5 its values.
TEST(ResidualReaderTest, ReadsBlocks) {
  const ResidualCase cases[] = {
      {"two blocks, the extent of the last",
       "img1 200 150\np1 -10.5 20.25 1.5 -2.0\np2 10 20 0.5 0.25\nstop-dep\nimg2 300 200\np3 100 -50 -1 1\nstop-dep\n",
       "300 x 200: -10.5,20.25,1.5,-2 10,20,0.5,0.25 100,-50,-1,1", nullptr},
      {"an empty last block still sets the extent", "a 200 150 p1 1 2 3 4 stop-dep b 300 200 stop-dep",
       "300 x 200: 1,2,3,4", nullptr},
      {"no closing stop-dep at the end", "a 10 20 p1 1 2 3 4 p2 5 6 7 8", "10 x 20: 1,2,3,4 5,6,7,8", nullptr},
      {"stop-dep twice ends the data", "a 10 20 p1 1 2 3 4 stop-dep stop-dep b 30 40 p2 5 6 7 8", "10 x 20: 1,2,3,4",
       nullptr},
      {"a negative width", "a -200 100 stop-dep", "-200 x 100:", nullptr},
      {"empty", "", "0 x 0:", nullptr},
      {"starts with stop-dep", "stop-dep a 10 20", "0 x 0:", nullptr},
      {"the header word is any word", "36000 36000 24000 1 2 3 4 5 stop-dep", "36000 x 24000: 2,3,4,5", nullptr},
  };
  for (const ResidualCase& c : cases) {
    SCOPED_TRACE(c.name);
    TokenReader input(c.input);
    // The hint may be too low: the case without a closing stop-dep has 29 bytes, which reserves 29
    // / 40 = 0 points, and still both of its points must be read.
    const ResidualReadResult result = read_residuals(input, c.input.size());
    EXPECT_EQ(describe(result.file), c.expected);
    EXPECT_FALSE(result.outcome.stopped_early);
    EXPECT_EQ(result.outcome.read_error, 0);
  }
}

// A number ends at the first character that cannot belong to it, and the next read starts there.
// In "12.5abc" x is read and y fails at the letters, so the point is left out; in "1 2abc" both
// are read and vx fails, so the point is kept as 1,2,0,0.
TEST(ResidualReaderTest, StopsAtAMalformedOrTruncatedRecord) {
  const ResidualCase cases[] = {
      {"a record cut short before its stop-dep", "a 200 150 p1 1 2 3 4 p2 5 6 7 stop-dep b 300 200 p3 1 1 1 1 stop-dep",
       "200 x 150: 1,2,3,4 5,6,7,0", "p2"},
      // A point whose x or y was not read stands nowhere: left out, and only named.
      {"letters after x", "a 200 150 p1 12.5abc 2 3 4 stop-dep", "200 x 150:", "p1"},
      {"letters after y", "a 200 150 p1 1 2abc 3 4 stop-dep", "200 x 150: 1,2,0,0", "p1"},
      {"a lone name at the end", "a 10 20 p1 1 2 3 4 p9", "10 x 20: 1,2,3,4", "p9"},
      {"a number out of range", "a 10 20 p1 1 1e999 3 4", "10 x 20:", "p1"},
      // A header cut short gives no extent: the last one read whole frames the picture.
      {"a header cut short", "a 10 20 p1 1 2 3 4 stop-dep b 30", "10 x 20: 1,2,3,4", "b"},
      {"a header without numbers", "a 10 20 stop-dep b x y", "10 x 20:", "b"},
      {"the first header cut short", "a 200", "0 x 0:", "a"},
  };
  for (const ResidualCase& c : cases) {
    SCOPED_TRACE(c.name);
    TokenReader input(c.input);
    const ResidualReadResult result = read_residuals(input);
    EXPECT_EQ(describe(result.file), c.expected);
    EXPECT_TRUE(result.outcome.stopped_early);
    // The name is a point's or a header's, whichever record was cut short, even when that record
    // was itself left out of the lists.
    EXPECT_EQ(result.outcome.stopped_at, c.stopped_at);
  }
}

// What is left of a token becomes the next word. After "-3 4Q" the Q names a third point with the
// values 5 6 7 8, while after "7.5.5" the rest, ".5", names a point without numbers, which is left
// out. In "10mm 20" the height fails at the letters, so the header gives no extent.
TEST(ResidualReaderTest, NotesTheFirstRecordWhoseNumberLeavesPartOfItsToken) {
  const struct {
    const char* name;
    std::string input;
    // The last case holds "5x" where a header word would stand; a word is not read as a number, so
    // nothing is noted.
    const char* expected;  // the points as a stream reads them, whatever is noted
    const char* partial_at;
    std::uint64_t partial_line;
  } cases[] = {
      {"letters after a residual", "img 36000 24000\nP1 100 100 1 1\nP2 100 200 -3 4Q 5 6 7 8\n",
       "36000 x 24000: 100,100,1,1 100,200,-3,4 5,6,7,8", "P2", 3},
      {"a second point in a residual", "img 36000 24000\nP1 100 100 1 1\nP2 100 200 -3 7.5.5\n",
       "36000 x 24000: 100,100,1,1 100,200,-3,7.5", "P2", 3},
      {"the first of two", "a 10 20\np1 1 2 3 4e\np2 1x 2 3 4\n", "10 x 20: 1,2,3,4", "p1", 2},
      {"a header's number", "a 10mm 20\np1 1 2 3 4\n", "0 x 0:", "a", 1},
      {"an exponent sign after the number", "a 10 20 p1 1 2 3 4- stop-dep", "10 x 20: 1,2,3,4", "p1", 1},
      {"whole tokens only", "a 10 20\np1 -1.5 +2 3e-2 .4\nstop-dep 5x", "10 x 20: -1.5,2,0.03,0.4", nullptr, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TokenReader input(c.input);
    const ResidualReadResult result = read_residuals(input);
    EXPECT_EQ(describe(result.file), c.expected);
    EXPECT_EQ(result.outcome.partial_number, c.partial_at != nullptr);
    EXPECT_EQ(result.outcome.partial_number_at, c.partial_at == nullptr ? "" : c.partial_at);
    // The line counts from 1 and is that of the record's name; 0 stands for nothing noted.
    EXPECT_EQ(result.outcome.partial_number_line, c.partial_line);
  }
}

// " NAME@PLACE" for every block's longest residual in the statistics of the points read (its
// place counted from the block's first point), " -" for a block without points.
std::string describe_longest(const ResidualFile& file) {
  std::string description;
  const ResidualStatistics statistics = compute_residual_statistics(file);
  for (std::size_t block = 0; block < file.blocks.size(); ++block) {
    const ImageStatistics& image = statistics.images[block];
    if (!image.longest.any()) {
      description += " -";
      continue;
    }
    description.append(" ").append(image.longest_point).append("@");
    // The index counts over the points of the whole file. In the first case below, q has index 2
    // and its block starts at 2, which gives q@0.
    description.append(std::to_string(image.longest.index() - file.blocks[block].first_point));
  }
  return description;
}

// The longest is chosen by the vector's length: (3, 4) and (-4, 3) are both 5 long, so the first,
// p1, is named. In the next case the lengths are 1, 2 and about 1.41, so p2 is. A point whose
// residual was cut off has length 0 but is still named when it is the only one of its block.
TEST(ResidualReaderTest, KeepsTheBlocksAndWhenAskedThePointsNames) {
  const struct {
    const char* name;
    std::string input;
    const char* blocks;
    const char* longest;
  } cases[] = {
      {"blocks of different sizes", "a 200 150 p1 1 2 3 4 p2 5 6 7 8 stop-dep b 300 200 stop-dep c 10 20 q 1 1 1 1",
       " a 200 x 150 [0, 2) b 300 x 200 [2, 2) c 10 x 20 [2, 3)", " p2@1 - q@0"},
      {"the first of equal lengths", "a 1 1 p1 0 0 3 4 p2 0 0 -4 3 p3 0 0 1 1 stop-dep", " a 1 x 1 [0, 3)", " p1@0"},
      {"a longest in the middle", "a 1 1 p1 0 0 1 0 p2 0 0 0 -2 p3 0 0 1 1", " a 1 x 1 [0, 3)", " p2@1"},
      {"a header cut short opens no block", "a 10 20 p1 1 2 3 4 stop-dep b 30", " a 10 x 20 [0, 1)", " p1@0"},
      {"a point cut short after its position counts, its residual 0", "a 10 20 p1 1 2 stop-dep", " a 10 x 20 [0, 1)",
       " p1@0"},
      {"a point cut short before its position does not", "a 10 20 p1 0 0 0 1 p2 1 stop-dep", " a 10 x 20 [0, 1)",
       " p1@0"},
      {"no blocks", "stop-dep a 1 2", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TokenReader input(c.input);
    // The hint of 0 reserves nothing, so the lists grow from empty.
    const ResidualReadResult result = read_residuals(input, 0, {.point_names = true});
    EXPECT_EQ(describe_blocks(result.file), c.blocks);
    EXPECT_EQ(describe_longest(result.file), c.longest);
    // The longest's names kept alone name the same points.
    TokenReader longest_alone(c.input);
    const ResidualReadResult longest = read_residuals(longest_alone, 0, {.longest_names = true});
    // Asking for the longest alone must not bring in the list of all names, or the comparison
    // below would not test the names kept apart.
    EXPECT_FALSE(longest.file.point_names.has_value());
    EXPECT_EQ(describe_longest(longest.file), c.longest);
    TokenReader without_names(c.input);
    const ResidualReadResult plain = read_residuals(without_names);
    EXPECT_FALSE(plain.file.point_names.has_value() || plain.file.longest_names.has_value());
    // Header words are kept whatever the fields ask for, so the blocks read the same without any
    // point names.
    EXPECT_EQ(describe_blocks(plain.file), c.blocks);
  }
}

}  // namespace
}  // namespace plots
