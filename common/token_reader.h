#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <memory>

#include "decimal.h"

namespace plots {

// Reads an input as the programs' files are read: a word runs to the next white space, and a
// number is taken from where the previous read stopped, as far as its characters form a
// decimal number, leaving the rest of its token for the next read. The input is read in large
// blocks from a file descriptor (a file, a pipe or a FIFO alike), or taken from memory. The
// first read that fails leaves the reader failed, and every later read fails too.
struct TokenReader {
  explicit TokenReader(int fd, std::size_t block_size = std::size_t{1} << 20);
  explicit TokenReader(std::string_view text);

  // Each read returns false when it fails. A word stays valid until the next read.
  bool read_word(std::string_view& word);
  bool read_real(double& value);
  bool read_int32(std::int32_t& value);
  // Reads a real that is not kept: it must be there and in range, as for read_real.
  bool skip_real();

  bool failed() const { return failed_; }
  // True when the reader failed because the input ended before the next token began.
  bool failed_at_end() const { return failed_ && at_end_ && read_error_ == 0 && next_ == filled_; }
  // errno of a failed read of the input (EISDIR for a directory), 0 when there was none.
  int read_error() const { return read_error_; }

 private:
  bool skip_white_space();
  bool next_token(std::string_view& token);
  template <typename Parse>
  bool read_number(Parse parse);
  bool fill();

  int fd_ = -1;
  std::unique_ptr<char[]> buffer_;  // left uninitialised: a small file touches little of it
  std::size_t capacity_ = 0;
  const char* data_ = nullptr;
  std::size_t next_ = 0;    // first byte not yet taken
  std::size_t filled_ = 0;  // end of the bytes in data_
  bool at_end_ = false;
  bool failed_ = false;
  int read_error_ = 0;
};

}  // namespace plots
