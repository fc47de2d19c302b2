#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/cli/input_file.h"
#include "common/parallel/turn_order.h"
#include "common/reading/chunked_reading.h"
#include "common/text/token_reader.h"

namespace plots {

// A stream (a pipe, a FIFO) read on several cores: it is cut into chunks at white space as it is
// read, one chunk after another, while the chunks read before are parsed. Chunks are as a
// file's: each runs from white space (the stream's start for the first, without a byte order
// mark) to the white space the next one starts with, so that no token is cut.
class StreamChunks {
 public:
  // Reads fd from where it stands in chunks of at least chunk_size bytes.
  StreamChunks(int fd, std::size_t chunk_size);

  // Before the chunks: reads up to `size` bytes of the stream ahead, which the first chunks
  // then take; true when the stream ends within them (or a read failed), so that a reader may
  // take them all at once instead.
  bool ends_within(std::size_t size);
  // A reader of the stream from its start, when nothing was loaded: what was read ahead, then
  // the stream on.
  TokenReader reader_from_start() const;

  // Loads chunk `index` into chunk, reusing its memory. Chunks are loaded in index order, one
  // at a time: this waits until the one before is loaded. Past the end of the stream (or a
  // failed read, whose errno the chunk carries) a chunk is empty; every such chunk, and the
  // one the stream ends in, is marked stream_ended.
  void load(std::size_t index, FileChunk& chunk);

  // Once the reading has ended, the sequential reader that takes over from the chunks: it
  // reads `kept` first (which ends where a chunk ends, at offset `end`), then the chunks held
  // beyond it in order, then what was read after them, then the stream on, knowing the line it
  // starts on and a read that failed after them.
  template <typename Held>
  TokenReader reader_after(std::string_view kept, std::uint64_t end, std::span<const Held> held) const {
    std::vector<const FileChunk*> later;
    for (const Held& h : held)
      if (h.chunk.begin >= end && !h.chunk.bytes.empty()) later.push_back(&h.chunk);
    std::sort(later.begin(), later.end(), [](const FileChunk* a, const FileChunk* b) { return a->begin < b->begin; });
    std::vector<std::string_view> pieces{kept};
    for (const FileChunk* chunk : later) pieces.emplace_back(chunk->bytes);
    pieces.emplace_back(unloaded_);
    return TokenReader(fd_, {pieces, line_ends_before(pieces), read_error_});
  }

 private:
  // Reads onto the end of bytes until it holds at least size of them, the stream ends or a
  // read fails.
  void read_up_to(std::string& bytes, std::size_t size);
  // The line ends in the stream before the pieces, which run to the end of all that was read.
  std::uint64_t line_ends_before(std::span<const std::string_view> pieces) const;

  int fd_;
  std::size_t chunk_size_;
  TurnOrder loads_;       // the chunk to be loaded next
  std::string unloaded_;  // read, not yet in a chunk: the start of the next one
  std::uint64_t unloaded_begin_ = 0;
  bool ended_ = false;
  int read_error_ = 0;
  std::atomic<std::uint64_t> line_ends_{0};  // in the chunks loaded
};

// The chunks a stream is cut into by the programs: as a file's.
inline constexpr std::size_t kStreamChunkBytes = std::size_t{1} << 18;

// Workers worth reading a stream in chunks with; 0 when it is better read by one: a single
// core, or an address-space limit (ulimit -v), under which one reader's small buffer leaves
// the records the most room.
unsigned stream_reading_workers();

// Reads a stream in chunks as read_in_chunks reads a file: the reading's prepare step loads
// each chunk from stream. The chunks run until a finish step stops them, which the reading
// does at the chunk that ends the stream. Returns what the workers held at the end, which
// holds the chunks loaded and not finished.
template <typename Reading>
std::vector<typename Reading::Held> read_stream_in_chunks(unsigned workers, Reading& reading) {
  std::vector<typename Reading::Held> held(std::max(workers, 1U));
  run_reading_steps(static_cast<std::size_t>(-1), held, reading);
  return held;
}

// How the programs read their input when it is a stream: its buffer widened, then on two
// cores or more in chunks, read by in_chunks(stream, workers), unless it ends within its first
// chunk, which at_once(reader) reads without starting workers. nullopt, having read nothing,
// where it is no stream or is better read by one (the usual sequential reader then).
template <typename Result, typename InChunks, typename AtOnce>
std::optional<Result> read_if_stream(int fd, InChunks in_chunks, AtOnce at_once) {
  if (!input_is_stream(fd)) return std::nullopt;
  widen_stream_buffer(fd);
  const unsigned workers = stream_reading_workers();
  if (workers < 2) return std::nullopt;
  StreamChunks stream(fd, kStreamChunkBytes);
  if (!stream.ends_within(kStreamChunkBytes)) return in_chunks(stream, workers);
  TokenReader input = stream.reader_from_start();
  return at_once(input);
}

// The sequential reader that takes over a file read in chunks after the last unit read in
// order, at `offset`: a byte order mark skipped where that is the file's start. None, with
// error set where the file could not be positioned, when there is nothing to read.
std::optional<TokenReader> file_reader_to_read_on(int fd, std::uint64_t offset, std::uint64_t file_size, int& error);

// The same for a stream read in chunks (stream.reader_after): the bytes kept from `offset` on
// first, then the chunks held beyond them, then the stream; the memory of both is given back
// before the reader reads.
template <typename Held>
TokenReader stream_reader_to_read_on(const StreamChunks& stream, std::string kept, std::uint64_t offset,
                                     std::vector<Held>& held) {
  TokenReader input = stream.reader_after(kept, offset + kept.size(), std::span<const Held>(held));
  kept = std::string();
  held = std::vector<Held>();
  return input;
}

// How the programs read their input file, open on fd, of size bytes when it is a regular file
// (0 otherwise): a file worth it in chunks on several cores, in_parallel(workers); a stream as
// read_if_stream reads it, from_stream(stream, workers); else in one stream from where fd
// stands, sequential(reader, size_hint). A byte order mark at the file's start is skipped. The
// results are the same whichever reads.
template <typename Result, typename InParallel, typename FromStream, typename Sequential>
Result read_input(int fd, std::uint64_t size, InParallel in_parallel, FromStream from_stream, Sequential sequential) {
  if (const unsigned workers = chunk_reading_workers(size); workers >= 2) return in_parallel(workers);
  if (std::optional<Result> read =
          read_if_stream<Result>(fd, from_stream, [&](TokenReader& input) { return sequential(input, 0); }))
    return std::move(*read);
  TokenReader input(fd);
  input.skip_byte_order_mark();
  return sequential(input, size);
}

}  // namespace plots
