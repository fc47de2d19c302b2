#include "opa_parallel_reader.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <span>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "common/parallel_writer.h"

namespace plots {
namespace {

constexpr std::size_t kTokensPerRecord = 16;

// One piece of the file, from a white space byte (or the file's start) to the next chunk's start.
struct Chunk {
  std::uint64_t begin = 0;  // in the file
  std::string bytes;
  std::size_t tokens = 0;
  int read_error = 0;

  ObjectPointList list;            // the whole records that start in the chunk and end in it
  std::size_t first_record = 0;    // where the first of them starts (bytes.size() when none does)
  std::size_t after_records = 0;   // where the last of them ends
  bool clean = true;               // false: a record there did not read as 16 whole tokens
  std::size_t unclean_record = 0;  // then where that record starts
};

bool white(char c) {
  return kWhiteSpace[static_cast<unsigned char>(c)];
}

// Makes a chunk ready for the next one, keeping its memory: the same few chunks serve the whole
// file, so that their memory is taken once.
void reset(Chunk& chunk) {
  chunk.begin = 0;
  chunk.bytes.clear();
  chunk.tokens = 0;
  chunk.read_error = 0;
  chunk.list.points.clear();
  chunk.list.corrections.clear();
  chunk.list.names.clear();
  chunk.first_record = chunk.after_records = chunk.unclean_record = 0;
  chunk.clean = true;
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
      return false;
    }
    got += static_cast<std::size_t>(n);
  }
  out.resize(start + got);
  return true;
}

// Loads chunk `index` and counts its tokens. A chunk runs from the first white space at or
// after its nominal start (the file's start for the first) to the same point of the next one,
// so that no token is cut; both sides find that point alike. A chunk without white space in its
// nominal range is empty: a long token that runs through it belongs to the chunk it starts in.
void load_chunk(int fd, std::size_t file_size, std::size_t chunk_size, std::size_t index, Chunk& chunk) {
  const std::uint64_t nominal = static_cast<std::uint64_t>(index) * chunk_size;
  std::string& data = chunk.bytes;
  if (!read_at(fd, nominal, std::min<std::uint64_t>(chunk_size, file_size - nominal), data, chunk.read_error)) return;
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
  bool in_token = false;
  for (const char c : chunk.bytes) {
    const bool token = !white(c);
    chunk.tokens += token && !in_token ? 1 : 0;
    in_token = token;
  }
}

// Reads the whole records of a chunk from its first record boundary on: the chunk starts
// `skip` tokens before it.
void read_chunk_records(Chunk& chunk, std::size_t skip) {
  chunk.first_record = chunk.bytes.size();
  chunk.after_records = chunk.bytes.size();
  if (chunk.tokens < skip) return;
  TokenReader input(chunk.bytes);
  std::string_view token;
  for (std::size_t i = 0; i < skip; ++i) input.read_word(token);
  const std::size_t records = (chunk.tokens - skip) / kTokensPerRecord;
  // Where the first record starts: after the white space that follows the skipped tokens.
  std::size_t at = input.position();
  while (at < chunk.bytes.size() && white(chunk.bytes[at])) ++at;
  chunk.first_record = at;
  chunk.after_records = at;
  ObjectPointList& list = chunk.list;
  for (std::size_t record = 0; record < records; ++record) {
    std::string_view name;
    input.read_word(name);
    ObjectPoint point;
    CorrectionVector vector;
    if (name == "stop-dep" || !read_record_fields<true>(input, point, vector)) {
      chunk.clean = false;
      chunk.unclean_record = chunk.after_records;
      return;
    }
    append_record(list, name, point, vector);
    chunk.after_records = input.position();
  }
}

// Reads the records of text (whole records only, as counted) strictly; false at the first
// that does not read as 16 whole tokens.
bool read_straddling_records(std::string_view text, ObjectPointList& list) {
  TokenReader input(text);
  for (;;) {
    std::string_view name;
    if (!input.read_word(name)) return true;
    ObjectPoint point;
    CorrectionVector vector;
    if (name == "stop-dep" || !read_record_fields<true>(input, point, vector)) return false;
    append_record(list, name, point, vector);
  }
}

// Reads on from offset with the sequential reader, which gives whatever stands there its usual
// meaning; its records and its ending complete the result.
void read_on_from(int fd, std::uint64_t offset, std::size_t file_size, OpaReadResult& result) {
  if (::lseek(fd, static_cast<off_t>(offset), SEEK_SET) < 0) {
    result.outcome.read_error = errno;
    return;
  }
  // A block no larger than what is left (and one byte to see the end).
  TokenReader input(fd, std::clamp<std::uint64_t>(file_size - std::min<std::uint64_t>(offset, file_size) + 1, 16,
                                                  std::size_t{1} << 20));
  const OpaReadResult rest = read_object_points(input);
  append_list(result.list, rest.list);
  result.outcome = rest.outcome;
}

// A few threads kept for the whole reading, which run one step of work on the chunks of a wave
// together: starting threads anew for every wave would cost more than many a step.
class ChunkCrew {
 public:
  explicit ChunkCrew(unsigned workers) {
    try {
      for (unsigned index = 0; workers > 1 && index < workers; ++index)
        threads_.emplace_back([this, index] { work(index); });
    } catch (const std::system_error&) {  // no more threads to be had: the ones started do all
    }
  }
  ChunkCrew(const ChunkCrew&) = delete;
  ChunkCrew& operator=(const ChunkCrew&) = delete;
  ~ChunkCrew() {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    start_.notify_all();
    for (std::thread& thread : threads_) thread.join();
  }

  // Runs job(i) for every i below count, on the crew's threads, and returns when all are done.
  void run(std::size_t count, const std::function<void(std::size_t)>& job) {
    if (threads_.empty()) {
      for (std::size_t i = 0; i < count; ++i) job(i);
      return;
    }
    std::unique_lock lock(mutex_);
    job_ = &job;
    count_ = count;
    busy_ = threads_.size();
    ++generation_;
    start_.notify_all();
    done_.wait(lock, [this] { return busy_ == 0; });
  }

 private:
  void work(std::size_t index) {
    std::uint64_t seen = 0;
    for (;;) {
      std::unique_lock lock(mutex_);
      start_.wait(lock, [&] { return stopping_ || generation_ != seen; });
      if (stopping_) return;
      seen = generation_;
      const std::function<void(std::size_t)>& job = *job_;
      const std::size_t count = count_;
      lock.unlock();
      for (std::size_t i = index; i < count; i += threads_.size()) job(i);
      lock.lock();
      if (--busy_ == 0) done_.notify_one();
    }
  }

  std::mutex mutex_;
  std::condition_variable start_;
  std::condition_variable done_;
  std::vector<std::thread> threads_;
  const std::function<void(std::size_t)>* job_ = nullptr;
  std::size_t count_ = 0;
  std::uint64_t generation_ = 0;
  std::size_t busy_ = 0;
  bool stopping_ = false;
};

}  // namespace

OpaReadResult read_object_points_in_parallel(int fd, std::size_t file_size, std::size_t chunk_size, unsigned workers,
                                             bool* read_on_sequentially) {
  bool sequential_fallback = false;
  if (read_on_sequentially == nullptr) read_on_sequentially = &sequential_fallback;
  *read_on_sequentially = false;
  if (workers == 0) workers = worker_count();
  workers = std::max(workers, 1U);
  chunk_size = std::max<std::size_t>(chunk_size, 1);
  const std::size_t chunks = (file_size + chunk_size - 1) / chunk_size;

  OpaReadResult result;
  result.list.points.reserve(file_size / kTypicalRecordBytes);
  std::uint64_t tokens_before = 0;  // in the chunks done so far
  // The bytes from the end of the last whole record on, not yet read: the record that runs from
  // one chunk into the next.
  std::string pending;
  std::uint64_t pending_begin = 0;
  std::vector<Chunk> chunks_in_wave(std::min<std::size_t>(workers, chunks));
  ChunkCrew crew(static_cast<unsigned>(chunks_in_wave.size()));
  for (std::size_t wave = 0; wave < chunks; wave += workers) {
    const std::size_t in_wave = std::min<std::size_t>(workers, chunks - wave);
    const std::span<Chunk> loaded(chunks_in_wave.data(), in_wave);
    for (Chunk& chunk : loaded) reset(chunk);
    crew.run(in_wave, [&](std::size_t i) { load_chunk(fd, file_size, chunk_size, wave + i, loaded[i]); });
    std::vector<std::size_t> skips(in_wave);
    for (std::size_t i = 0; i < in_wave; ++i) {
      if (loaded[i].read_error != 0) {
        result.outcome.read_error = loaded[i].read_error;
        return result;
      }
      skips[i] = (kTokensPerRecord - tokens_before % kTokensPerRecord) % kTokensPerRecord;
      tokens_before += loaded[i].tokens;
    }
    crew.run(in_wave, [&](std::size_t i) { read_chunk_records(loaded[i], skips[i]); });

    for (Chunk& chunk : loaded) {
      pending.append(chunk.bytes, 0, chunk.first_record);
      if (chunk.first_record == chunk.bytes.size()) continue;  // no record starts here
      // The records that run into this chunk from before end where its first record starts.
      ObjectPointList straddling;
      if (!read_straddling_records(pending, straddling)) {
        *read_on_sequentially = true;
        read_on_from(fd, pending_begin, file_size, result);
        return result;
      }
      append_list(result.list, straddling);
      if (!chunk.clean) {
        append_list(result.list, chunk.list);
        *read_on_sequentially = true;
        read_on_from(fd, chunk.begin + chunk.unclean_record, file_size, result);
        return result;
      }
      append_list(result.list, chunk.list);
      pending.assign(chunk.bytes, chunk.after_records, std::string::npos);
      pending_begin = chunk.begin + chunk.after_records;
    }
  }
  // What follows the last record read: whole records that began in chunks where none ended,
  // white space, or a record cut short, which the sequential reader reports.
  ObjectPointList trailing;
  if (read_straddling_records(pending, trailing)) {
    append_list(result.list, trailing);
  } else {
    *read_on_sequentially = true;
    read_on_from(fd, pending_begin, file_size, result);
  }
  return result;
}

}  // namespace plots
