#include "object_plot.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/number_format.h"
#include "common/parallel_writer.h"
#include "common/script.h"
#include "objplot/object_ranges.h"

namespace plots {
namespace {

// The point type that draws a point's symbol in its label; none for classes without one.
std::string_view class_symbol(std::int32_t point_class) {
  switch (point_class) {
    case 1: return "9";
    case 2: return "7";
    case 3: return "11";
    default: return {};
  }
}

// Hands out the packed names one by one.
struct NameCursor {
  std::string_view rest;
  std::string_view take() {  // names are short: a plain loop beats a call to memchr
    std::size_t end = 0;
    while (rest[end] != '\n') ++end;
    const std::string_view name = rest.substr(0, end);
    rest.remove_prefix(end + 1);
    return name;
  }
};

// Where each batch of points starts in the packed names and in the correction vectors, so
// that batches can be written independently of each other.
struct BatchStarts {
  std::vector<std::size_t> name_offsets;
  std::vector<std::size_t> correction_indices;
};

BatchStarts find_batch_starts(const ObjectPointList& list) {
  BatchStarts starts;
  const std::string_view names = as_text(list.names);
  std::size_t name_offset = 0;
  std::size_t correction_index = 0;
  for (std::size_t point = 0; point < list.points.size(); ++point) {
    if (point % kItemsPerBatch == 0) {
      starts.name_offsets.push_back(name_offset);
      starts.correction_indices.push_back(correction_index);
    }
    name_offset = names.find('\n', name_offset) + 1;
    correction_index += list.points[point].point_class == kVectorClass ? 1 : 0;
  }
  return starts;
}

// Every label ends in the same offset, so its text is made once.
std::string offset_text(const PlotOptions& options) {
  std::string text;
  ScriptOutput out(text);
  out << " offset " << GeneralNumber{options.label_offset_x} << ", " << GeneralNumber{options.label_offset_y};
  out.flush();
  return text;
}

void write_labels(ScriptOutput& out, const ObjectPointList& list, std::size_t begin, std::size_t end,
                  std::size_t name_offset, std::string_view offset) {
  NameCursor names{as_text(list.names).substr(name_offset)};
  for (std::size_t index = begin; index < end; ++index) {
    const ObjectPoint& point = list.points[index];
    const std::string_view name = names.take();
    out << "set label " << std::uint64_t{index + 1} << " '";
    write_quoted_content(out, name);
    out << "' at " << FormattedNumber{fixed_9_3, point.x} << ", " << FormattedNumber{fixed_9_3, point.y};
    // A class without a symbol gets no "point pt" at all: gnuplot cannot read one without a
    // number.
    const std::string_view symbol = class_symbol(point.point_class);
    if (!symbol.empty()) out << " point pt " << symbol;
    out << offset;
    write_plain_text_marker(out, name);
    out << '\n';
  }
}

// One of the two vector blocks: for every class-3 point its position and two columns of its
// correction vector.
template <typename Columns>
void write_vector_block(ScriptOutput& out, const ObjectPointList& list, const BatchStarts& starts, Columns columns) {
  write_in_batches(out, list.points.size(), [&](std::size_t begin, std::size_t end, ScriptOutput& batch) {
    const CorrectionVector* vector = list.corrections.data() + starts.correction_indices[begin / kItemsPerBatch];
    for (std::size_t index = begin; index < end; ++index) {
      const ObjectPoint& point = list.points[index];
      if (point.point_class != kVectorClass) continue;
      const auto [first, second] = columns(*vector++);
      batch << FormattedNumber{fixed_9_3, point.x} << ' ' << FormattedNumber{fixed_9_3, point.y} << ' '
            << FormattedNumber{fixed_9_3, first} << ' ' << FormattedNumber{fixed_9_3, second} << '\n';
    }
  });
  out << "e\n";
}

}  // namespace

void write_object_plot(ScriptOutput& out, const ObjectPointList& list, const PlotOptions& options) {
  const BatchStarts starts = find_batch_starts(list);
  const std::string offset = offset_text(options);
  write_in_batches(out, list.points.size(), [&](std::size_t begin, std::size_t end, ScriptOutput& batch) {
    write_labels(batch, list, begin, end, starts.name_offsets[begin / kItemsPerBatch], offset);
  });
  out << "plot '-' with points pt -1, \\\n"
         "'-' with vectors arrowstyle 1, \\\n"
         "'-' with vectors arrowstyle 2\n";
  write_in_batches(out, list.points.size(), [&](std::size_t begin, std::size_t end, ScriptOutput& batch) {
    for (std::size_t index = begin; index < end; ++index)
      batch << FormattedNumber{fixed_9_3, list.points[index].x} << ' '
            << FormattedNumber{fixed_9_3, list.points[index].y} << '\n';
  });
  out << "e\n";
  if (list.corrections.empty()) return;

  const double scale = options.vector_scale;
  write_vector_block(out, list, starts, [scale](const CorrectionVector& v) {
    return std::pair{v.u * scale, v.v * scale};
  });
  // The bar of the third component stands upright: no x extent.
  write_vector_block(out, list, starts, [scale](const CorrectionVector& v) { return std::pair{0.0, v.w * scale}; });
}

void write_object_script(ScriptOutput& out, const ToolProfile& profile, const PlotOptions& options,
                         std::string_view base_name, const ObjectPointList& list) {
  const ObjectRanges ranges = compute_object_ranges(list.points);
  write_script_header(out, profile, options, base_name, ranges.x, ranges.y);
  write_object_plot(out, list, options);
}

}  // namespace plots
