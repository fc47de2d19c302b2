/*
 * Cuts what a descriptor delivers into chunks that end at white space, so that chunks can be
 * parsed while later ones are read. ends_within may read ahead into unloaded_; from there the
 * bytes go either to one sequential reader or, through load, into chunks, each load leaving in
 * unloaded_ the tail that begins the next chunk. The one read loop sets ended_ and read_error_,
 * which tell the later steps that nothing more comes.
 */
#include "stream_chunks.h"

#include <unistd.h>

#include <cerrno>

#include "common/parallel/usable_cores.h"
#include "common/system/address_space.h"
#include "common/text/white_space.h"

namespace plots {

StreamChunks::StreamChunks(int fd, std::size_t chunk_size)
    : fd_(fd), chunk_size_(std::max<std::size_t>(chunk_size, 1)) {}

void StreamChunks::read_up_to(std::string& bytes, std::size_t size) {
  std::size_t filled = bytes.size();
  // Grown first so that read can write straight into the string; the last resize cuts it back to
  // the bytes that arrived.
  bytes.resize(std::max(size, filled));
  while (filled < bytes.size()) {
    const ssize_t got = ::read(fd_, bytes.data() + filled, bytes.size() - filled);
    if (got > 0) {
      filled += static_cast<std::size_t>(got);
      continue;
    }
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) read_error_ = errno;
    ended_ = true;
    break;
  }
  bytes.resize(filled);
}

bool StreamChunks::ends_within(std::size_t size) {
  if (!ended_) read_up_to(unloaded_, size + 1);  // one byte more tells whether it ends there
  return ended_;
}

TokenReader StreamChunks::reader_from_start() const {
  const std::string_view read_ahead[] = {unloaded_};
  TokenReader reader(fd_, {read_ahead, 0, read_error_});
  reader.skip_byte_order_mark();
  return reader;
}

void StreamChunks::load(std::size_t index, FileChunk& chunk) {
  loads_.wait_for(index);
  std::string& data = chunk.bytes;
  data.assign(unloaded_);
  unloaded_.clear();
  chunk.begin = unloaded_begin_;
  chunk.file_ended_early = false;
  // The chunk ends at the first white space from its chunk_size-th byte on: read on until there
  // is one, or the stream ends. A byte order mark holds none, so the first chunk holds it whole.
  std::size_t cut = std::string::npos;
  // With a chunk_size_ of 4, "ab cd ef" is cut at offset 5: the chunk is "ab cd", and " ef" waits
  // in unloaded_.
  std::size_t look_from = chunk_size_;
  for (std::size_t wanted = chunk_size_ + 1;; wanted = data.size() + std::max<std::size_t>(chunk_size_, 4096)) {
    if (data.size() < wanted && !ended_) read_up_to(data, wanted);
    if (data.size() > look_from) {
      const auto white_space =
          std::find_if(data.begin() + static_cast<std::ptrdiff_t>(look_from), data.end(), is_white_space);
      if (white_space != data.end()) {
        cut = static_cast<std::size_t>(white_space - data.begin());
        break;
      }
      // A token longer than what was read needs another round, which need not search the same
      // bytes again.
      look_from = data.size();
    }
    if (ended_) break;
  }
  if (cut != std::string::npos) {
    unloaded_.assign(data, cut);
    data.resize(cut);
  }
  // Taken before a byte order mark is erased, so that offsets go on counting the stream's own
  // bytes.
  unloaded_begin_ = chunk.begin + data.size();
  chunk.stream_ended = ended_ && unloaded_.empty();
  chunk.read_error = chunk.stream_ended ? read_error_ : 0;
  if (index == 0 && std::string_view(data).starts_with(kByteOrderMark)) {
    data.erase(0, kByteOrderMark.size());
    chunk.begin += kByteOrderMark.size();
  }
  // The members the next load uses are settled by now, so it may start; the count below touches
  // only this chunk and an atomic.
  loads_.pass_on();
  line_ends_ += static_cast<std::uint64_t>(std::count(data.begin(), data.end(), '\n'));
}

std::uint64_t StreamChunks::line_ends_before(std::span<const std::string_view> pieces) const {
  // What was read is in loaded chunks or in unloaded_, so taking away the line ends of the pieces
  // leaves those before the first piece: 10 in all and 4 in the pieces give 6.
  std::uint64_t line_ends =
      line_ends_ + static_cast<std::uint64_t>(std::count(unloaded_.begin(), unloaded_.end(), '\n'));
  for (const std::string_view piece : pieces)
    line_ends -= static_cast<std::uint64_t>(std::count(piece.begin(), piece.end(), '\n'));
  return line_ends;
}

unsigned stream_reading_workers() {
  if (usable_cores() < 2 || address_space_headroom().has_value()) return 0;
  const unsigned workers = worker_count();
  return workers >= 2 ? workers : 0;
}

std::optional<TokenReader> file_reader_to_read_on(int fd, std::uint64_t offset, std::uint64_t file_size, int& error) {
  const std::size_t block_size = seek_to_read_on(fd, offset, file_size, error);
  if (block_size == 0) return std::nullopt;
  std::optional<TokenReader> input(std::in_place, fd, block_size);
  if (offset == 0) input->skip_byte_order_mark();
  return input;
}

}  // namespace plots
