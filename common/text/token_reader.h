#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "common/text/line_locator.h"
#include "common/text/number_parsing.h"
#include "common/text/plain_number.h"
#include "common/text/read_outcome.h"
#include "common/text/white_space.h"

namespace plots {

// Reads an input as the programs' files are read: a word runs to the next white space, and a
// number is taken from where the previous read stopped, as far as its characters form a
// decimal number, leaving the rest of its token for the next read. The input is read in large
// blocks from a file descriptor (a file, a pipe or a FIFO alike), or taken from memory. The
// first read that fails leaves the reader failed, and every later read fails too.
struct TokenReader {
  // Reads fd from where it stands.
  explicit TokenReader(int fd, std::size_t block_size = std::size_t{1} << 20);
  // What was read from a stream (a pipe, a FIFO) before this reader takes over there.
  struct ReadBefore {
    std::span<const std::string_view> bytes;  // read, not yet taken, in pieces in their order
    std::uint64_t line_ends_before = 0;       // in the stream before them
    int read_error = 0;                       // errno of a read that failed after them
  };
  // Reads those bytes first, then the stream fd on from where it stands; a read that failed
  // after them fails the first read of fd in their place.
  TokenReader(int fd, const ReadBefore& before, std::size_t block_size = std::size_t{1} << 20);
  explicit TokenReader(std::string_view text);

  // Skips a UTF-8 byte order mark at the very start of the input, as editors on Windows
  // write one; called before the first read.
  void skip_byte_order_mark();

  // Each read returns false when it fails. A word stays valid until the next read.
  bool read_word(std::string_view& word);
  // The same for the word a record starts with, whose line line_of_record_start() tells.
  bool read_record_start(std::string_view& word);
  // That word again, after the reads of its record: still in the buffer, or where the buffer
  // kept it when it moved on (a copy only then). Valid until the next read.
  std::string_view record_word() const {
    return record_word_kept_ ? std::string_view(kept_record_word_)
                             : std::string_view(data_ + record_word_start_, record_word_size_);
  }
  // A plain number is taken inline; any other goes the general way, out of line, so that the
  // inline part stays small enough to be inlined wherever a record is read.
  bool read_real(double& value) { return take_plain<true>(value) || read_real_generally(value); }
  bool read_int32(std::int32_t& value) { return noting_partial(read_number(value, parse_int32)); }
  // Reads a real that is not kept: it must be there and in range, as for read_real.
  bool skip_real() {
    double unused = 0;
    return take_plain<false>(unused) || skip_real_generally();
  }

  // Skips up to `most` reals that are not kept, as as many skip_real calls would, as far as they
  // are plain numbers with white space after within the next 32 bytes; returns how many. The
  // caller reads the rest one by one.
  int skip_plain_reals(int most) {
    if (failed_ || filled_ - next_ < kPlainRunWindow) return 0;
    std::size_t length = 0;
    const int skipped = skip_plain_numbers(data_ + next_, most, length);
    next_ += length;
    return skipped;
  }

  // True when the last read took its token up to its end (white space or the end of the input
  // follows), as every read does in a well-formed file.
  bool at_token_end() const { return next_ == filled_ || is_white_space(data_[next_]); }
  // Bytes taken so far from an input in memory: where the next read starts.
  std::size_t position() const { return next_; }
  // Writes into outcome the first record whose number did not take its whole token, if one did.
  void note_partial_number(ReadOutcome& outcome) const;
  // True when the reader failed because the input ended before the next token began.
  bool failed_at_end() const { return failed_ && at_end_ && read_error_ == 0 && next_ == filled_; }
  // errno of a failed read of the input (EISDIR for a directory), 0 when there was none.
  int read_error() const { return read_error_; }
  // The line, counting from 1, on which the word of the last read_record_start stands (0 when
  // there was none), as the LineLocator finds it.
  std::uint64_t line_of_record_start() const;

 private:
  // A number read that left part of its token behind marks its record, the first time. The
  // quick paths take only numbers with white space after, so only the general ones check.
  bool noting_partial(bool read) {
    if (read && !partial_number_noted_ && !at_token_end()) note_partial();
    return read;
  }
  void note_partial();
  bool skip_white_space();
  bool next_token(std::string_view& token);
  // Numbers are parsed straight from the buffer. Whether a number ends is known a few bytes
  // after it ("1" may go on as "1e-5"), so one that comes that close to the end of the
  // buffered bytes is read again once its whole token is in the buffer; so is one that fails
  // there, since the rest of it may make it a number ("1" and 400 zeros, then "e-400").
  static constexpr std::size_t kLookahead = 3;

  // Most fields are plain numbers with white space after: taken (with kValue, valued) in one
  // look, inline; false leaves everything to the general read.
  template <bool kValue>
  bool take_plain(double& value) {
    if (failed_ || filled_ - next_ < kPlainNumberWindow) return false;
    const std::size_t length = take_plain_number<kValue>(data_ + next_, value);
    next_ += length;
    return length != 0;
  }

  // The value is only written by a read that succeeds: a parse of a number cut off by the end
  // of the buffered bytes may give a value that the whole number does not.
  template <typename Number, typename Parse>
  bool read_number(Number& value, Parse parse) {
    Number candidate{};
    if (!failed_) {  // the quick path, inline: all of it lies in the buffered bytes
      std::size_t at = next_;
      while (at < filled_ && is_white_space(data_[at])) ++at;
      const std::size_t available = filled_ - at;
      if (available > 0) {
        const NumberParse parsed = parse(std::string_view{data_ + at, available}, candidate);
        if (at_end_ || (parsed.status == NumberStatus::ok && parsed.length + kLookahead <= available)) {
          next_ = at + parsed.length;
          if (parsed.status != NumberStatus::ok) {
            failed_ = true;
            return false;
          }
          value = candidate;
          return true;
        }
      }
    }
    if (!read_number_slowly([&](std::string_view text) { return parse(text, candidate); })) return false;
    value = candidate;
    return true;
  }

  bool read_real_generally(double& value);
  bool skip_real_generally();

  // The same when the buffer must be filled first; out of line.
  bool read_number_slowly(const std::function<NumberParse(std::string_view)>& parse);
  bool fill();

  int fd_ = -1;
  std::unique_ptr<char[]> buffer_;  // left uninitialised: a small file touches little of it
  std::size_t capacity_ = 0;
  const char* data_ = nullptr;
  std::size_t next_ = 0;               // first byte not yet taken
  std::size_t filled_ = 0;             // end of the bytes in data_
  std::uint64_t consumed_ = 0;         // input bytes before data_[0]
  LineLocator lines_;                  // where the last record's first word stands
  std::size_t record_word_start_ = 0;  // in data_, while it is there
  std::size_t record_word_size_ = 0;
  bool record_word_kept_ = false;  // the buffer moved on: the word is in kept_record_word_
  std::string kept_record_word_;
  bool at_end_ = false;
  bool failed_ = false;
  int read_error_ = 0;
  int deferred_read_error_ = 0;  // of the stream before this reader, reported when reading on
  bool partial_number_noted_ = false;
  std::string partial_number_record_;
  std::uint64_t partial_number_line_ = 0;
};

}  // namespace plots
