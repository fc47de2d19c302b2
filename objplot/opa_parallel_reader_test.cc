#include "objplot/opa_parallel_reader.h"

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

// Everything a reading gives, as text: records with their values to the bit, and the ending.
std::string describe(const OpaReadResult& result) {
  std::string text(as_text(result.list.names));
  for (const ObjectPoint& p : result.list.points)
    text += std::to_string(std::bit_cast<std::uint64_t>(p.x)) + " " +
            std::to_string(std::bit_cast<std::uint64_t>(p.y)) + " " + std::to_string(p.point_class) + "\n";
  for (const CorrectionVector& v : result.list.corrections)
    text += std::to_string(std::bit_cast<std::uint64_t>(v.u)) + " " +
            std::to_string(std::bit_cast<std::uint64_t>(v.v)) + " " +
            std::to_string(std::bit_cast<std::uint64_t>(v.w)) + "\n";
  text += result.outcome.stopped_early
              ? "stopped at " + result.outcome.stopped_at + " on line " + std::to_string(result.outcome.stopped_line)
              : "complete";
  return text;
}

std::string records(int count, const char* name_prefix = "P") {
  std::string text;
  for (int i = 0; i < count; ++i)
    text += std::string(name_prefix) + std::to_string(i) + " " + std::to_string(1000 + i) + ".125 " +
            std::to_string(2000 - i) + ".5 0 0 0 0 " + std::to_string(1 + i % 4) + " xyz 1 2 3 dxyz 0.001 -0.002 0.0" +
            std::to_string(i % 10) + (i % 3 == 0 ? "\n" : "  \t");
  return text;
}

TEST(OpaParallelReaderTest, ReadsAsTheSequentialReaderDoes) {
  const struct {
    const char* name;
    std::string text;
    bool well_formed = false;
  } cases[] = {
      {"well formed", records(50), true},
      // Names and tags that read as numbers: a record taken from the wrong token on would read
      // without a fault, so only the right record boundaries give the right points.
      {"numeric names and tags",
       [] {
         std::string text;
         for (int i = 0; i < 40; ++i)
           text += std::to_string(i) + " " + std::to_string(i * 3) + " 7 0 0 0 0 " + std::to_string(i % 4) +
                   " 5 0 0 0 6 1 2 3\n";
         return text;
       }(),
       true},
      {"CRLF and packed", records(20) + "\r\n" + records(7, "Q"), true},
      {"stop-dep in the middle", records(10) + "stop-dep\n" + records(10)},
      {"stop-dep as a tag", "A 1 2 0 0 0 0 3 stop-dep 0 0 0 stop-dep 1 2 3\n" + records(5)},
      {"class 3.0 shifts the fields", records(9) + "X 1 2 0 0 0 0 3.0 a 0 0 0 b 1 2 3\n" + records(9)},
      {"a number out of range", records(12) + "X 1e999 2 0 0 0 0 1 a 0 0 0 b 0 0 0\n" + records(3)},
      {"a record cut short at the end", records(11) + "X 1 2 0"},
      {"a lone name at the end", records(11) + "X"},
      {"a long tag", "L 1 2 0 0 0 0 1 " + std::string(5000, 't') + " 0 0 0 b 0 0 0\n" + records(30)},
      {"a long name", std::string(3000, 'n') + " 1 2 0 0 0 0 1 a 0 0 0 b 0 0 0\n" + records(4)},
      {"only white space", " \n\t\r\n  ", true},
      {"empty", "", true},
      {"ends inside a number", records(3) + "X 1 2 0 0 0 0 1 a 0 0 0 b 0 0 1e"},
      {"a byte order mark", "\xEF\xBB\xBF" + records(30), true},
      {"a byte order mark and a record cut short", "\xEF\xBB\xBF" + records(2) + "X 1"},
      {"a byte order mark and a malformed first record",
       "\xEF\xBB\xBFX 1 2 0 0 0 0 3.0 a 0 0 0 b 1 2 3\n" + records(9)},
  };
  for (const auto& c : cases) {
    TokenReader memory(c.text);
    memory.skip_byte_order_mark();
    const std::string expected = describe(read_object_points(memory));
    const int fd = file_holding(c.text);
    for (const std::size_t chunk_size : std::initializer_list<std::size_t>{2, 16, 61, 1000, 1 << 20}) {
      for (const unsigned workers : {1U, 3U}) {
        SCOPED_TRACE(std::string(c.name) + ", chunks of " + std::to_string(chunk_size) + ", " +
                     std::to_string(workers) + " workers");
        bool read_on_sequentially = false;
        EXPECT_EQ(
            describe(read_object_points_in_parallel(fd, c.text.size(), {chunk_size, workers}, &read_on_sequentially)),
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
        EXPECT_EQ(describe(read_object_points_from_stream(stream, workers, &read_on_sequentially)), expected);
        if (c.well_formed) {
          EXPECT_FALSE(read_on_sequentially);
        }
      }
    }
    ::close(fd);
  }
}

// A file that shrank after its size was taken, as if truncated while being read: the chunks
// beyond its new end read short, and the reading must end where the file now ends, exactly as
// the sequential reader ends there.
TEST(OpaParallelReaderTest, AFileThatShrankIsReadToWhereItNowEnds) {
  const std::string whole = records(60);
  for (const std::size_t cut :
       std::initializer_list<std::size_t>{whole.size() / 3, whole.size() / 2 + 5, whole.size() - 9, whole.size() - 1}) {
    const std::string now = whole.substr(0, cut);
    TokenReader memory(now);
    const std::string expected = describe(read_object_points(memory));
    const int fd = file_holding(now);
    for (const std::size_t chunk_size : std::initializer_list<std::size_t>{16, 200, 1000}) {
      for (const unsigned workers : {1U, 3U}) {
        SCOPED_TRACE("cut at " + std::to_string(cut) + ", chunks of " + std::to_string(chunk_size) + ", " +
                     std::to_string(workers) + " workers");
        bool read_on_sequentially = false;
        EXPECT_EQ(
            describe(read_object_points_in_parallel(fd, whole.size(), {chunk_size, workers}, &read_on_sequentially)),
            expected);
        EXPECT_TRUE(read_on_sequentially);
      }
    }
    ::close(fd);
  }
}

// More white space than is worth keeping waiting for the record it runs into, between records and
// inside one: the sequential reader, which keeps none of it, reads on.
TEST(OpaParallelReaderTest, LongRunsOfWhiteSpaceAreReadOnSequentially) {
  for (const std::string& text :
       {records(20) + std::string(1536 * 1024, ' ') + records(3),
        records(20) + "X 1 2" + std::string(1536 * 1024, '\n') + " 0 0 0 0 1 a 0 0 0 b 0 0 0\n" + records(3)}) {
    TokenReader memory(text);
    const std::string expected = describe(read_object_points(memory));
    const int fd = file_holding(text);
    for (const std::size_t chunk_size : {std::size_t{4096}, std::size_t{1} << 18}) {
      SCOPED_TRACE("chunks of " + std::to_string(chunk_size));
      bool read_on_sequentially = false;
      EXPECT_EQ(describe(read_object_points_in_parallel(fd, text.size(), {chunk_size, 3}, &read_on_sequentially)),
                expected);
      EXPECT_TRUE(read_on_sequentially);
      if (chunk_size != 4096) continue;  // through a pipe, once
      PipeInput pipe(text, 1 << 16);
      StreamChunks stream(pipe.read_end, chunk_size);
      read_on_sequentially = false;
      EXPECT_EQ(describe(read_object_points_from_stream(stream, 3, &read_on_sequentially)), expected);
      EXPECT_TRUE(read_on_sequentially);
    }
    ::close(fd);
  }
}

}  // namespace
}  // namespace plots
