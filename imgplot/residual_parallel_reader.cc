#include "residual_parallel_reader.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "common/reading/chunked_reading.h"
#include "common/reading/packed_names.h"
#include "common/reading/page_prefault.h"
#include "common/reading/stream_chunks.h"
#include "common/text/number_parsing.h"

namespace plots {
namespace {

constexpr std::string_view kStopDep = "stop-dep";

// Where a reading stands between two units (a header, a point record, a "stop-dep").
struct Place {
  bool in_block = false;
  bool extent_known = true;  // false in a chunk read on a guess, until its first header
  double width = 0.0;
  double height = 0.0;
};

struct SegmentRead {
  std::size_t end = 0;  // where the first unit not read starts: text.size() when all was read
  bool clean = true;    // false: the unit there is not whole tokens of a well-formed file
};

bool read_whole_real(TokenReader& input, double& value) {
  return input.read_real(value) && input.at_token_end();
}

// Reads the units of text from `place` on into file, strictly: every number a whole token.
// Stops at the end of the text, at a unit it cuts short (clean: the next bytes complete it), or
// at one that a well-formed file does not hold there (not clean); a unit not read whole is not
// kept.
SegmentRead read_segment(std::string_view text, Place& place, ResidualFile& file) {
  TokenReader input(text);
  SegmentRead read;
  for (;;) {
    read.end = input.position();
    std::string_view word;
    if (!input.read_word(word)) {
      read.end = text.size();  // only white space is left
      return read;
    }
    if (!place.in_block) {
      Place header{true, true, 0.0, 0.0};
      if (word == kStopDep) {  // the end of the data
        read.clean = false;
        return read;
      }
      const std::string_view header_word = word;
      if (!read_whole_real(input, header.width) || !read_whole_real(input, header.height)) {
        read.clean = input.failed_at_end();
        return read;
      }
      file.blocks.push_back({file.points.size(), file.block_names.size(), header.width, header.height});
      append_name(file.block_names, header_word);
      if (file.longest_names) file.longest_names->start_block();
      place = header;
    } else if (word == kStopDep) {
      place.in_block = false;
    } else {
      const std::string_view name = word;
      ResidualPoint point;
      if (!read_whole_real(input, point.x) || !read_whole_real(input, point.y) || !read_whole_real(input, point.vx) ||
          !read_whole_real(input, point.vy)) {
        read.clean = input.failed_at_end();
        return read;
      }
      file.points.push_back(point);
      if (file.point_names) append_name(*file.point_names, name);
      if (file.longest_names) file.longest_names->add(point.vx, point.vy, file.points.size() - 1, name);
    }
  }
}

// Where the first "stop-dep" token of bytes ends; npos when it holds none.
std::size_t end_of_first_stop_dep(std::string_view bytes) {
  for (std::size_t at = bytes.find(kStopDep); at != std::string_view::npos; at = bytes.find(kStopDep, at + 1)) {
    const std::size_t end = at + kStopDep.size();
    if ((at == 0 || is_white_space(bytes[at - 1])) && (end == bytes.size() || is_white_space(bytes[end]))) return end;
  }
  return std::string_view::npos;
}

// Records a chunk's start is probed with, and their fields.
constexpr std::size_t kProbedRecords = 8;
constexpr std::size_t kRecordFields = 5;

bool is_whole_real(std::string_view token) {
  const NumberParse parse = check_real(token);
  return parse.status == NumberStatus::ok && parse.length == token.size();
}

// Where the first point record that starts in bytes (cut from the middle of a block) is most
// likely to start: the one token of the first five after the first white space at which
// kProbedRecords records read whole (a word, then four numbers); among several, the only one at
// which the words hold no "." and the numbers each hold one (point numbers and coordinates
// with decimals, as files have them). npos when that leaves no one token: a guess, confirmed
// once the bytes before it have been read.
std::size_t guessed_record_start(std::string_view bytes) {
  std::size_t at = bytes.find_first_of(kWhiteSpaceCharacters);
  std::string_view tokens[kProbedRecords * kRecordFields + kRecordFields - 1];
  for (std::string_view& token : tokens) {
    at = bytes.find_first_not_of(kWhiteSpaceCharacters, at);
    if (at == std::string_view::npos) return std::string_view::npos;
    const std::size_t end = std::min(bytes.size(), bytes.find_first_of(kWhiteSpaceCharacters, at));
    if (end == bytes.size()) return std::string_view::npos;  // the last token may be cut short
    token = bytes.substr(at, end - at);
    at = end;
  }
  std::size_t found = std::string_view::npos;
  std::size_t decimal_found = std::string_view::npos;
  std::size_t readable = 0;
  std::size_t decimal = 0;
  for (std::size_t phase = 0; phase < kRecordFields; ++phase) {
    bool reads = true;
    bool decimals = true;
    for (std::size_t record = 0; record < kProbedRecords && reads; ++record) {
      const std::string_view* fields = tokens + phase + record * kRecordFields;
      decimals = decimals && fields[0].find('.') == std::string_view::npos;
      for (std::size_t field = 1; field < kRecordFields && reads; ++field) {
        reads = is_whole_real(fields[field]);
        decimals = decimals && std::count(fields[field].begin(), fields[field].end(), '.') == 1;
      }
    }
    if (!reads) continue;
    ++readable;
    found = phase;
    if (decimals) {
      ++decimal;
      decimal_found = phase;
    }
  }
  const std::size_t phase = readable == 1 ? found : decimal == 1 ? decimal_found : std::string_view::npos;
  if (phase == std::string_view::npos) return phase;
  return static_cast<std::size_t>(tokens[phase].data() - bytes.data());
}

// What a worker holds of the chunk it reads; each worker's in cache lines of its own.
struct alignas(128) HeldChunk {
  FileChunk chunk;
  std::size_t anchor = 0;  // where the chunk's own reading starts: after its first "stop-dep"
  bool in_block = false;   // or, in a chunk without one, at a record guessed to start there
  Place place;             // where that reading ended
  ResidualFile read_file;  // what it read
  SegmentRead read;
  std::size_t points_before = 0;      // about where its points go among all: see in_order
  std::size_t name_bytes_before = 0;  // and its points' names
};

// Reads the chunks of a residual file, each on the guess that its first "stop-dep" closes a
// block, and stitches their points together in file order, confirming each guess; where that
// fails, it tells where (after which unit) the sequential reader takes over.
class ResidualChunkReading {
 public:
  using Held = HeldChunk;

  ResidualChunkReading(int fd, std::uint64_t file_size, std::size_t chunk_size, ResidualReadResult& result)
      : fd_(fd), file_size_(file_size), chunk_size_(chunk_size), result_(result), file_(result.file) {
    note_list_blocks();
  }
  // For a stream, whose chunks come from stream.
  ResidualChunkReading(StreamChunks& stream, ResidualReadResult& result)
      : stream_(&stream), result_(result), file_(result.file) {
    note_list_blocks();
  }

  // Loads the chunk and reads it from its anchor on.
  void in_parallel(std::size_t index, Held& held) const {
    if (stream_ != nullptr)
      stream_->load(index, held.chunk);
    else
      load_file_chunk(fd_, file_size_, chunk_size_, index, held.chunk);
    const std::string_view bytes = held.chunk.bytes;
    truncate_file(held.read_file, {});
    if (file_.point_names.has_value() != held.read_file.point_names.has_value()) {
      if (file_.point_names)
        held.read_file.point_names.emplace();
      else
        held.read_file.point_names.reset();
    }
    if (file_.longest_names.has_value() != held.read_file.longest_names.has_value()) {
      if (file_.longest_names)
        held.read_file.longest_names.emplace();
      else
        held.read_file.longest_names.reset();
    }
    held.anchor = index == 0 ? 0 : end_of_first_stop_dep(bytes);
    // Within one long block: read from a record start guessed from the bytes.
    held.in_block = held.anchor == std::string_view::npos;
    if (held.in_block) held.anchor = guessed_record_start(bytes);
    if (held.anchor == std::string_view::npos) return;
    held.place = index == 0 ? Place{} : Place{held.in_block, false, 0.0, 0.0};
    held.read = read_segment(bytes.substr(held.anchor), held.place, held.read_file);
    held.read.end += held.anchor;
  }
  // Where the chunk's own points will go among all, near enough: the chunks before read theirs
  // from their own bytes, and the points of the bytes before each chunk's reading starts (up to
  // its first "stop-dep") come in between, at the same rate.
  void in_order(std::size_t, Held& held) {
    const auto at_rate = [&](std::size_t own) {
      if (own_bytes_before_ == 0) return own;
      const double place =
          static_cast<double>(own) * static_cast<double>(held.chunk.begin) / static_cast<double>(own_bytes_before_);
      return place < static_cast<double>(SIZE_MAX / 2) ? static_cast<std::size_t>(place) : SIZE_MAX / 2;
    };
    held.points_before = at_rate(own_points_before_);
    own_points_before_ += held.read_file.points.size();
    if (held.read_file.point_names) {
      held.name_bytes_before = at_rate(own_name_bytes_before_);
      own_name_bytes_before_ += held.read_file.point_names->size();
    }
    if (held.anchor != std::string_view::npos) own_bytes_before_ += held.read.end - held.anchor;
  }
  // Their pages of the lists faulted in here, on many cores at once, rather than one by one as
  // the points are appended in chunk order, on one core, where faulting would take most of
  // that step.
  void then_in_parallel(std::size_t, Held& held) const {
    points_block_.prefault(held.points_before, held.read_file.points.size());
    if (held.read_file.point_names) names_block_.prefault(held.name_bytes_before, held.read_file.point_names->size());
  }

  // Takes a chunk's points after those of the chunks before; false when the sequential reader
  // must take over, or the stream ended.
  bool then_in_order(std::size_t, Held& held) {
    stopped_ = !take_chunk(held);
    note_list_blocks();
    // A stream's bytes cannot be read again: those from where the sequential reader takes
    // over to the chunk's end are kept for it.
    if (stopped_ && stream_ != nullptr && held.chunk.read_error == 0)
      read_on_bytes_ = pending_.through_end_of(held.chunk);
    return !stopped_ && !held.chunk.stream_ended;
  }

  // True when every chunk was read and all that is left after the last unit is white space:
  // then the points and the extent are complete.
  bool complete() {
    if (stopped_ || pending_.bytes.find_first_not_of(kWhiteSpaceCharacters) != std::string::npos) return false;
    result_.file.width = place_.width;
    result_.file.height = place_.height;
    return true;
  }

  // Where the sequential reader reads on: after the last unit read, in a block or between two,
  // with the points read so far and the extent of the last header.
  struct ReadOn {
    std::uint64_t offset = 0;
    bool in_block = false;
  };
  ReadOn read_on() {
    result_.file.width = place_.width;
    result_.file.height = place_.height;
    return {pending_.begin, place_.in_block};
  }

  // For a stream, the bytes from there to the end of the last chunk taken.
  std::string take_read_on_bytes() {
    if (!stopped_) read_on_bytes_ = pending_.bytes;  // all chunks were taken: the pending ones run to the end
    return std::move(read_on_bytes_);
  }

 private:
  void note_list_blocks() {
    points_block_.note(file_.points);
    if (file_.point_names) names_block_.note(*file_.point_names);
  }

  bool take_chunk(Held& held) {
    const FileChunk& chunk = held.chunk;
    if (chunk.read_error != 0) {
      result_.outcome.read_error = chunk.read_error;
      return false;
    }
    if (chunk.file_ended_early) return false;
    if (pending_.bytes.empty() && !chunk.bytes.empty()) pending_.begin = chunk.begin;  // past a byte order mark
    if (held.anchor == std::string_view::npos) {  // the whole chunk is read on from before
      pending_.bytes += chunk.bytes;
      return read_pending() && !pending_.too_many();
    }
    // The bytes up to the anchor must end exactly a block (or a record of the block) for the
    // guess to hold.
    pending_.bytes.append(chunk.bytes, 0, held.anchor);
    if (!read_pending()) return false;
    if (held.in_block && !(pending_.bytes.empty() && place_.in_block)) {  // read the chunk on from there
      pending_.bytes.append(chunk.bytes, held.anchor);
      return read_pending() && !pending_.too_many();
    }
    if (!pending_.bytes.empty() || place_.in_block != held.in_block) return false;
    if (!held.place.extent_known) {
      held.place.width = place_.width;
      held.place.height = place_.height;
    }
    append_file(file_, held.read_file);
    place_ = held.place;
    pending_.hold_from(chunk, held.read.end);
    return held.read.clean;
  }

  // Reads the pending bytes on from place_; false when the sequential reader must take over.
  bool read_pending() {
    const SegmentRead read = read_segment(pending_.bytes, place_, file_);
    pending_.drop_front(read.end);
    return read.clean;
  }

  int fd_ = -1;
  std::uint64_t file_size_ = 0;
  std::size_t chunk_size_ = 0;
  StreamChunks* stream_ = nullptr;
  ResidualReadResult& result_;
  ResidualFile& file_;
  Place place_;  // where the reading of the chunks in order stands
  // From the end of the last unit read on: also whole chunks without a "stop-dep".
  PendingBytes pending_;
  bool stopped_ = false;  // a chunk's finish step stopped the reading in chunks
  // Where the lists stand, and what the chunks read of their own.
  AppendedListBlock<ResidualPoint> points_block_;
  AppendedListBlock<char> names_block_;
  std::size_t own_points_before_ = 0;
  std::size_t own_name_bytes_before_ = 0;
  std::uint64_t own_bytes_before_ = 0;  // the bytes they were read from
  std::string read_on_bytes_;           // of a stream
};

ResidualReadResult prepared_result(std::uint64_t size, ResidualFields fields) {
  ResidualReadResult result;
  const auto points = static_cast<std::size_t>(std::min<std::uint64_t>(size / kTypicalPointBytes, SIZE_MAX));
  result.file.points.reserve(points);
  if (fields.point_names) reserve_typical_names(result.file.point_names.emplace(), points);
  if (fields.longest_names) result.file.longest_names.emplace();
  return result;
}

}  // namespace

ResidualReadResult read_residuals_in_parallel(int fd, std::uint64_t file_size, ChunkShape shape, ResidualFields fields,
                                              bool* read_on_sequentially) {
  const ChunkPlan plan = plan_chunks(file_size, shape.chunk_size, shape.workers);
  ResidualReadResult result = prepared_result(file_size, fields);
  ResidualChunkReading reading(fd, file_size, plan.chunk_size, result);
  read_in_chunks(plan, reading);
  const bool complete = result.outcome.read_error != 0 || reading.complete();
  if (read_on_sequentially != nullptr) *read_on_sequentially = !complete;
  if (complete) return result;

  // Otherwise the sequential reader reads on after the last unit read, which gives whatever
  // stands there (a unit cut short by the end of the file, a malformed one, the end of the
  // data) its usual meaning.
  const auto [offset, in_block] = reading.read_on();
  std::optional<TokenReader> input = file_reader_to_read_on(fd, offset, file_size, result.outcome.read_error);
  if (input) read_residual_blocks(*input, result, in_block);
  return result;
}

ResidualReadResult read_residuals_from_stream(StreamChunks& stream, unsigned workers, ResidualFields fields,
                                              bool* read_on_sequentially) {
  ResidualReadResult result = prepared_result(0, fields);
  ResidualChunkReading reading(stream, result);
  std::vector<HeldChunk> held = read_stream_in_chunks(std::max(workers, 1U), reading);
  const bool complete = result.outcome.read_error != 0 || reading.complete();
  if (read_on_sequentially != nullptr) *read_on_sequentially = !complete;
  if (complete) return result;

  // The sequential reader reads on after the last unit read: first the bytes kept from there
  // and those read after them, then the stream.
  const auto [offset, in_block] = reading.read_on();
  TokenReader input = stream_reader_to_read_on(stream, reading.take_read_on_bytes(), offset, held);
  read_residual_blocks(input, result, in_block);
  return result;
}

}  // namespace plots
