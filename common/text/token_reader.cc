#include "token_reader.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstring>

namespace plots {
TokenReader::TokenReader(int fd, std::size_t block_size)
    : fd_(fd),
      buffer_(new char[std::max<std::size_t>(block_size, 1)]),
      capacity_(std::max<std::size_t>(block_size, 1)) {
  data_ = buffer_.get();
  struct stat status {};
  const bool regular_file = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
  lines_ = LineLocator(fd, regular_file);
  if (regular_file) {  // read from where the file stands, which may be past its start
    const off_t at = ::lseek(fd, 0, SEEK_CUR);
    consumed_ = at > 0 ? static_cast<std::uint64_t>(at) : 0;
  }
}

namespace {

std::size_t size_of(std::span<const std::string_view> pieces) {
  std::size_t size = 0;
  for (const std::string_view piece : pieces) size += piece.size();
  return size;
}

}  // namespace

TokenReader::TokenReader(int fd, const ReadBefore& before, std::size_t block_size)
    : fd_(fd),
      capacity_(std::max<std::size_t>(std::max(block_size, size_of(before.bytes)), 1)),
      deferred_read_error_(before.read_error) {
  buffer_.reset(new char[capacity_]);
  data_ = buffer_.get();
  for (const std::string_view piece : before.bytes) {
    if (!piece.empty()) std::memcpy(buffer_.get() + filled_, piece.data(), piece.size());
    filled_ += piece.size();
  }
  lines_ = LineLocator(fd, false, before.line_ends_before);
}

TokenReader::TokenReader(std::string_view text) : data_(text.data()), filled_(text.size()), at_end_(true) {}

void TokenReader::skip_byte_order_mark() {
  while (filled_ < kByteOrderMark.size() && fill()) {
  }
  if (std::string_view(data_, filled_).starts_with(kByteOrderMark)) next_ = kByteOrderMark.size();
}

bool TokenReader::fill() {
  if (at_end_ || read_error_ != 0) return false;
  const std::size_t keep = next_;
  if (keep > 0) {  // keep only what is not taken yet, at the front
    lines_.note_dropped(buffer_.get(), keep);
    // The last record's word, taken before next_, goes with the bytes dropped: kept aside (a
    // short copy) in case its record is then reported.
    if (!record_word_kept_) {
      kept_record_word_.assign(buffer_.get() + record_word_start_, record_word_size_);
      record_word_kept_ = true;
    }
    std::memmove(buffer_.get(), buffer_.get() + keep, filled_ - keep);
    filled_ -= keep;
    next_ = 0;
    consumed_ += keep;
  }
  if (filled_ == capacity_) {  // a token longer than the buffer: make room for it
    std::unique_ptr<char[]> larger(new char[capacity_ * 2]);
    std::memcpy(larger.get(), buffer_.get(), filled_);
    buffer_ = std::move(larger);
    capacity_ *= 2;
    data_ = buffer_.get();
  }
  if (deferred_read_error_ != 0) {
    read_error_ = deferred_read_error_;
    return false;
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
  // Most tokens are short and close: white space and the token found in one look at sixteen
  // bytes, where the token ends within them.
  if (!failed_ && filled_ - next_ >= 16) {
    const std::uint32_t white = classify_16_bytes(data_ + next_).white;
    const auto start = static_cast<std::uint32_t>(std::countr_zero(~white));  // 16 where all are white
    const std::uint32_t white_after = white >> start;
    if (start < 16 && white_after != 0) {
      next_ += start;
      token = {data_ + next_, static_cast<std::size_t>(std::countr_zero(white_after))};
      return true;
    }
  }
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

bool TokenReader::read_record_start(std::string_view& word) {
  if (!next_token(word)) return false;
  lines_.note_record_start(next_, consumed_ + next_);
  record_word_start_ = next_;
  record_word_size_ = word.size();
  record_word_kept_ = false;
  next_ += word.size();
  return true;
}

bool TokenReader::read_real_generally(double& value) {
  return noting_partial(read_number(value, parse_real));
}

bool TokenReader::skip_real_generally() {
  double unused = 0;
  return noting_partial(read_number(unused, [](std::string_view text, double&) { return check_real(text); }));
}

void TokenReader::note_partial() {
  partial_number_noted_ = true;
  partial_number_record_ = record_word();
  partial_number_line_ = line_of_record_start();
}

void TokenReader::note_partial_number(ReadOutcome& outcome) const {
  if (!partial_number_noted_) return;
  outcome.partial_number = true;
  outcome.partial_number_at = partial_number_record_;
  outcome.partial_number_line = partial_number_line_;
}

std::uint64_t TokenReader::line_of_record_start() const {
  return lines_.line_of_record_start(data_);
}

bool TokenReader::read_number_slowly(const std::function<NumberParse(std::string_view)>& parse) {
  if (!skip_white_space()) return false;
  NumberParse parsed = parse(std::string_view{data_ + next_, filled_ - next_});
  if (!at_end_ && (parsed.status != NumberStatus::ok || parsed.length + kLookahead > filled_ - next_)) {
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
