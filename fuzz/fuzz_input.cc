#include "fuzz_input.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <iterator>

namespace plots::fuzzing {

ConversionInput split_conversion_input(const std::uint8_t* data, std::size_t size) {
  static constexpr double kScales[] = {20.0, 0.0, -1.0, 1.0, 5000.0, 1e300, -1e-300, 1e-7};
  static constexpr float kPointSizes[] = {1.0F, 0.2F, 0.0F, 3.4e38F};
  static constexpr float kOffsets[] = {0.5F, -2.0F, 1e-7F, 123456.7F};
  ConversionInput input;
  // Ordinary sizes, the bounds -size takes, and far beyond them: the writers must draw any
  // size they are given (the command line refuses what gnuplot cannot draw).
  static constexpr PictureSize kSizes[] = {{640, 480},         {1, 1},        {10000, 2.5},   {16, 16},
                                           {16384, 16384},     {16385, 0.75}, {200, 1e10},    {1e10, 1e10},
                                           {2.36e10, 3.65e10}, {1e19, 4e19},  {1e300, 1e300}, {1e300, 1}};
  static constexpr LabelMode kLabelModes[] = {LabelMode::label_lines, LabelMode::all, LabelMode::none,
                                              LabelMode::automatic};
  input.input_name = "pts.opa";
  if (size < 6) {
    input.file = {reinterpret_cast<const char*>(data), size};
    return input;
  }
  const std::uint8_t choice = data[0];
  input.options.vector_scale = kScales[(choice >> 1) & 7];
  input.options.point_size = kPointSizes[(choice >> 4) & 3];
  input.options.label_offset_x = kOffsets[(choice >> 6) & 3];
  input.options.label_offset_y = kOffsets[3 - ((choice >> 6) & 3)];
  const std::uint8_t extras = data[1];
  input.options.terminal = static_cast<TerminalKind>((extras & 7) % 5);
  input.options.automatic_scale = (extras & 8) != 0;
  input.options.legend = (extras & 16) != 0;
  input.options.statistics = (extras & 32) != 0;
  input.options.labels = kLabelModes[extras >> 6];
  input.options.per_image = (extras & 64) != 0;
  const std::uint8_t picture = data[2];
  if (const std::size_t size_choice = picture & 15U; size_choice != 0 && size_choice <= std::size(kSizes))
    input.options.size = kSizes[size_choice - 1];
  if ((picture & 16) != 0) input.options.output_name = "out/pic't\"ure_{1}.x";
  if ((picture & 32) != 0) input.options.worst = 3;
  if ((picture & 64) != 0) input.options.threshold = 0.5;
  if ((picture & 128) != 0) input.options.color = ColorMode::length;
  // The fuzz targets keep the points inside the window, as the programs do.
  if ((choice & 1) != 0) input.options.window = PlotWindow{-1000, -500, 1000, 500};
  const std::uint8_t systematic = data[4];
  if ((systematic & 1) != 0) input.options.grid_columns = 4;
  input.options.sheet = (systematic & 2) != 0;
  input.options.summary = (systematic & 4) != 0;
  if ((systematic & 8) != 0) input.options.color = ColorMode::image;
  if (const unsigned frame = (systematic >> 4) & 3U; frame != 0) {
    input.options.frame_given = true;
    input.options.frame = frame == 1 ? FrameMode::last : frame == 2 ? FrameMode::all : FrameMode::data;
  }
  static constexpr CoordinateUnit kUnits[] = {CoordinateUnit::um, CoordinateUnit::px, CoordinateUnit::mm,
                                              CoordinateUnit::um};
  input.options.unit = kUnits[systematic >> 6];
  input.options.density = systematic >> 6 == 3;
  const std::uint8_t diagnosis = data[5];
  input.options.fit = (diagnosis & 1) != 0;
  if ((diagnosis & 2) != 0) input.options.origin = CoordinateOrigin::corner;
  if ((diagnosis & 4) != 0) input.options.point_name = "1";
  if ((diagnosis & 8) != 0) input.options.color = ColorMode::direction;
  input.options.y_down = (diagnosis & 16) != 0;
  input.options.order_by_rms = (diagnosis & 32) != 0;
  // As the command line has it: an svg with its key on.
  if ((diagnosis & 64) != 0) {
    input.options.hover = true;
    input.options.terminal = TerminalKind::svg;
    input.options.legend = true;
  }
  const std::size_t name_length = std::min<std::size_t>(data[3], size - 6);
  input.input_name.assign(reinterpret_cast<const char*>(data) + 6, name_length);
  for (char& c : input.input_name)
    if (c == '\n' || c == '\r') c = '_';
  input.file = {reinterpret_cast<const char*>(data) + 6 + name_length, size - 6 - name_length};
  return input;
}

int descriptor_holding(std::string_view text) {
  const int fd = memfd_create("fuzz-input", MFD_CLOEXEC);
  if (fd < 0) report_finding("memfd_create failed");
  for (std::size_t at = 0; at < text.size();) {
    const ssize_t written = ::write(fd, text.data() + at, text.size() - at);
    if (written <= 0) report_finding("writing the memory file failed");
    at += static_cast<std::size_t>(written);
  }
  ::lseek(fd, 0, SEEK_SET);
  return fd;
}

int stream_holding(std::string_view text) {
  int ends[2];
  if (::pipe(ends) != 0) report_finding("pipe failed");
  const int room = ::fcntl(ends[1], F_GETPIPE_SZ);
  if (room < 0 || text.size() > static_cast<std::size_t>(room)) {
    ::close(ends[0]);
    ::close(ends[1]);
    return -1;
  }
  for (std::size_t at = 0; at < text.size();) {
    const ssize_t written = ::write(ends[1], text.data() + at, text.size() - at);
    if (written <= 0) report_finding("writing the pipe failed");
    at += static_cast<std::size_t>(written);
  }
  ::close(ends[1]);
  return ends[0];
}

void check_same_ending(const ReadOutcome& from_memory, const ReadOutcome& from_blocks) {
  if (from_memory.read_error != 0) report_finding("a read error from memory");
  if (from_memory.stopped_early != from_blocks.stopped_early || from_memory.stopped_at != from_blocks.stopped_at ||
      from_memory.stopped_line != from_blocks.stopped_line)
    report_finding("blocks and memory stopped differently");
  if (from_memory.partial_number != from_blocks.partial_number ||
      from_memory.partial_number_at != from_blocks.partial_number_at ||
      from_memory.partial_number_line != from_blocks.partial_number_line)
    report_finding("blocks and memory found a different number that leaves part of its token");
}

void report_finding(const std::string& what) {
  std::fprintf(stderr, "fuzz finding: %s\n", what.c_str());
  std::abort();
}

}  // namespace plots::fuzzing
