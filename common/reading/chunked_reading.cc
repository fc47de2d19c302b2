#include "chunked_reading.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <type_traits>

#include "common/parallel/turn_order.h"
#include "common/parallel/usable_cores.h"
#include "common/parallel/worker_threads.h"
#include "common/system/address_space.h"
#include "common/text/white_space.h"

namespace plots {
namespace {

static_assert(sizeof(off_t) == 8, "offsets of files of 4 GiB and more need large-file support");

// Reads size bytes at offset onto the end of out. Fewer come at the end of the file; false
// with error set when a read fails.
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
      out.resize(start + got);
      return false;
    }
    got += static_cast<std::size_t>(n);
  }
  out.resize(start + got);
  return true;
}

}  // namespace

void load_file_chunk(int fd, std::uint64_t file_size, std::size_t chunk_size, std::size_t index, FileChunk& chunk) {
  const std::uint64_t nominal = static_cast<std::uint64_t>(index) * chunk_size;
  std::string& data = chunk.bytes;
  data.clear();
  chunk.read_error = 0;
  chunk.file_ended_early = false;
  chunk.begin = nominal;
  if (nominal >= file_size) return;
  const auto planned = static_cast<std::size_t>(std::min<std::uint64_t>(chunk_size, file_size - nominal));
  if (!read_at(fd, nominal, planned, data, chunk.read_error)) return;
  if (data.size() < planned) {
    chunk.file_ended_early = true;
    return;
  }
  std::size_t start = 0;
  if (index > 0) {
    start = static_cast<std::size_t>(std::find_if(data.begin(), data.end(), is_white_space) - data.begin());
    if (start == data.size()) {
      data.clear();
      return;
    }
  }
  // The end: read on past the nominal end up to white space (or the end of the file).
  std::size_t scanned = data.size();
  while (nominal + data.size() < file_size) {
    const std::size_t step = std::clamp<std::size_t>(chunk_size, 16, std::size_t{64} << 10);
    if (!read_at(fd, nominal + data.size(), step, data, chunk.read_error)) return;
    if (data.size() == scanned) {
      chunk.file_ended_early = true;
      return;
    }
    const auto white_space =
        std::find_if(data.begin() + static_cast<std::ptrdiff_t>(scanned), data.end(), is_white_space);
    if (white_space != data.end()) {
      data.resize(static_cast<std::size_t>(white_space - data.begin()));
      break;
    }
    scanned = data.size();
  }
  if (index == 0 && std::string_view(data).starts_with(kByteOrderMark)) start = kByteOrderMark.size();
  chunk.begin = nominal + start;
  data.erase(0, start);
}

unsigned chunk_reading_workers(std::uint64_t size) {
  constexpr std::uint64_t kChunkedReadBytes = std::uint64_t{4} << 20;
  if (size < kChunkedReadBytes || usable_cores() < 2) return 0;
  // Under a limit, the records the file may hold come first (as many bytes as seven times the
  // file: the most that a file of the smallest records needs, lists growing by doubling); each
  // worker's chunk, its records and its stack come on top.
  constexpr std::uint64_t kRecordBytesPerFileByte = 7;
  constexpr std::uint64_t kBytesPerWorker = std::uint64_t{4} << 20;
  unsigned workers = worker_count();
  if (const std::optional<std::uint64_t> headroom = address_space_headroom()) {
    const std::uint64_t records = kRecordBytesPerFileByte * size;
    const std::uint64_t room = *headroom > records ? (*headroom - records) / kBytesPerWorker : 0;
    workers = static_cast<unsigned>(std::min<std::uint64_t>(workers, room));
  }
  return workers >= 2 ? workers : 0;
}

ChunkPlan plan_chunks(std::uint64_t file_size, std::size_t chunk_size, unsigned workers) {
  ChunkPlan plan{};
  plan.chunk_size = std::max<std::size_t>(chunk_size, 1);
  plan.chunks = static_cast<std::size_t>((file_size + plan.chunk_size - 1) / plan.chunk_size);
  if (workers == 0) workers = chunk_reading_workers(file_size);
  plan.workers = static_cast<unsigned>(std::clamp<std::size_t>(workers, 1, std::max<std::size_t>(plan.chunks, 1)));
  return plan;
}

std::size_t seek_to_read_on(int fd, std::uint64_t offset, std::uint64_t file_size, int& error) {
  if (::lseek(fd, static_cast<off_t>(offset), SEEK_SET) < 0) {
    error = errno;
    return 0;
  }
  return static_cast<std::size_t>(
      std::clamp<std::uint64_t>(file_size - std::min(offset, file_size) + 1, 16, std::size_t{1} << 20));
}

void run_chunk_steps(std::size_t count, unsigned workers, const ChunkSteps& steps) {
  std::atomic<std::size_t> next_chunk{0};
  TurnOrder in_order_turns;  // whose in_order step may run
  TurnOrder finish_turns;    // whose then_in_order step may run
  std::atomic<unsigned> next_worker{0};
  const auto work = [&] {
    const unsigned worker = next_worker++;
    for (;;) {
      if (finish_turns.stopped()) return;
      const std::size_t chunk = next_chunk.fetch_add(1);
      if (chunk >= count) return;
      steps.in_parallel(chunk, worker);
      if (!in_order_turns.wait_for(chunk)) return;
      steps.in_order(chunk, worker);
      in_order_turns.pass_on();
      steps.then_in_parallel(chunk, worker);
      if (!finish_turns.wait_for(chunk)) return;
      if (!steps.then_in_order(chunk, worker)) {
        // No chunk after this one goes on: those waiting for either turn give up.
        finish_turns.stop();
        in_order_turns.stop();
        return;
      }
      finish_turns.pass_on();
    }
  };
  const WorkerThreads threads(workers > 0 ? workers - 1 : 0, work);
  work();
}

}  // namespace plots
