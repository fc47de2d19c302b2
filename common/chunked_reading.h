#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace plots {

// A regular file is read on several cores in chunks: each chunk runs from the first white space
// at or after its nominal start (the file's start for the first) to the same point of the next
// one, so that no token is cut and both neighbours find that point alike. A chunk without white
// space in its nominal range is empty: a long token that runs through it belongs to the chunk
// it starts in.
struct FileChunk {
  std::uint64_t begin = 0;  // where bytes start in the file
  std::string bytes;
  int read_error = 0;  // errno of a failed read; bytes are then incomplete
};

// Loads chunk `index` of a file of file_size bytes cut every chunk_size bytes into chunk,
// reusing its memory.
void load_file_chunk(int fd, std::uint64_t file_size, std::size_t chunk_size, std::size_t index, FileChunk& chunk);

// True when an input of `size` bytes (0 when not a regular file) is worth reading in chunks: a
// large file with more than one usable core. A pipe, a FIFO or a small file is read in one
// stream, and so is any file on a single core.
bool worth_reading_in_chunks(std::uint64_t size);

// How a file is cut: chunks of chunk_size bytes (at least 1), and workers (0 asks for one a usable
// core, up to the writer's cap) no more than there are chunks, and at least one.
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

// The steps each chunk goes through, each given the chunk's index and the worker that holds it
// (below the number of workers: the index of whatever that worker keeps for its chunk).
// `prepare` and `work` run on several chunks at once; `in_order` and `finish` run for one
// chunk at a time, in chunk order, so that they may build on what the chunk before did. When
// `finish` returns false, no further step runs for any chunk after it. Empty steps are skipped.
struct ChunkSteps {
  std::function<void(std::size_t chunk, unsigned worker)> prepare;
  std::function<void(std::size_t chunk, unsigned worker)> in_order;
  std::function<void(std::size_t chunk, unsigned worker)> work;
  std::function<bool(std::size_t chunk, unsigned worker)> finish;
};

// Runs the steps for chunks 0 to count - 1 on up to `workers` threads, the calling one among
// them, each holding one chunk at a time; returns when all have ended. With fewer threads to
// be had, the ones started do all.
void run_chunk_steps(std::size_t count, unsigned workers, const ChunkSteps& steps);

}  // namespace plots
