#include "opa_parallel_reader.h"

#include <algorithm>
#include <optional>
#include <span>
#include <string>

#include "common/reading/chunked_reading.h"
#include "common/reading/packed_names.h"
#include "common/reading/page_prefault.h"
#include "common/reading/stream_chunks.h"
#include "common/text/token_count.h"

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
  std::size_t records_before = 0;  // whole records of 16 tokens before its first one
};

// Reads records from text strictly, appending them to list; false at the first that does not
// read as 16 whole tokens, or as "stop-dep". read_to tells where the last whole one ended.
bool read_whole_records(TokenReader& input, std::size_t records, ObjectPointList& list, std::size_t& read_to) {
  for (std::size_t record = 0; record < records; ++record) {
    std::string_view name;
    ObjectPoint point;
    CorrectionVector vector;
    if (!input.read_word(name)) return true;
    if (name == "stop-dep" || !read_record_fields<true>(input, point, vector)) return false;
    append_record(list, name, point, vector);
    read_to = input.position();
  }
  return true;
}

// Reads the chunks of an OPA file and stitches their records together in file order; where the
// chunks cannot be read as whole records, it tells where the sequential reader takes over.
class OpaChunkReading {
 public:
  using Held = ChunkRecords;

  OpaChunkReading(int fd, std::uint64_t file_size, std::size_t chunk_size, OpaReadResult& result)
      : fd_(fd), file_size_(file_size), chunk_size_(chunk_size), result_(result) {
    note_list_blocks();
  }
  // For a stream, whose chunks come from stream.
  OpaChunkReading(StreamChunks& stream, OpaReadResult& result) : stream_(&stream), result_(result) {
    note_list_blocks();
  }

  // Loads the chunk and counts its tokens.
  void in_parallel(std::size_t index, Held& held) const {
    if (stream_ != nullptr)
      stream_->load(index, held.chunk);
    else
      load_file_chunk(fd_, file_size_, chunk_size_, index, held.chunk);
    held.tokens = count_tokens(held.chunk.bytes);
  }

  // The tokens of the chunks before tell how many of this one's belong to a record before it.
  void in_order(std::size_t, Held& held) {
    held.skip = (kTokensPerRecord - tokens_before_ % kTokensPerRecord) % kTokensPerRecord;
    held.records_before = (tokens_before_ + held.skip) / kTokensPerRecord;
    tokens_before_ += held.tokens;
  }

  // Reads the whole records of the chunk from its first record boundary on. The list keeps its
  // memory from the chunk before.
  void then_in_parallel(std::size_t, Held& held) const {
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
    // Where the first record starts: after the white space that follows the skipped tokens.
    std::size_t at = input.position();
    while (at < bytes.size() && is_white_space(bytes[at])) ++at;
    held.first_record = held.after_records = at;
    held.clean = read_whole_records(input, (held.tokens - held.skip) / kTokensPerRecord, held.list, held.after_records);
    if (!held.clean) held.unclean_record = held.after_records;
    // Where the records go among all, in a file of whole records: their pages of the lists are
    // faulted in here, on many cores at once, rather than one by one as the records are
    // appended in chunk order. The points' place is known; the corrections' and the names'
    // are guessed from the records before at this chunk's share of them (a guess too high
    // faults in pages that the lists take later, or at most a chunk's worth past their end).
    const ObjectPointList& list = held.list;
    const std::size_t records = list.points.size();
    if (records == 0) return;
    points_block_.prefault(held.records_before, records);
    const auto guessed_before = [&](std::size_t own) { return held.records_before * own / records; };
    corrections_block_.prefault(guessed_before(list.corrections.size()), list.corrections.size());
    names_block_.prefault(guessed_before(list.names.size()), list.names.size());
  }

  // Takes the chunk's records after those of the chunks before; false when the sequential
  // reader must take over, or the stream ended.
  bool then_in_order(std::size_t, Held& held) {
    const bool taken = take_chunk(held);
    note_list_blocks();
    return taken && !held.chunk.stream_ended;
  }

  // After the last chunk: what follows the last record read is whole records that began in
  // chunks where none ended, white space, or a record cut short, which the sequential reader
  // reports.
  void finish_file() {
    if (!read_on_at_ && result_.outcome.read_error == 0 && !take_pending_records()) read_on();
  }

  // Where the sequential reader must read on from, if it must.
  std::optional<std::uint64_t> read_on_at() const { return read_on_at_; }
  // For a stream, the bytes from there to the end of the chunk it lies in.
  std::string take_read_on_bytes() { return std::move(read_on_bytes_); }

 private:
  void note_list_blocks() {
    points_block_.note(result_.list.points);
    corrections_block_.note(result_.list.corrections);
    names_block_.note(result_.list.names);
  }

  bool take_chunk(const Held& held) {
    const FileChunk& chunk = held.chunk;
    if (chunk.read_error != 0) {
      result_.outcome.read_error = chunk.read_error;
      return false;
    }
    if (chunk.file_ended_early) return read_on();
    if (pending_.bytes.empty() && !chunk.bytes.empty()) pending_.begin = chunk.begin;  // past a byte order mark
    pending_.bytes.append(chunk.bytes, 0, held.first_record);
    if (held.first_record == chunk.bytes.size()) {  // no record starts here
      return !pending_.too_many() || read_on(&chunk);
    }
    if (!take_pending_records()) return read_on(&chunk);
    append_list(result_.list, held.list);
    pending_.hold_from(chunk, held.clean ? held.after_records : held.unclean_record);
    return held.clean || read_on(&chunk);
  }

  // The records in the pending bytes, which run into the chunk whose turn it is from before;
  // false, with none taken, when they do not read as whole records.
  bool take_pending_records() {
    const ListSizes before = list_sizes(result_.list);
    TokenReader input(pending_.bytes);
    std::size_t read_to = 0;
    if (!read_whole_records(input, static_cast<std::size_t>(-1), result_.list, read_to)) {
      truncate_list(result_.list, before);
      return false;
    }
    return true;
  }

  // The sequential reader reads on from the pending bytes. With a stream, whose bytes cannot
  // be read again, they are kept up to the end of chunk, which they run into (or up to the end
  // of the last chunk, when there is none).
  bool read_on(const FileChunk* chunk = nullptr) {
    read_on_at_ = pending_.begin;
    if (stream_ != nullptr) read_on_bytes_ = chunk != nullptr ? pending_.through_end_of(*chunk) : pending_.bytes;
    pending_.release();
    return false;
  }

  int fd_ = -1;
  std::uint64_t file_size_ = 0;
  std::size_t chunk_size_ = 0;
  StreamChunks* stream_ = nullptr;
  OpaReadResult& result_;
  std::uint64_t tokens_before_ = 0;  // in the chunks before the one whose turn it is
  // Where the lists stand.
  AppendedListBlock<ObjectPoint> points_block_;
  AppendedListBlock<CorrectionVector> corrections_block_;
  AppendedListBlock<char> names_block_;
  PendingBytes pending_;  // from the end of the last whole record on
  std::optional<std::uint64_t> read_on_at_;
  std::string read_on_bytes_;
};

}  // namespace

OpaReadResult read_object_points_in_parallel(int fd, std::uint64_t file_size, ChunkShape shape,
                                             bool* read_on_sequentially) {
  const ChunkPlan plan = plan_chunks(file_size, shape.chunk_size, shape.workers);
  OpaReadResult result;
  reserve_for_input(result.list, file_size);
  // Room for every point's correction and a typical name too, so that the chunks' pages of
  // those lists can be faulted in ahead (see OpaChunkReading::work): address space only, until
  // the records fill it.
  const std::size_t points = result.list.points.capacity();
  result.list.corrections.reserve(points);
  reserve_typical_names(result.list.names, points);
  OpaChunkReading reading(fd, file_size, plan.chunk_size, result);
  read_in_chunks(plan, reading);
  reading.finish_file();
  if (read_on_sequentially != nullptr) *read_on_sequentially = reading.read_on_at().has_value();
  if (!reading.read_on_at() || result.outcome.read_error != 0) return result;

  // The sequential reader reads on, appending to the records read so far, and gives whatever
  // stands there its usual meaning.
  std::optional<TokenReader> input =
      file_reader_to_read_on(fd, *reading.read_on_at(), file_size, result.outcome.read_error);
  if (input) read_more_object_points(*input, result);
  return result;
}

OpaReadResult read_object_points_from_stream(StreamChunks& stream, unsigned workers, bool* read_on_sequentially) {
  OpaReadResult result;
  OpaChunkReading reading(stream, result);
  std::vector<ChunkRecords> held = read_stream_in_chunks(std::max(workers, 1U), reading);
  reading.finish_file();
  if (read_on_sequentially != nullptr) *read_on_sequentially = reading.read_on_at().has_value();
  if (!reading.read_on_at() || result.outcome.read_error != 0) return result;

  // The sequential reader reads on from the bytes kept and those read after them, then from
  // the stream.
  TokenReader input = stream_reader_to_read_on(stream, reading.take_read_on_bytes(), *reading.read_on_at(), held);
  read_more_object_points(input, result);
  return result;
}

}  // namespace plots
