#include "common/parallel_writer.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <string>

namespace plots {
namespace {

// Item i is written as its number and a line end, so any batch out of order shows.
void format_numbers(std::size_t begin, std::size_t end, ScriptOutput& out) {
  for (std::size_t i = begin; i < end; ++i) out << std::uint64_t{i} << '\n';
}

TEST(ParallelWriterTest, WritesBatchesInOrder) {
  for (const std::size_t count : {std::size_t{0}, std::size_t{1}, kItemsPerBatch - 1, kItemsPerBatch,
                                  kItemsPerBatch + 1, 37 * kItemsPerBatch + 5}) {
    SCOPED_TRACE(count);
    std::string sequential;
    {
      ScriptOutput out(sequential);
      format_numbers(0, count, out);
      out.flush();
    }
    std::string batched;
    {
      ScriptOutput out(batched);
      out << "before\n";
      write_in_batches(out, count, format_numbers);
      out << "after\n";
      out.flush();
    }
    EXPECT_EQ(batched, "before\n" + sequential + "after\n");
  }
}

TEST(ParallelWriterTest, StopsWhenTheOutputFails) {
  const int full = ::open("/dev/full", O_WRONLY);
  ASSERT_GE(full, 0);
  ScriptOutput out(full, 4096);
  write_in_batches(out, 200 * kItemsPerBatch, format_numbers);
  EXPECT_FALSE(out.flush());
  EXPECT_EQ(out.error, ENOSPC);
  ::close(full);
}

}  // namespace
}  // namespace plots
