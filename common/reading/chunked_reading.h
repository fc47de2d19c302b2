#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "common/system/function_ref.h"

namespace plots {

// A regular file is read on several cores in chunks: each chunk runs from the first white space
// at or after its nominal start (the file's start for the first) to the same point of the next
// one, so that no token is cut and both neighbours find that point alike. A chunk without white
// space in its nominal range is empty: a long token that runs through it belongs to the chunk
// it starts in.
struct FileChunk {
  std::uint64_t begin = 0;  // where bytes start in the file
  std::string bytes;
  int read_error = 0;             // errno of a failed read; bytes are then incomplete
  bool file_ended_early = false;  // the file held fewer bytes than planned: it shrank meanwhile
  bool stream_ended = false;      // a stream (a pipe, a FIFO) ends with this chunk
};

// Loads chunk `index` of a file of file_size bytes cut every chunk_size bytes into chunk,
// reusing its memory. The first chunk leaves out a UTF-8 byte order mark at the file's start.
void load_file_chunk(int fd, std::uint64_t file_size, std::size_t chunk_size, std::size_t index, FileChunk& chunk);

// The bytes a chunk reading holds back, from the end of the last unit it read (a record, a
// header) up to the chunk whose turn it is: the unit that runs from one chunk into the next.
struct PendingBytes {
  // The most bytes held back: far more than any unit of survey values, little beside the
  // records kept. Beyond it (a long run of white space, a very long token) the sequential
  // reader reads on, which holds none of it.
  static constexpr std::size_t kMaxBytes = std::size_t{1} << 20;

  std::string bytes;
  std::uint64_t begin = 0;  // where they start in the file

  bool too_many() const { return bytes.size() > kMaxBytes; }
  // The bytes from `at` of chunk on, now the ones held back.
  void hold_from(const FileChunk& chunk, std::size_t at) {
    bytes.assign(chunk.bytes, at, std::string::npos);
    begin = chunk.begin + at;
  }
  // Drops the first count bytes, which were read.
  void drop_front(std::size_t count) {
    bytes.erase(0, count);
    begin += count;
  }
  // These bytes and those of chunk after them, which they run into (or end with): the bytes
  // from begin to the chunk's end.
  std::string through_end_of(const FileChunk& chunk) const {
    std::string through = bytes;
    const std::uint64_t end = begin + bytes.size();
    if (end >= chunk.begin && end < chunk.begin + chunk.bytes.size())
      through.append(chunk.bytes, static_cast<std::size_t>(end - chunk.begin));
    return through;
  }
  // Frees them all, when the sequential reader takes over.
  void release() {
    bytes.clear();
    bytes.shrink_to_fit();
  }
};

// Workers worth reading an input of `size` bytes (0 when not a regular file) in chunks with; 0
// when it is better read in one stream: a pipe, a FIFO, a small file, a single core, or an
// address-space limit (ulimit -v) that leaves the chunks' buffers no room beside the records.
unsigned chunk_reading_workers(std::uint64_t size);

// How a reading in chunks is asked for: chunks of about chunk_size bytes, on `workers` threads
// (0 for as many as are worth it).
struct ChunkShape {
  std::size_t chunk_size = std::size_t{1} << 18;
  unsigned workers = 0;
};

// How a file is cut: chunks of chunk_size bytes (at least 1), and workers (0 asks for
// chunk_reading_workers) no more than there are chunks, and at least one.
struct ChunkPlan {
  std::size_t chunk_size;
  std::size_t chunks;
  unsigned workers;
};
ChunkPlan plan_chunks(std::uint64_t file_size, std::size_t chunk_size, unsigned workers);

// Positions fd at offset, where a sequential reader takes over from the chunks; returns the
// block size for that reader (no larger than what is left, and one byte to see the end), or 0
// with error set when the file cannot be positioned.
std::size_t seek_to_read_on(int fd, std::uint64_t offset, std::uint64_t file_size, int& error);

// The steps each chunk goes through, in this order, given the chunk's index and the worker that
// holds it, named by how they run: `in_parallel` and `then_in_parallel` on several chunks at
// once; `in_order` and `then_in_order` for one chunk at a time, in chunk order, so that they may
// build on what the chunk before did. When `then_in_order` returns false, no further step runs
// for any chunk after it.
struct ChunkSteps {
  FunctionRef<void(std::size_t chunk, unsigned worker)> in_parallel;
  FunctionRef<void(std::size_t chunk, unsigned worker)> in_order;
  FunctionRef<void(std::size_t chunk, unsigned worker)> then_in_parallel;
  FunctionRef<bool(std::size_t chunk, unsigned worker)> then_in_order;
};

// Runs the steps for chunks 0 to count - 1 on up to `workers` threads, the calling one among
// them, each holding one chunk at a time (worker indices below `workers`); returns when all
// have ended. With fewer threads to be had, the ones started do all.
void run_chunk_steps(std::size_t count, unsigned workers, const ChunkSteps& steps);

// Runs the steps of a reading that has them as members for chunks 0 to count - 1, on as many
// workers as there are helds, each step given what its worker holds of its chunk (a
// Reading::Held, kept from chunk to chunk so that its memory is reused).
template <typename Reading>
void run_reading_steps(std::size_t count, std::vector<typename Reading::Held>& held, Reading& reading) {
  const auto in_parallel = [&](std::size_t chunk, unsigned worker) { reading.in_parallel(chunk, held[worker]); };
  const auto in_order = [&](std::size_t chunk, unsigned worker) { reading.in_order(chunk, held[worker]); };
  const auto then_in_parallel = [&](std::size_t chunk, unsigned worker) {
    reading.then_in_parallel(chunk, held[worker]);
  };
  const auto then_in_order = [&](std::size_t chunk, unsigned worker) {
    return reading.then_in_order(chunk, held[worker]);
  };
  run_chunk_steps(count, static_cast<unsigned>(held.size()), {in_parallel, in_order, then_in_parallel, then_in_order});
}

// Reads a file in chunks with such a reading, one Reading::Held for each worker.
template <typename Reading>
void read_in_chunks(const ChunkPlan& plan, Reading& reading) {
  std::vector<typename Reading::Held> held(plan.workers);
  run_reading_steps(plan.chunks, held, reading);
}

}  // namespace plots
