#include "common/output/output_buffer.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <thread>

namespace plots {
namespace {

TEST(OutputBufferTest, ATinyBufferStillTakesTheLongestNumber) {
  std::string text;
  {
    OutputBuffer out(text, 1);
    out << "x" << FormattedNumber{fixed_9_3, 1e308} << FormattedNumber{fixed_9_3, -2.5} << '\n';
    out.flush();
  }
  EXPECT_EQ(text.size(), 1 + (309 + 4) + 9 + 1);
  EXPECT_TRUE(text.ends_with("   -2.500\n"));
}

TEST(OutputBufferTest, ABlockHoldsWhatFitsAndReportsWhatDoesNot) {
  char memory[1000];
  OutputBuffer block({memory, sizeof memory});
  block << "x = " << FormattedNumber{fixed_9_3, 2.5} << '\n';
  EXPECT_TRUE(block.flush());
  EXPECT_EQ(block.text(), "x =     2.500\n");
  for (int i = 0; i < 100; ++i) block << "0123456789";
  EXPECT_FALSE(block.flush());
  EXPECT_EQ(block.error, ENOBUFS);
}

TEST(OutputBufferTest, ABlockTooSmallForANumberFailsAtOnceAndWritesNothingPastIt) {
  struct {
    char block[16];
    char beyond[512];
  } memory{};
  OutputBuffer block({memory.block, sizeof memory.block});
  EXPECT_EQ(block.error, ENOBUFS);
  block << FormattedNumber{fixed_9_3, 1e308} << "some text" << FormattedNumber{fixed_9_3, -1e300};
  EXPECT_FALSE(block.flush());
  EXPECT_EQ(block.text(), "");
  for (const char c : memory.beyond) ASSERT_EQ(c, '\0');
}

// The fields of a data line are the same text whether they go straight into the buffer or,
// where it lacks room for the longest, one by one through it; a block they outgrow fails as
// it does for single numbers.
TEST(OutputBufferTest, WritesTheFieldsOfALineAlikeWithAndWithoutRoom) {
  char largest[kMaxNumberChars];
  const std::string expected =
      "-13162.887  8338.410 1e308: " + std::string(largest, format_number(largest, FormattedNumber{fixed_9_3, 1e308})) +
      "    -0.000\n";
  std::string roomy;
  std::string tiny;
  {
    OutputBuffer wide(roomy);
    OutputBuffer narrow(tiny, 1);
    for (OutputBuffer* out : {&wide, &narrow}) {
      write_fixed_9_3_fields(*out, {-13162.887, 8338.41}, ' ');
      *out << "1e308: ";
      write_fixed_9_3_fields(*out, {1e308, -0.0}, '\n');
      out->flush();
    }
  }
  EXPECT_EQ(roomy, expected);
  EXPECT_EQ(tiny, expected);

  char memory[kMaxNumberChars + 40];
  OutputBuffer block({memory, sizeof memory});
  write_fixed_9_3_fields(block, {1.5, 2.5}, '\n');
  EXPECT_TRUE(block.flush());
  EXPECT_EQ(block.text(), "    1.500     2.500\n");
  write_fixed_9_3_fields(block, {1e308, 1e308}, '\n');
  EXPECT_FALSE(block.flush());
  EXPECT_EQ(block.error, ENOBUFS);
}

// A pipe set non-blocking, as another program sharing it may leave it, with a reader that
// starts late: the writes meet a full pipe and must wait, not fail.
TEST(OutputBufferTest, WaitsWhileANonBlockingOutputIsFull) {
  int ends[2];
  ASSERT_EQ(::pipe(ends), 0);
  ASSERT_EQ(::fcntl(ends[1], F_SETFL, ::fcntl(ends[1], F_GETFL) | O_NONBLOCK), 0);
  std::string received;
  std::thread reader([&] {
    ::poll(nullptr, 0, 200);
    char chunk[4096];
    for (ssize_t got; (got = ::read(ends[0], chunk, sizeof chunk)) > 0;)
      received.append(chunk, static_cast<std::size_t>(got));
  });
  const std::string line(99, 'x');
  {
    OutputBuffer out(ends[1], 4096);
    for (int i = 0; i < 5000; ++i) out << line << '\n';
    EXPECT_TRUE(out.close());
    EXPECT_EQ(out.error, 0);
  }
  reader.join();
  ::close(ends[0]);
  EXPECT_EQ(received.size(), 5000U * 100U);
}

// A close that fails counts as a failed write: what was written may not have arrived (a
// network file system reports such errors only then).
TEST(OutputBufferTest, ReportsACloseThatFails) {
  const int closed_behind_its_back = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
  ASSERT_GE(closed_behind_its_back, 0);
  OutputBuffer out(closed_behind_its_back);
  ::close(closed_behind_its_back);
  EXPECT_TRUE(out.flush());  // nothing written yet
  EXPECT_FALSE(out.close());
  EXPECT_EQ(out.error, EBADF);
}

}  // namespace
}  // namespace plots
