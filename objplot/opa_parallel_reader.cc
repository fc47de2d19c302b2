#include "opa_parallel_reader.h"

#include <cstdint>
#include <string>
#include <vector>

#include "common/chunked_reading.h"
#include "common/token_count.h"

namespace plots {
namespace {

constexpr std::size_t kTokensPerRecord = 16;

// What a worker holds of the chunk it reads. Each worker's lies in cache lines of its own, so
// that one thread's writes never make another's reads wait.
struct alignas(128) ChunkRecords {
  FileChunk chunk;
  std::size_t tokens = 0;          // in the chunk
  std::size_t skip = 0;            // tokens before the chunk's first record
  ObjectPointList list;            // the whole records that start in the chunk and end in it
  std::size_t first_record = 0;    // where the first of them starts (bytes.size() when none does)
  std::size_t after_records = 0;   // where the last of them ends
  bool clean = true;               // false: a record there did not read as 16 whole tokens
  std::size_t unclean_record = 0;  // then where that record starts
};

// Reads the whole records of a chunk from its first record boundary on: the chunk starts
// `skip` tokens before it. The list keeps its memory from the chunk before.
void read_chunk_records(ChunkRecords& held) {
  const std::string& bytes = held.chunk.bytes;
  held.list.points.clear();
  held.list.corrections.clear();
  held.list.names.clear();
  held.clean = true;
  held.first_record = held.after_records = held.unclean_record = bytes.size();
  if (held.tokens < held.skip) return;
  TokenReader input(bytes);
  std::string_view token;
  for (std::size_t i = 0; i < held.skip; ++i) input.read_word(token);
  const std::size_t records = (held.tokens - held.skip) / kTokensPerRecord;
  // Where the first record starts: after the white space that follows the skipped tokens.
  std::size_t at = input.position();
  while (at < bytes.size() && kWhiteSpace[static_cast<unsigned char>(bytes[at])]) ++at;
  held.first_record = at;
  std::size_t after_records = at;  // kept locally while reading: the record is written once
  for (std::size_t record = 0; record < records; ++record) {
    std::string_view name;
    input.read_word(name);
    ObjectPoint point;
    CorrectionVector vector;
    if (name == "stop-dep" || !read_record_fields<true>(input, point, vector)) {
      held.clean = false;
      held.unclean_record = after_records;
      break;
    }
    append_record(held.list, name, point, vector);
    after_records = input.position();
  }
  held.after_records = after_records;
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
  const std::size_t block_size = seek_to_read_on(fd, offset, file_size, result.outcome.read_error);
  if (block_size == 0) return;
  TokenReader input(fd, block_size);
  const OpaReadResult rest = read_object_points(input);
  append_list(result.list, rest.list);
  result.outcome = rest.outcome;
}

}  // namespace

OpaReadResult read_object_points_in_parallel(int fd, std::size_t file_size, std::size_t chunk_size, unsigned workers,
                                             bool* read_on_sequentially) {
  bool sequential_fallback = false;
  if (read_on_sequentially == nullptr) read_on_sequentially = &sequential_fallback;
  *read_on_sequentially = false;
  const ChunkPlan plan = plan_chunks(file_size, chunk_size, workers);

  OpaReadResult result;
  result.list.points.reserve(file_size / kTypicalRecordBytes);
  std::vector<ChunkRecords> held(plan.workers);
  std::uint64_t tokens_before = 0;  // in the chunks before the one whose turn it is
  // The bytes from the end of the last whole record on, not yet read: the record that runs from
  // one chunk into the next.
  std::string pending;
  std::uint64_t pending_begin = 0;
  // Where the sequential reader takes over, when it must.
  std::uint64_t read_on_at = 0;

  ChunkSteps steps;
  steps.prepare = [&](std::size_t index, unsigned worker) {
    load_file_chunk(fd, file_size, plan.chunk_size, index, held[worker].chunk);
    held[worker].tokens = count_tokens(held[worker].chunk.bytes);
  };
  steps.in_order = [&](std::size_t, unsigned worker) {
    held[worker].skip = (kTokensPerRecord - tokens_before % kTokensPerRecord) % kTokensPerRecord;
    tokens_before += held[worker].tokens;
  };
  steps.work = [&](std::size_t, unsigned worker) { read_chunk_records(held[worker]); };
  steps.finish = [&](std::size_t, unsigned worker) {
    const ChunkRecords& chunk = held[worker];
    if (chunk.chunk.read_error != 0) {
      result.outcome.read_error = chunk.chunk.read_error;
      return false;
    }
    pending.append(chunk.chunk.bytes, 0, chunk.first_record);
    if (chunk.first_record == chunk.chunk.bytes.size()) return true;  // no record starts here
    // The records that run into this chunk from before end where its first record starts.
    ObjectPointList straddling;
    if (!read_straddling_records(pending, straddling)) {
      *read_on_sequentially = true;
      read_on_at = pending_begin;
      return false;
    }
    append_list(result.list, straddling);
    append_list(result.list, chunk.list);
    if (!chunk.clean) {
      *read_on_sequentially = true;
      read_on_at = chunk.chunk.begin + chunk.unclean_record;
      return false;
    }
    pending.assign(chunk.chunk.bytes, chunk.after_records, std::string::npos);
    pending_begin = chunk.chunk.begin + chunk.after_records;
    return true;
  };
  run_chunk_steps(plan.chunks, plan.workers, steps);
  if (result.outcome.read_error != 0) return result;

  if (!*read_on_sequentially) {
    // What follows the last record read: whole records that began in chunks where none ended,
    // white space, or a record cut short, which the sequential reader reports.
    ObjectPointList trailing;
    if (read_straddling_records(pending, trailing)) {
      append_list(result.list, trailing);
      return result;
    }
    *read_on_sequentially = true;
    read_on_at = pending_begin;
  }
  read_on_from(fd, read_on_at, file_size, result);
  return result;
}

}  // namespace plots
