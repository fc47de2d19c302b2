/*
 * Cuts a file into pieces that end between tokens and takes numbered pieces through parallel and
 * ordered steps on several threads. plan_chunks fixes the counts, load_file_chunk reads one piece
 * from its index alone, without asking its neighbours, and run_chunk_steps hands out indices and
 * keeps the ordered steps in sequence. Loading uses pread, which leaves the descriptor's position
 * alone, so threads can share one descriptor; only seek_to_read_on moves it.
 */
#include "chunked_reading.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#include "parallel_writer.h"
#include "token_reader.h"

namespace plots {
namespace {

bool white(char c) {
  // The cast keeps bytes above 127 from becoming negative indices where char is signed.
  return kWhiteSpace[static_cast<unsigned char>(c)];
}

// Reads size bytes at offset (fewer at the end of the file) onto the end of out.
bool read_at(int fd, std::uint64_t offset, std::size_t size, std::string& out, int& error) {
  const std::size_t start = out.size();
  out.resize(start + size);
  std::size_t got = 0;
  while (got < size) {
    const ssize_t n = ::pread(fd, out.data() + start + got, size - got, static_cast<off_t>(offset + got));
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      error = errno;
      // Drops the zero bytes that resize added beyond what was really read.
      out.resize(start + got);
      return false;
    }
    got += static_cast<std::size_t>(n);
  }
  out.resize(start + got);
  return true;
}

}  // namespace

// With chunk_size 4 and the text "ab cdef gh", chunk 0 reads on past "ab c" to the space at 7 and
// keeps "ab cdef"; chunk 1 skips "def" and holds " gh" with begin 7.
void load_file_chunk(int fd, std::uint64_t file_size, std::size_t chunk_size, std::size_t index, FileChunk& chunk) {
  const std::uint64_t nominal = static_cast<std::uint64_t>(index) * chunk_size;
  std::string& data = chunk.bytes;
  data.clear();
  chunk.read_error = 0;
  chunk.begin = nominal;
  if (nominal >= file_size) return;
  if (!read_at(fd, nominal, static_cast<std::size_t>(std::min<std::uint64_t>(chunk_size, file_size - nominal)), data,
               chunk.read_error))
    return;
  std::size_t start = 0;
  if (index > 0) {
    start = static_cast<std::size_t>(std::find_if(data.begin(), data.end(), white) - data.begin());
    if (start == data.size()) {
      data.clear();
      return;
    }
  }
  // The end: read on past the nominal end up to white space (or the end of the file).
  std::size_t scanned = data.size();
  while (nominal + data.size() < file_size) {
    const std::size_t step = std::clamp<std::size_t>(chunk_size, 16, 64 * 1024);
    if (!read_at(fd, nominal + data.size(), step, data, chunk.read_error)) return;
    // Nothing more came although file_size promised it, as when the file has shrunk; without this
    // the loop would never end.
    if (data.size() == scanned) break;
    const auto white_space = std::find_if(data.begin() + static_cast<std::ptrdiff_t>(scanned), data.end(), white);
    if (white_space != data.end()) {
      data.resize(static_cast<std::size_t>(white_space - data.begin()));
      break;
    }
    scanned = data.size();
  }
  chunk.begin = nominal + start;
  data.erase(0, start);
}

bool worth_reading_in_chunks(std::uint64_t size) {
  constexpr std::uint64_t kChunkedReadBytes = std::uint64_t{4} << 20;
  return size >= kChunkedReadBytes && usable_cores() >= 2;
}

ChunkPlan plan_chunks(std::uint64_t file_size, std::size_t chunk_size, unsigned workers) {
  ChunkPlan plan{};
  plan.chunk_size = std::max<std::size_t>(chunk_size, 1);
  // Rounds up, so a last partial chunk counts: 5000 bytes in chunks of 64 make 79, the last
  // nominally 8 bytes long.
  plan.chunks = static_cast<std::size_t>((file_size + plan.chunk_size - 1) / plan.chunk_size);
  if (workers == 0) workers = worker_count();
  plan.workers = static_cast<unsigned>(std::clamp<std::size_t>(workers, 1, std::max<std::size_t>(plan.chunks, 1)));
  return plan;
}

std::size_t seek_to_read_on(int fd, std::uint64_t offset, std::uint64_t file_size, int& error) {
  if (::lseek(fd, static_cast<off_t>(offset), SEEK_SET) < 0) {
    error = errno;
    return 0;
  }
  // The inner min keeps the unsigned subtraction from wrapping when offset lies past the end. The
  // lower bound of 16 also keeps a success distinct from the 0 that reports failure.
  return static_cast<std::size_t>(
      std::clamp<std::uint64_t>(file_size - std::min(offset, file_size) + 1, 16, std::size_t{1} << 20));
}

void run_chunk_steps(std::size_t count, unsigned workers, const ChunkSteps& steps) {
  std::mutex mutex;
  std::condition_variable turn_changed;
  std::size_t next_chunk = 0;
  std::size_t in_order_turn = 0;  // the chunk whose in_order step may run
  std::size_t finish_turn = 0;    // the chunk whose finish step may run
  bool stopped = false;

  // Waits for a chunk's turn; false once the chunks have stopped.
  const auto wait_for = [&](const std::size_t& turn, std::size_t chunk) {
    std::unique_lock lock(mutex);
    turn_changed.wait(lock, [&] { return stopped || turn == chunk; });
    return !stopped;
  };
  const auto pass_on = [&](std::size_t& turn, bool stop) {
    {
      std::lock_guard lock(mutex);
      ++turn;
      stopped = stopped || stop;
    }
    // All waiters share one condition variable but wait for different chunks, so waking just one
    // could wake the wrong one and leave the rest asleep.
    turn_changed.notify_all();
  };
  const auto work = [&](unsigned worker) {
    for (;;) {
      std::size_t chunk = 0;
      {
        std::lock_guard lock(mutex);
        if (stopped || next_chunk == count) return;
        // Indices go out in ascending order, so every chunk before a waiting one is already held
        // by some worker that will pass the turn on.
        chunk = next_chunk++;
      }
      if (steps.prepare) steps.prepare(chunk, worker);
      if (!wait_for(in_order_turn, chunk)) return;
      if (steps.in_order) steps.in_order(chunk, worker);
      pass_on(in_order_turn, false);
      if (steps.work) steps.work(chunk, worker);
      if (!wait_for(finish_turn, chunk)) return;
      const bool go_on = !steps.finish || steps.finish(chunk, worker);
      pass_on(finish_turn, !go_on);
    }
  };

  std::vector<std::thread> threads;
  try {
    // Chunks come from the shared counter and belong to no particular worker, so fewer threads
    // still cover them all. The calling thread is worker 0.
    for (unsigned worker = 1; worker < workers; ++worker) threads.emplace_back(work, worker);
  } catch (const std::system_error&) {  // no more threads to be had: the ones started do all
  }
  work(0);
  for (std::thread& thread : threads) thread.join();
}

}  // namespace plots
