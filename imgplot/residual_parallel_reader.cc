#include "residual_parallel_reader.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/chunked_reading.h"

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

// A place between two blocks that a reading passed, where the sequential reader can start.
struct Boundary {
  std::uint64_t offset = 0;  // just after the "stop-dep" (or the start)
  std::size_t points = 0;    // points read before it
  Place place;               // there
};

struct SegmentRead {
  std::size_t end = 0;  // where the first unit not read starts: text.size() when all was read
  bool clean = true;    // false: the unit there is not whole tokens of a well-formed file
  bool passed_boundary = false;
  Boundary boundary;  // the last one passed, offset in the text
};

bool read_whole_real(TokenReader& input, double& value) {
  return input.read_real(value) && input.at_token_end();
}

// Reads the units of text from `place` on, strictly: every number a whole token. Stops at the
// end of the text, at a unit it cuts short (clean: the next bytes complete it), or at one that a
// well-formed file does not hold there (not clean).
SegmentRead read_segment(std::string_view text, Place& place, RecordList<ResidualPoint>& points) {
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
      if (!read_whole_real(input, header.width) || !read_whole_real(input, header.height)) {
        read.clean = input.failed_at_end();
        return read;
      }
      place = header;
    } else if (word == kStopDep) {
      place.in_block = false;
      read.passed_boundary = true;
      read.boundary = {input.position(), points.size(), place};
    } else {
      ResidualPoint point;
      if (!read_whole_real(input, point.x) || !read_whole_real(input, point.y) || !read_whole_real(input, point.vx) ||
          !read_whole_real(input, point.vy)) {
        read.clean = input.failed_at_end();
        return read;
      }
      points.push_back(point);
    }
  }
}

// Where the first "stop-dep" token of bytes ends; npos when it holds none.
std::size_t end_of_first_stop_dep(std::string_view bytes) {
  const auto white = [](char c) { return kWhiteSpace[static_cast<unsigned char>(c)]; };
  for (std::size_t at = bytes.find(kStopDep); at != std::string_view::npos; at = bytes.find(kStopDep, at + 1)) {
    const std::size_t end = at + kStopDep.size();
    if ((at == 0 || white(bytes[at - 1])) && (end == bytes.size() || white(bytes[end]))) return end;
  }
  return std::string_view::npos;
}

// What a worker holds of the chunk it reads; each worker's in cache lines of its own.
struct alignas(128) HeldChunk {
  FileChunk chunk;
  std::size_t anchor = 0;  // where the chunk's own reading starts: after its first "stop-dep"
  Place place;             // where that reading ended
  RecordList<ResidualPoint> points;
  SegmentRead read;
};

// Reads a chunk from its anchor on, on the guess that the anchor closes a block.
void read_held_chunk(std::size_t index, HeldChunk& held) {
  const std::string_view bytes = held.chunk.bytes;
  held.points.clear();
  held.anchor = index == 0 ? 0 : end_of_first_stop_dep(bytes);
  if (held.anchor == std::string_view::npos) return;
  held.place = index == 0 ? Place{} : Place{false, false, 0.0, 0.0};
  held.read = read_segment(bytes.substr(held.anchor), held.place, held.points);
  held.read.end += held.anchor;
  held.read.boundary.offset += held.anchor;
}

}  // namespace

ResidualReadResult read_residual_file_in_parallel(int fd, std::size_t file_size, std::size_t chunk_size,
                                                  unsigned workers, bool* read_on_sequentially) {
  bool sequential_fallback = false;
  if (read_on_sequentially == nullptr) read_on_sequentially = &sequential_fallback;
  *read_on_sequentially = false;
  const ChunkPlan plan = plan_chunks(file_size, chunk_size, workers);

  ResidualReadResult result;
  RecordList<ResidualPoint>& points = result.file.points;
  points.reserve(file_size / kTypicalPointBytes);
  std::vector<HeldChunk> held(plan.workers);
  Place place;  // where the reading of the chunks in order stands
  Boundary last_boundary;
  // The bytes after the last unit read, up to the chunk whose turn it is: the units that run
  // from one chunk into the next, and whole chunks without a "stop-dep".
  std::string pending;
  std::uint64_t pending_begin = 0;

  // Reads the pending bytes on from place; false when the sequential reader must take over.
  const auto read_pending = [&] {
    const SegmentRead read = read_segment(pending, place, points);
    if (read.passed_boundary)
      last_boundary = {pending_begin + read.boundary.offset, read.boundary.points, read.boundary.place};
    pending.erase(0, read.end);
    pending_begin += read.end;
    return read.clean;
  };

  // Takes a chunk's points after those of the chunks before; false when the sequential reader
  // must take over.
  const auto finish_chunk = [&](HeldChunk& chunk) {
    if (chunk.chunk.read_error != 0) {
      result.outcome.read_error = chunk.chunk.read_error;
      return false;
    }
    if (chunk.anchor == std::string_view::npos) {  // the whole chunk is read on from before
      pending += chunk.chunk.bytes;
      return read_pending();
    }
    // The bytes up to the anchor must end exactly a block for the guess to hold.
    pending.append(chunk.chunk.bytes, 0, chunk.anchor);
    if (!read_pending() || !pending.empty() || place.in_block) return false;
    if (!chunk.place.extent_known) {
      chunk.place.width = place.width;
      chunk.place.height = place.height;
    }
    if (chunk.read.passed_boundary) {
      Boundary& boundary = chunk.read.boundary;
      if (!boundary.place.extent_known) boundary.place = chunk.place;  // a boundary needs a header first
      last_boundary = {chunk.chunk.begin + boundary.offset, points.size() + boundary.points, boundary.place};
    }
    points.append(chunk.points.data(), chunk.points.size());
    place = chunk.place;
    if (!chunk.read.clean) return false;
    pending.assign(chunk.chunk.bytes, chunk.read.end, std::string::npos);
    pending_begin = chunk.chunk.begin + chunk.read.end;
    return true;
  };
  ChunkSteps steps;
  steps.prepare = [&](std::size_t index, unsigned worker) {
    load_file_chunk(fd, file_size, plan.chunk_size, index, held[worker].chunk);
    read_held_chunk(index, held[worker]);
  };
  bool stopped = false;  // a chunk's finish step stopped the reading in chunks
  steps.finish = [&](std::size_t, unsigned worker) {
    stopped = !finish_chunk(held[worker]);
    return !stopped;
  };
  run_chunk_steps(plan.chunks, plan.workers, steps);
  if (result.outcome.read_error != 0) return result;

  // Complete when all chunks were read and what is left after the last unit is white space.
  if (!stopped && pending.find_first_not_of(" \t\n\v\f\r") == std::string::npos) {
    result.file.width = place.width;
    result.file.height = place.height;
    return result;
  }
  // Otherwise the sequential reader reads on from the last block boundary, which gives
  // whatever stands after it (a unit cut short by the end of the file, a malformed one, the end
  // of the data) its usual meaning.
  *read_on_sequentially = true;
  points.truncate(last_boundary.points);
  result.file.width = last_boundary.place.width;
  result.file.height = last_boundary.place.height;
  const std::size_t block_size = seek_to_read_on(fd, last_boundary.offset, file_size, result.outcome.read_error);
  if (block_size == 0) return result;
  TokenReader input(fd, block_size);
  read_residual_blocks(input, result);
  return result;
}

}  // namespace plots
