#include "common/chunked_reading.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "common/test_file.h"

namespace plots {
namespace {

std::vector<std::size_t> first_numbers(std::size_t count) {
  std::vector<std::size_t> numbers(count);
  std::iota(numbers.begin(), numbers.end(), 0);
  return numbers;
}

TEST(ChunkedReadingTest, OrderedStepsRunOneChunkAtATimeInChunkOrder) {
  for (const unsigned workers : {1U, 2U, 5U}) {
    SCOPED_TRACE(std::to_string(workers) + " workers");
    std::vector<std::size_t> in_order;
    std::vector<std::size_t> finished;
    std::atomic<std::size_t> prepared{0};
    std::atomic<std::size_t> worked{0};
    ChunkSteps steps;
    steps.prepare = [&](std::size_t, unsigned worker) {
      EXPECT_LT(worker, workers);
      ++prepared;
    };
    steps.in_order = [&](std::size_t chunk, unsigned) { in_order.push_back(chunk); };
    steps.work = [&](std::size_t, unsigned) { ++worked; };
    steps.finish = [&](std::size_t chunk, unsigned) {
      finished.push_back(chunk);
      return true;
    };
    run_chunk_steps(300, workers, steps);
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
    ChunkSteps steps;  // only a finish step: the others are skipped
    steps.finish = [&](std::size_t chunk, unsigned) {
      finished.push_back(chunk);
      return chunk != 57;
    };
    run_chunk_steps(1000, workers, steps);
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
  for (const std::size_t chunk_size : {1, 7, 64, 1000, 8192}) {
    SCOPED_TRACE("chunks of " + std::to_string(chunk_size));
    const ChunkPlan plan = plan_chunks(text.size(), chunk_size, 3);
    std::string joined;
    FileChunk chunk;
    for (std::size_t index = 0; index < plan.chunks; ++index) {
      load_file_chunk(fd, text.size(), plan.chunk_size, index, chunk);
      ASSERT_EQ(chunk.read_error, 0);
      if (chunk.bytes.empty()) continue;  // its nominal range lies inside a token of the chunk before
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

}  // namespace
}  // namespace plots
