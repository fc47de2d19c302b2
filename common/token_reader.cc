#include "token_reader.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

#include "decimal.h"

namespace plots {
namespace {

bool is_white_space(char c) {
  return kWhiteSpace[static_cast<unsigned char>(c)];
}

}  // namespace

TokenReader::TokenReader(int fd, std::size_t block_size)
    : fd_(fd),
      buffer_(new char[std::max<std::size_t>(block_size, 1)]),
      capacity_(std::max<std::size_t>(block_size, 1)) {
  data_ = buffer_.get();
}

TokenReader::TokenReader(std::string_view text) : data_(text.data()), filled_(text.size()), at_end_(true) {}

bool TokenReader::fill() {
  if (at_end_ || read_error_ != 0) return false;
  if (next_ > 0) {  // keep only what is not taken yet, at the front
    std::memmove(buffer_.get(), buffer_.get() + next_, filled_ - next_);
    filled_ -= next_;
    next_ = 0;
  }
  if (filled_ == capacity_) {  // a token longer than the buffer: make room for it
    std::unique_ptr<char[]> larger(new char[capacity_ * 2]);
    std::memcpy(larger.get(), buffer_.get(), filled_);
    buffer_ = std::move(larger);
    capacity_ *= 2;
    data_ = buffer_.get();
  }
  for (;;) {
    const ssize_t got = ::read(fd_, buffer_.get() + filled_, capacity_ - filled_);
    if (got > 0) {
      filled_ += static_cast<std::size_t>(got);
      return true;
    }
    if (got == 0) {
      at_end_ = true;
      return false;
    }
    if (errno != EINTR) {
      read_error_ = errno;
      return false;
    }
  }
}

bool TokenReader::skip_white_space() {
  if (failed_) return false;
  for (;;) {
    while (next_ < filled_ && is_white_space(data_[next_])) ++next_;
    if (next_ < filled_) return true;
    if (!fill()) {
      failed_ = true;
      return false;
    }
  }
}

// Finds the next token, from the first byte after white space to the next white space or the
// end of the input, and makes it lie whole in the buffer. Takes nothing.
bool TokenReader::next_token(std::string_view& token) {
  if (!skip_white_space()) return false;
  std::size_t length = 0;
  for (;;) {
    const char* start = data_ + next_;
    const std::size_t available = filled_ - next_;
    while (length < available && !is_white_space(start[length])) ++length;
    if (length < available) break;
    if (!fill()) {
      if (read_error_ != 0) {
        failed_ = true;
        return false;
      }
      break;  // the input ends inside this token
    }
  }
  token = {data_ + next_, length};
  return true;
}

bool TokenReader::read_word(std::string_view& word) {
  if (!next_token(word)) return false;
  next_ += word.size();
  return true;
}

bool TokenReader::read_number_slowly(const std::function<NumberParse(std::string_view)>& parse) {
  if (!skip_white_space()) return false;
  NumberParse parsed = parse(std::string_view{data_ + next_, filled_ - next_});
  if (!at_end_ && parsed.length + kLookahead > filled_ - next_) {
    std::string_view token;
    if (!next_token(token)) return false;
    parsed = parse(token);
  }
  if (parsed.status != NumberStatus::ok) {
    failed_ = true;
    return false;
  }
  next_ += parsed.length;
  return true;
}

}  // namespace plots
