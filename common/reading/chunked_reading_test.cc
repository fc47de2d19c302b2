/*
 * Checks chunked reading from two sides: the order in which steps run over chunk numbers, and the
 * bytes loaded from a file. The step tests touch no file; their steps record or count the chunks
 * they are given. The loading tests put text in a file, load chunks by index into one reused
 * FileChunk and compare offsets, bytes and flags with what that text must give.
 */
#include "common/reading/chunked_reading.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <initializer_list>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "tests/support/test_file.h"

namespace plots {
namespace {

// The numbers 0 to count - 1; a list equal to them has no chunk missed, repeated or out of turn.
std::vector<std::size_t> first_numbers(std::size_t count) {
  std::vector<std::size_t> numbers(count);
  std::iota(numbers.begin(), numbers.end(), 0);
  return numbers;
}

TEST(ChunkedReadingTest, OrderedStepsRunOneChunkAtATimeInChunkOrder) {
  for (const unsigned workers : {1U, 2U, 5U}) {
    SCOPED_TRACE(std::to_string(workers) + " workers");
    // Plain vectors need no lock here, as the ordered steps run one chunk at a time; the parallel
    // steps may overlap and so count in atomics.
    std::vector<std::size_t> in_order;
    std::vector<std::size_t> finished;
    std::atomic<std::size_t> prepared{0};
    std::atomic<std::size_t> worked{0};
    const auto prepare = [&](std::size_t, unsigned worker) {
      EXPECT_LT(worker, workers);
      ++prepared;
    };
    const auto order = [&](std::size_t chunk, unsigned) { in_order.push_back(chunk); };
    const auto work = [&](std::size_t, unsigned) { ++worked; };
    const auto finish = [&](std::size_t chunk, unsigned) {
      finished.push_back(chunk);
      return true;
    };
    run_chunk_steps(300, workers, {prepare, order, work, finish});
    EXPECT_EQ(in_order, first_numbers(300));
    EXPECT_EQ(finished, first_numbers(300));
    EXPECT_EQ(prepared, 300U);
    EXPECT_EQ(worked, 300U);
  }
}

TEST(ChunkedReadingTest, AFinishThatSaysNoStopsEveryLaterChunk) {
  for (const unsigned workers : {1U, 4U}) {
    SCOPED_TRACE(std::to_string(workers) + " workers");
    std::vector<std::size_t> finished;
    const auto nothing = [](std::size_t, unsigned) {};
    const auto finish = [&](std::size_t chunk, unsigned) {
      finished.push_back(chunk);
      // Chunk 57 is recorded before it says no, so chunks 0 to 57 make 58 entries, even where
      // other workers already hold later chunks.
      return chunk != 57;
    };
    run_chunk_steps(1000, workers, {nothing, nothing, nothing, finish});
    EXPECT_EQ(finished, first_numbers(58));
  }
}

TEST(ChunkedReadingTest, ChunksCutAtWhiteSpaceMakeUpTheFile) {
  std::mt19937_64 random(5);
  std::string text;
  while (text.size() < 5000) {  // tokens of 1 to 300 bytes, some runs of white space
    text.append(1 + random() % (random() % 10 == 0 ? 300 : 8), 'x');
    text.append(1 + random() % 3, " \n\t"[random() % 3]);
  }
  const int fd = test_support::file_holding(text);
  // With 1 byte, a chunk after the first has bytes only if its own byte is white space; 8192
  // exceeds the text (at most 5302 bytes), so one chunk holds it all.
  for (const std::size_t chunk_size : std::initializer_list<std::size_t>{1, 7, 64, 1000, 8192}) {
    SCOPED_TRACE("chunks of " + std::to_string(chunk_size));
    const ChunkPlan plan = plan_chunks(text.size(), chunk_size, 3);
    std::string joined;
    FileChunk chunk;
    for (std::size_t index = 0; index < plan.chunks; ++index) {
      load_file_chunk(fd, text.size(), plan.chunk_size, index, chunk);
      ASSERT_EQ(chunk.read_error, 0);
      if (chunk.bytes.empty()) continue;  // its nominal range lies inside a token of the chunk before
      // Starting exactly where the joined bytes end rules out both a gap and an overlap.
      ASSERT_EQ(chunk.begin, joined.size()) << "chunk " << index;
      if (index > 0) {  // every chunk after the first starts at white space, so no token is cut
        EXPECT_NE(std::string(" \n\t").find(chunk.bytes.front()), std::string::npos) << "chunk " << index;
      }
      joined += chunk.bytes;
    }
    EXPECT_EQ(joined, text);
  }
  ::close(fd);
}

TEST(ChunkedReadingTest, AChunkOfAFileThatShrankSaysSo) {
  const std::string text = "a b c d e f g h i j k l m n o p\n";
  const int fd = test_support::file_holding(text);
  FileChunk chunk;
  // Planned for a file twice as long, as if the file shrank since its size was taken.
  const std::uint64_t planned = 2 * text.size();
  for (std::size_t index = 0; index < 8; ++index) {
    SCOPED_TRACE(index);
    load_file_chunk(fd, planned, 8, index, chunk);
    // The text has 32 bytes, with white space at the odd offsets. Chunk 2 ends at offset 25, still
    // inside the file; chunk 3 must look for white space from 32 on, where the file has already
    // ended.
    EXPECT_EQ(chunk.file_ended_early, index >= 3) << chunk.bytes;
    EXPECT_EQ(chunk.read_error, 0);
  }
  load_file_chunk(fd, text.size(), 8, 3, chunk);
  EXPECT_FALSE(chunk.file_ended_early);
  ::close(fd);
}

TEST(ChunkedReadingTest, TheFirstChunkLeavesOutAByteOrderMark) {
  const int fd = test_support::file_holding("\xEF\xBB\xBFP1 1 2 \xEF\xBB\xBF");
  FileChunk chunk;
  // 13 is the whole file: 7 bytes between two marks of 3.
  load_file_chunk(fd, 13, 64, 0, chunk);
  EXPECT_EQ(chunk.begin, 3U);
  EXPECT_EQ(chunk.bytes, "P1 1 2 \xEF\xBB\xBF");  // one at the start only
  ::close(fd);
}

// Offsets past 4 GiB, in a sparse file that takes no room: a 32-bit offset would wrap.
TEST(ChunkedReadingTest, ReadsChunksPastFourGibibytes) {
  const int fd = test_support::file_holding("");
  const std::uint64_t far = (std::uint64_t{5} << 30) + 7;
  const std::string record = " far 1 2 ";
  ASSERT_EQ(::pwrite(fd, record.data(), record.size(), static_cast<off_t>(far)), static_cast<ssize_t>(record.size()));
  const std::uint64_t size = far + record.size();
  const ChunkPlan plan = plan_chunks(size, std::size_t{1} << 18, 2);
  EXPECT_EQ(plan.chunks, (size + (1 << 18) - 1) >> 18);
  FileChunk chunk;
  // The index is 20480, the last chunk: its nominal start is 5 GiB, 7 bytes of the file's hole
  // before the record.
  load_file_chunk(fd, size, plan.chunk_size, static_cast<std::size_t>(far >> 18), chunk);
  ASSERT_EQ(chunk.read_error, 0);
  EXPECT_TRUE(std::string_view(chunk.bytes).ends_with(record));
  EXPECT_EQ(chunk.begin + chunk.bytes.size(), size);
  ::close(fd);
}

TEST(ChunkedReadingTest, SmallFilesAndPipesAreReadInOneStream) {
  EXPECT_EQ(chunk_reading_workers(0), 0U);
  // One byte short of 4 MiB still gets one stream, whatever the number of cores.
  EXPECT_EQ(chunk_reading_workers((std::uint64_t{4} << 20) - 1), 0U);
}

}  // namespace
}  // namespace plots
