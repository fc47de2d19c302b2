#include "imgplot/residual_parallel_reader.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <bit>
#include <initializer_list>
#include <string>

#include "tests/support/test_file.h"

namespace plots {
namespace {

using test_support::file_holding;
using test_support::PipeInput;

// Everything a reading gives, as text: the extent, the blocks and the points to the bit, the
// names, and the ending.
std::string describe(const ResidualReadResult& result) {
  const auto bits = [](double value) { return std::to_string(std::bit_cast<std::uint64_t>(value)); };
  const ResidualFile& file = result.file;
  std::string text = bits(file.width) + " x " + bits(file.height) + ":\n";
  for (std::size_t block = 0; block < file.blocks.size(); ++block)
    text += "block " + std::string(block_name(file, block)) + " from " +
            std::to_string(file.blocks[block].first_point) + " " + bits(file.blocks[block].width) + " x " +
            bits(file.blocks[block].height) + "\n";
  for (const ResidualPoint& p : file.points)
    text += bits(p.x) + " " + bits(p.y) + " " + bits(p.vx) + " " + bits(p.vy) + "\n";
  if (file.point_names) text += "point names " + std::string(as_text(*file.point_names)) + "\n";
  if (file.longest_names)
    for (const LongestNames::Block& block : file.longest_names->blocks())
      text += "longest " + bits(static_cast<double>(block.longest.length())) + " at " +
              std::to_string(block.longest.index()) + " " + std::string(file.longest_names->name(block)) + "\n";
  text += result.outcome.stopped_early
              ? "stopped at " + result.outcome.stopped_at + " on line " + std::to_string(result.outcome.stopped_line)
              : "complete";
  return text;
}

// `blocks` blocks of `points` points each, every block closed.
std::string blocks(int count, int points, const char* header = "img") {
  std::string text;
  for (int block = 0; block < count; ++block) {
    text += std::string(header) + std::to_string(block) + " " + std::to_string(36000 + block) + " 24000.5\n";
    for (int i = 0; i < points; ++i)
      text += std::to_string(block * 1000 + i) + " " + std::to_string(i * 7 - 500) + ".125 " + std::to_string(300 - i) +
              ".5 0." + std::to_string(i % 10) + " -1.2" + (i % 3 == 0 ? "\n" : " \t ");
    text += "stop-dep\n";
  }
  return text;
}

// One block of `points` points whose names begin with prefix and whose numbers end in suffix;
// the point numbered `fault` has a y that is no number.
std::string long_block(const char* prefix, const char* suffix, int points, int fault = -1) {
  std::string text = "img 36000 24000\n";
  for (int i = 0; i < points; ++i) {
    text += prefix + std::to_string(i) + " " + std::to_string(i * 7 - 500) + suffix + " " +
            (i == fault ? std::string("x") : std::to_string(300 - i)) + suffix + " " + std::to_string(i % 10) + suffix +
            " -1" + suffix + (i % 4 == 0 ? "\n" : "  ");
  }
  return text + "stop-dep\n";
}

TEST(ResidualParallelReaderTest, ReadsAsTheSequentialReaderDoes) {
  const struct {
    const char* name;
    std::string text;
    bool well_formed = false;
  } cases[] = {
      {"well formed", blocks(12, 9), true},
      // Header words and names that read as numbers: a block taken up at the wrong place would
      // read without a fault, so only the right block boundaries give the right points.
      {"numeric names and header words", blocks(8, 5, "") + blocks(3, 4, "9"), true},
      {"an open last block", blocks(5, 6) + "last 10 20\n1 2 3 4 5\n2 3 4 5 6\n", true},
      {"empty blocks", blocks(3, 0) + blocks(2, 3) + blocks(3, 0), true},
      {"one long block", blocks(1, 300), true},
      // Read from records guessed to start in the middle of a chunk: names that do not read as
      // numbers, numbers without decimals (no guess), a fault or an end inside the block.
      {"long blocks of dotted names", long_block("p.", ".5", 150) + long_block("q.", ".25", 100), true},
      {"a long block of whole numbers", long_block("", "", 150), true},
      {"a long block of numbers with exponents", long_block("n", "e-3", 150), true},
      {"a fault inside a long block", long_block("", ".5", 200, 120) + long_block("", ".5", 50)},
      {"a long block cut short", long_block("", ".5", 150).substr(0, 4000)},
      {"CRLF", "a 10 20\r\np 1 2 3 4\r\nstop-dep\r\n" + blocks(4, 4), true},
      {"only white space", " \n\t\r\n  ", true},
      {"empty", "", true},
      {"stop-dep twice ends the data", blocks(4, 5) + "stop-dep\n" + blocks(4, 5)},
      {"stop-dep instead of the last header", blocks(4, 5) + "stop-dep"},
      {"a record cut short before its stop-dep", blocks(3, 5) + "b 1 2 p 1 2 3 stop-dep\n" + blocks(3, 5)},
      {"letters after a number", blocks(3, 5) + "b 1 2 p 1 2.5abc 3 4 stop-dep\n" + blocks(2, 2)},
      {"stop-dep as a width", blocks(3, 5) + "b stop-dep 2 p 1 2 3 4 stop-dep\n" + blocks(2, 2)},
      {"a number out of range", blocks(2, 5) + "b 1 2 p 1 1e999 3 4 stop-dep\n" + blocks(2, 2)},
      {"a header cut short at the end", blocks(3, 4) + "b 30"},
      {"a record cut short at the end", blocks(3, 4) + "b 30 40 p 1 2"},
      {"a lone name at the end", blocks(3, 4) + "b 30 40 p"},
      {"ends inside a number", blocks(2, 4) + "b 30 40 p 1 2 3 1e"},
      {"a long header word", std::string(5000, 'h') + " 1 2 p 1 2 3 4 stop-dep\n" + blocks(3, 3)},
      {"a long name", "a 1 2 " + std::string(3000, 'n') + " 1 2 3 4 stop-dep\n" + blocks(3, 3)},
      {"a byte order mark", "\xEF\xBB\xBF" + blocks(4, 4), true},
      {"a byte order mark and a record cut short", "\xEF\xBB\xBF" + blocks(1, 2) + "b 1 2 p 1"},
  };
  for (const auto& c : cases) {
    const int fd = file_holding(c.text);
    // With the points' names kept, with those of each block's longest alone, and without:
    // chunks of fewer bytes than the records a record start is guessed from, and chunks within
    // long blocks, read from a guessed record.
    for (const ResidualFields fields :
         {ResidualFields{.point_names = true}, ResidualFields{.longest_names = true}, ResidualFields{}}) {
      TokenReader memory(c.text);
      memory.skip_byte_order_mark();
      const std::string expected = describe(read_residuals(memory, 0, fields));
      for (const std::size_t chunk_size : {std::size_t{2}, std::size_t{16}, std::size_t{61}, std::size_t{700},
                                           std::size_t{1000}, std::size_t{1} << 20}) {
        for (const unsigned workers : {1U, 3U}) {
          SCOPED_TRACE(std::string(c.name) + ", chunks of " + std::to_string(chunk_size) + ", " +
                       std::to_string(workers) + " workers" + (fields.point_names ? ", names" : "") +
                       (fields.longest_names ? ", longest names" : ""));
          bool read_on_sequentially = false;
          EXPECT_EQ(describe(read_residuals_in_parallel(fd, c.text.size(), {chunk_size, workers}, fields,
                                                        &read_on_sequentially)),
                    expected);
          // Well-formed files are read in chunks to their end, never by the sequential reader.
          if (c.well_formed) {
            EXPECT_FALSE(read_on_sequentially);
          }
          // The same through a pipe, whose bytes come a few at a time and cannot be read again;
          // with three workers some are read ahead first, as the program does.
          PipeInput pipe(c.text, 7);
          StreamChunks stream(pipe.read_end, chunk_size);
          if (workers == 3) stream.ends_within(37);
          read_on_sequentially = false;
          EXPECT_EQ(describe(read_residuals_from_stream(stream, workers, fields, &read_on_sequentially)), expected);
          if (c.well_formed) {
            EXPECT_FALSE(read_on_sequentially);
          }
        }
      }
    }
    ::close(fd);
  }
}

// A file that shrank after its size was taken, as if truncated while being read: the chunks
// beyond its new end read short, and the reading must end where the file now ends, exactly as
// the sequential reader ends there.
TEST(ResidualParallelReaderTest, AFileThatShrankIsReadToWhereItNowEnds) {
  const std::string whole = blocks(6, 7);
  for (const std::size_t cut :
       std::initializer_list<std::size_t>{whole.size() / 3, whole.size() / 2 + 5, whole.size() - 9, whole.size() - 1}) {
    const std::string now = whole.substr(0, cut);
    TokenReader memory(now);
    const std::string expected = describe(read_residuals(memory, 0, {.point_names = true}));
    const int fd = file_holding(now);
    for (const std::size_t chunk_size : std::initializer_list<std::size_t>{16, 200, 1000}) {
      for (const unsigned workers : {1U, 3U}) {
        SCOPED_TRACE("cut at " + std::to_string(cut) + ", chunks of " + std::to_string(chunk_size) + ", " +
                     std::to_string(workers) + " workers");
        bool read_on_sequentially = false;
        EXPECT_EQ(describe(read_residuals_in_parallel(fd, whole.size(), {chunk_size, workers}, {.point_names = true},
                                                      &read_on_sequentially)),
                  expected);
        EXPECT_TRUE(read_on_sequentially);
      }
    }
    ::close(fd);
  }
}

// More white space inside a unit than is worth keeping waiting for it: the sequential reader,
// which keeps none of it, reads on. White space between units is never kept.
TEST(ResidualParallelReaderTest, LongRunsOfWhiteSpaceAreReadOnSequentially) {
  const struct {
    std::string text;
    bool inside_a_unit;
  } cases[] = {
      {blocks(2, 3) + "b 1 2 p 1 2 3" + std::string(1536 * 1024, ' ') + "4 stop-dep\n" + blocks(2, 3), true},
      {blocks(2, 3) + std::string(1536 * 1024, '\n') + blocks(2, 3), false},
  };
  for (const auto& [text, inside_a_unit] : cases) {
    TokenReader memory(text);
    const std::string expected = describe(read_residuals(memory, 0, {.point_names = true}));
    const int fd = file_holding(text);
    for (const std::size_t chunk_size : {std::size_t{4096}, std::size_t{1} << 18}) {
      SCOPED_TRACE("chunks of " + std::to_string(chunk_size));
      bool read_on_sequentially = false;
      EXPECT_EQ(describe(read_residuals_in_parallel(fd, text.size(), {chunk_size, 3}, {.point_names = true},
                                                    &read_on_sequentially)),
                expected);
      EXPECT_EQ(read_on_sequentially, inside_a_unit);
      if (chunk_size != 4096) continue;  // through a pipe, once
      PipeInput pipe(text, 1 << 16);
      StreamChunks stream(pipe.read_end, chunk_size);
      read_on_sequentially = false;
      EXPECT_EQ(describe(read_residuals_from_stream(stream, 3, {.point_names = true}, &read_on_sequentially)),
                expected);
      EXPECT_EQ(read_on_sequentially, inside_a_unit);
    }
    ::close(fd);
  }
}

// One long block through a pipe is read in chunks, from records guessed to start in them;
// where a fault near its end stops them, the sequential reader reads on inside the block from
// the bytes kept since the last point read (whose line tells that the line ends before them
// were counted).
TEST(ResidualParallelReaderTest, AStreamOfOneLongBlockIsReadInChunks) {
  for (const int fault : {-1, 79990}) {
    // The longest residuals of the long block come again in every chunk: the first keeps the name.
    for (const ResidualFields fields : {ResidualFields{.point_names = true}, ResidualFields{.longest_names = true}}) {
      SCOPED_TRACE("fault at " + std::to_string(fault) + (fields.longest_names ? ", longest names" : ", names"));
      const std::string text = blocks(3, 4) + long_block("", ".5", 80000, fault) + blocks(2, 3);
      TokenReader memory(text);
      const std::string expected = describe(read_residuals(memory, 0, fields));
      PipeInput pipe(text, 1 << 16);
      StreamChunks stream(pipe.read_end, std::size_t{1} << 16);
      bool read_on_sequentially = false;
      EXPECT_EQ(describe(read_residuals_from_stream(stream, 3, fields, &read_on_sequentially)), expected);
      EXPECT_EQ(read_on_sequentially, fault >= 0);
    }
  }
}

}  // namespace
}  // namespace plots
