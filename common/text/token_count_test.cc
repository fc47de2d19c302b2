/*
 * Checks count_tokens, which works on eight-byte words, first against counts written by hand and
 * then against a plain byte loop on random text. Both sides count a token where a non-white byte
 * follows white space or the start.
 */
#include "common/text/token_count.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "common/text/token_reader.h"

namespace plots {
namespace {

std::size_t count_byte_by_byte(std::string_view text) {
  std::size_t tokens = 0;
  bool in_token = false;
  for (const char c : text) {
    // The cast keeps bytes from 0x80 up from becoming negative indexes where char is signed.
    const bool token = !kWhiteSpace[static_cast<unsigned char>(c)];
    tokens += token && !in_token ? 1 : 0;
    in_token = token;
  }
  return tokens;
}

// The 64 x's span eight words yet count once, which holds only if the token state carries from
// word to word.
TEST(TokenCountTest, CountsTheRunsBetweenWhiteSpace) {
  const struct {
    std::string text;
    std::size_t tokens;
  } cases[] = {
      {"", 0},
      {" \t\n\v\f\r", 0},
      {"a", 1},
      {"P1 100.5 200", 3},
      {"  leading and trailing  ", 3},
      {"exactly8 exactly8", 2},  // tokens that end on a word boundary
      {"1234567\n12345678\t123456789", 3},
      {std::string(64, 'x'), 1},
      {"\x1f\x21\x08\x0e \x7f\x80\xa0\xff", 2},  // bytes next to white space are not white space
      {std::string("nul\0inside", 10), 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(count_tokens(c.text), c.tokens);
  }
}

TEST(TokenCountTest, AgreesWithAByteLoopOnEveryByteValueAndOffset) {
  // The fixed seed makes a failing round repeatable.
  std::mt19937_64 random(11);
  std::string text(4096, ' ');
  for (int round = 0; round < 200; ++round) {
    // Mostly white space and digits, with any byte value now and then.
    for (char& c : text) {
      const auto pick = random() % 8;
      c = pick < 3   ? " \t\n\v\f\r"[random() % 6]
          : pick < 7 ? static_cast<char>('0' + random() % 10)
                     : static_cast<char>(random() % 256);
    }
    // Starts 0 to 8 shift tokens across word boundaries; cutting 0 to 8 bytes off the end varies
    // the tail left to the byte loop.
    for (std::size_t start = 0; start < 9; ++start) {
      const std::string_view view = std::string_view(text).substr(start, text.size() - start - random() % 9);
      ASSERT_EQ(count_tokens(view), count_byte_by_byte(view)) << "round " << round << ", start " << start;
    }
  }
}

}  // namespace
}  // namespace plots
