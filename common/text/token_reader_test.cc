#include "common/text/token_reader.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <initializer_list>
#include <iterator>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>

#include "tests/support/test_file.h"

namespace plots {
namespace {

using test_support::PipeInput;

// Reads every token of text as the script below says, one letter a read: w word, r real,
// i integer; each result goes into the log as "w:word", "r:12.5", "i:3", or "fail".
std::string read_log(TokenReader& reader, std::string_view script) {
  std::string log;
  for (const char kind : script) {
    if (!log.empty()) log += ' ';
    bool ok = false;
    if (kind == 'w') {
      std::string_view word;
      ok = reader.read_word(word);
      if (ok) log += "w:" + std::string(word);
    } else if (kind == 'r') {
      double value = 0;
      ok = reader.read_real(value);
      if (ok) {
        char text[64];
        std::snprintf(text, sizeof text, "r:%g", value);
        log += text;
      }
    } else {
      std::int32_t value = 0;
      ok = reader.read_int32(value);
      if (ok) log += "i:" + std::to_string(value);
    }
    if (!ok) log += "fail";
  }
  return log;
}

struct ReadCase {
  const char* name;
  std::string input;
  const char* script;
  std::string expected;
};

const ReadCase kReadCases[] = {
    {"words and numbers", "P1 12.5 -3\n", "wri", "w:P1 r:12.5 i:-3"},
    {"all white space separates", "a\tb\r\nc\vd\fe", "wwwww", "w:a w:b w:c w:d w:e"},
    {"a number leaves the rest of its token", "12.5abc x", "rww", "r:12.5 w:abc w:x"},
    {"an integer leaves the fraction", "3.0 a", "iww", "i:3 w:.0 w:a"},
    {"a failed number fails every later read", "abc 1 2", "rrw", "fail fail fail"},
    {"the rest of a token is not a number", "12.5abc", "rr", "r:12.5 fail"},
    {"an out-of-range number fails", "1e999 2", "rr", "fail fail"},
    {"an out-of-range integer fails", "99999999999 2", "ii", "fail fail"},
    {"the end fails", "  last  \n\n", "ww", "w:last fail"},
    {"a number at the very end", "1.5", "rr", "r:1.5 fail"},
    {"empty input", "", "w", "fail"},
    {"only white space", " \n\t ", "r", "fail"},
    {"NUL bytes are part of words", std::string("a\0b c", 5), "ww", std::string("w:a\0b w:c", 9)},
};

// Skipping a run of plain numbers at once, then the rest one by one, ends where skipping each
// one by one ends, on texts of plain and other tokens and white space of every kind.
TEST(TokenReaderTest, SkipsARunOfRealsAsOneByOne) {
  const char* const kTokens[] = {"285.9593",
                                 "-0.0022",
                                 "+.5",
                                 "7.",
                                 "0",
                                 "1e5",
                                 "1-2",
                                 "-",
                                 ".",
                                 "1.2.3",
                                 "xyz",
                                 "12345678901234567890123",
                                 "-99999999.99999999",
                                 "5x",
                                 "nan"};
  const char* const kWhite[] = {" ", "\n", "\t", "  ", "\r\n", "\v\f"};
  std::mt19937 random(20261226);
  for (int trial = 0; trial < 20000; ++trial) {
    std::string text;
    const int tokens = 1 + static_cast<int>(random() % 8);
    for (int i = 0; i < tokens; ++i) {
      text += kWhite[random() % std::size(kWhite)];
      text += kTokens[random() % 5 == 0 ? random() % std::size(kTokens) : random() % 5];
    }
    if (random() % 4 != 0) text += kWhite[random() % std::size(kWhite)];
    text.append(random() % 40, random() % 2 == 0 ? ' ' : 'q');
    const int most = 1 + static_cast<int>(random() % 6);
    TokenReader at_once(text);
    TokenReader one_by_one(text);
    int skipped = at_once.skip_plain_reals(most);
    while (skipped < most && at_once.skip_real()) ++skipped;
    int expected = 0;
    while (expected < most && one_by_one.skip_real()) ++expected;
    ASSERT_EQ(skipped, expected) << text;
    ASSERT_EQ(at_once.position(), one_by_one.position()) << text;
    ASSERT_EQ(at_once.at_token_end(), one_by_one.at_token_end()) << text;
  }
}

TEST(TokenReaderTest, ReadsFromMemory) {
  for (const ReadCase& c : kReadCases) {
    SCOPED_TRACE(c.name);
    TokenReader reader(c.input);
    EXPECT_EQ(read_log(reader, c.script), c.expected);
  }
}

TEST(TokenReaderTest, TokensSpanningBlocksReadAsInMemory) {
  for (const std::size_t block_size : std::initializer_list<std::size_t>{1, 2, 3, 5, 8, 64}) {
    for (const ReadCase& c : kReadCases) {
      SCOPED_TRACE(std::string(c.name) + ", block size " + std::to_string(block_size));
      TokenReader from_memory(c.input);
      const std::string expected = read_log(from_memory, c.script);
      PipeInput pipe(c.input);
      TokenReader from_pipe(pipe.read_end, block_size);
      EXPECT_EQ(read_log(from_pipe, c.script), expected);
    }
  }
}

TEST(TokenReaderTest, AFailedNumberLeavesTheValueAloneAtEveryBlockSize) {
  // A number cut by the end of a block can look valid ("1e99", "9999") though the whole one
  // is out of range.
  for (std::size_t block_size = 1; block_size <= 16; ++block_size) {
    SCOPED_TRACE(block_size);
    PipeInput pipe("1 1e999 99999999999 ");
    TokenReader reader(pipe.read_end, block_size);
    double real = 7;
    ASSERT_TRUE(reader.read_real(real));
    real = 7;
    EXPECT_FALSE(reader.read_real(real));
    EXPECT_EQ(real, 7);
    PipeInput second(std::string(block_size, ' ') + "99999999999 ");
    TokenReader integers(second.read_end, block_size);
    std::int32_t integer = 7;
    EXPECT_FALSE(integers.read_int32(integer));
    EXPECT_EQ(integer, 7);
  }
}

TEST(TokenReaderTest, ANumberFailingAtTheEndOfTheBufferIsReadAgainWhole) {
  // "1" and 400 zeros is out of range until its exponent comes: wherever a block ends in it,
  // the reading must be that of the whole number.
  const std::string huge_one = std::string("1") + std::string(400, '0') + "e-400";
  const std::string text = std::string("x ") + huge_one + " -" + std::string(30, ' ') + "5 end";
  TokenReader from_memory(text);
  const std::string expected = read_log(from_memory, "wrrw");
  ASSERT_EQ(expected, "w:x r:1 fail fail");  // "-" then white space is no number
  const int file = test_support::file_holding(text);
  for (std::size_t block_size = 1; block_size <= text.size() + 1; ++block_size) {
    SCOPED_TRACE(block_size);
    ::lseek(file, 0, SEEK_SET);
    TokenReader from_file(file, block_size);
    EXPECT_EQ(read_log(from_file, "wrrw"), expected);
  }
  ::close(file);
}

TEST(TokenReaderTest, SkipsOneByteOrderMarkAtTheStart) {
  const std::string mark = "\xEF\xBB\xBF";
  const struct {
    std::string input;
    const char* expected;
  } cases[] = {
      {mark + "T1 2", "w:T1 w:2"},
      {mark + mark + "T1", "w:\xEF\xBB\xBFT1 fail"},  // one only: a second is part of the name
      {"T1 " + mark, "w:T1 w:\xEF\xBB\xBF"},
      {"\xEF\xBB", "w:\xEF\xBB fail"},
      {mark, "fail fail"},
      {"", "fail fail"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected);
    TokenReader from_memory(c.input);
    from_memory.skip_byte_order_mark();
    EXPECT_EQ(read_log(from_memory, "ww"), c.expected);
    for (const std::size_t block_size : std::initializer_list<std::size_t>{1, 2, 4, 64}) {
      PipeInput pipe(c.input);
      TokenReader from_pipe(pipe.read_end, block_size);
      from_pipe.skip_byte_order_mark();
      EXPECT_EQ(read_log(from_pipe, "ww"), c.expected) << "block size " << block_size;
    }
  }
}

// The line of the last record's first word, from memory, from a file and from a pipe, also
// when blocks have come and gone since that word (a long run of white space inside a record).
TEST(TokenReaderTest, TellsTheLineOfTheLastRecordStart) {
  TokenReader nothing_read("A");
  EXPECT_EQ(nothing_read.line_of_record_start(), 0U);

  // Records of a name and two numbers; "x" stands for a number and ends the reading at C.
  std::string records = "A 1 0\r\n\n  B 2\n3\n";
  records.append(5000, '\n').append("C 4").append(3000, ' ').append("\n\n x");
  const auto record_lines = [](TokenReader& reader) {
    std::string seen;
    std::string_view word;
    double value = 0;
    while (reader.read_record_start(word)) {
      // The record's word is still at hand after its reads, however far the buffer moved on.
      const bool whole = reader.read_real(value) && reader.read_real(value);
      seen += std::string(reader.record_word()) + "@" + std::to_string(reader.line_of_record_start()) + " ";
      if (!whole) break;
    }
    return seen + "stopped@" + std::to_string(reader.line_of_record_start());
  };
  TokenReader from_memory(records);
  const std::string expected = record_lines(from_memory);
  EXPECT_EQ(expected, "A@1 B@3 C@5005 stopped@5005");
  const int file = test_support::file_holding(records);
  for (const std::size_t block_size : std::initializer_list<std::size_t>{1, 3, 64, 1 << 20}) {
    SCOPED_TRACE(block_size);
    ::lseek(file, 0, SEEK_SET);
    TokenReader from_file(file, block_size);
    EXPECT_EQ(record_lines(from_file), expected);
    PipeInput pipe(records);
    TokenReader from_pipe(pipe.read_end, block_size);
    EXPECT_EQ(record_lines(from_pipe), expected);
  }
  // A reader that starts where the file stands counts the lines before it too.
  ::lseek(file, 7, SEEK_SET);
  TokenReader read_on(file, 16);
  EXPECT_EQ(record_lines(read_on), "B@3 C@5005 stopped@5005");
  ::close(file);
}

TEST(TokenReaderTest, ATokenLargerThanTheBlockIsReadWhole) {
  const std::string long_word(100000, 'x');
  PipeInput pipe(long_word + " 0." + std::string(5000, '5') + " end");
  TokenReader reader(pipe.read_end, 16);
  std::string_view word;
  ASSERT_TRUE(reader.read_word(word));
  EXPECT_EQ(word, long_word);
  double value = 0;
  ASSERT_TRUE(reader.read_real(value));
  EXPECT_EQ(value, 0.5555555555555556);
  ASSERT_TRUE(reader.read_word(word));
  EXPECT_EQ(word, "end");
  EXPECT_FALSE(reader.read_word(word));
  EXPECT_TRUE(reader.failed_at_end());
}

TEST(TokenReaderTest, TellsTheEndFromAMalformedNumber) {
  TokenReader at_end("a ");
  std::string_view word;
  double value = 0;
  EXPECT_TRUE(at_end.read_word(word));
  EXPECT_FALSE(at_end.read_word(word));
  EXPECT_TRUE(at_end.failed_at_end());

  TokenReader malformed("x");
  EXPECT_FALSE(malformed.read_real(value));
  EXPECT_FALSE(malformed.failed_at_end());
  EXPECT_EQ(malformed.read_error(), 0);
}

TEST(TokenReaderTest, ReportsAnInputThatCannotBeRead) {
  const int directory = ::open(".", O_RDONLY);
  ASSERT_GE(directory, 0);
  TokenReader reader(directory);
  std::string_view word;
  EXPECT_FALSE(reader.read_word(word));
  EXPECT_EQ(reader.read_error(), EISDIR);
  EXPECT_FALSE(reader.failed_at_end());
  ::close(directory);
}

}  // namespace
}  // namespace plots
