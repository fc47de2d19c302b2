#include "common/output/batch_writer.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <string>

namespace plots {
namespace {

constexpr std::size_t kBatch = BatchWriter::kItemsPerBatch;

// Item i is written as its number and a line end, so any batch out of order shows.
void format_numbers(std::size_t begin, std::size_t end, OutputBuffer& out) {
  for (std::size_t i = begin; i < end; ++i) out << std::uint64_t{i} << '\n';
}

std::string written_directly(std::size_t count, BatchFormatter format) {
  std::string text;
  OutputBuffer out(text);
  format(0, count, out);
  out.flush();
  return text;
}

TEST(BatchWriterTest, WritesSequencesInOrder) {
  const std::size_t counts[] = {0, 1, kBatch - 1, kBatch, kBatch + 1, 37 * kBatch + 5, 3};
  std::string expected = "before\n";
  for (const std::size_t count : counts) expected += written_directly(count, format_numbers) + "between\n";
  std::string batched;
  {
    OutputBuffer out(batched);
    BatchWriter writer(out, 37 * kBatch + 5);  // one writer for every sequence of a script
    out << "before\n";
    for (const std::size_t count : counts) {
      writer.write(count, format_numbers);
      out << "between\n";
    }
    out.flush();
  }
  EXPECT_EQ(batched, expected);
}

TEST(BatchWriterTest, ABatchTooLargeForItsBlockIsWrittenInItsTurn) {
  // Every tenth batch has items of 200 bytes: 4096 of them do not fit a block.
  const auto format = [](std::size_t begin, std::size_t end, OutputBuffer& out) {
    for (std::size_t i = begin; i < end; ++i) {
      out << std::uint64_t{i};
      if (i / kBatch % 10 == 3) out << std::string_view(std::string(200, 'n'));
      out << '\n';
    }
  };
  const std::size_t count = 25 * kBatch;
  std::string batched;
  {
    OutputBuffer out(batched);
    BatchWriter writer(out, count);
    writer.write(count, format);
    out.flush();
  }
  EXPECT_EQ(batched, written_directly(count, format));
}

TEST(BatchWriterTest, StopsWhenTheOutputFails) {
  const int full = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
  ASSERT_GE(full, 0);
  OutputBuffer out(full, 4096);
  {
    BatchWriter writer(out, 200 * kBatch);
    writer.write(200 * kBatch, format_numbers);
    writer.write(200 * kBatch, format_numbers);
  }
  EXPECT_FALSE(out.flush());
  EXPECT_EQ(out.error, ENOSPC);
  ::close(full);
}

}  // namespace
}  // namespace plots
