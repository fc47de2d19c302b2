#include "object_plot.h"

#include <string>
#include <string_view>

#include "common/number_format.h"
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

void write_labels(ScriptOutput& out, const ObjectPointList& list, const PlotOptions& options) {
  // Every label ends in the same offset, so its text is made once.
  std::string offset_text;
  {
    ScriptOutput offset(offset_text);
    offset << " offset " << GeneralNumber{options.label_offset_x} << ", " << GeneralNumber{options.label_offset_y};
    offset.flush();
  }
  NameCursor names{as_text(list.names)};
  std::uint64_t label_number = 1;
  for (const ObjectPoint& point : list.points) {
    const std::string_view name = names.take();
    out << "set label " << label_number++ << " '";
    write_quoted_content(out, name);
    out << "' at " << FormattedNumber{fixed_9_3, point.x} << ", " << FormattedNumber{fixed_9_3, point.y};
    // A class without a symbol gets no "point pt" at all: gnuplot cannot read one without a
    // number.
    const std::string_view symbol = class_symbol(point.point_class);
    if (!symbol.empty()) out << " point pt " << symbol;
    out << offset_text;
    write_plain_text_marker(out, name);
    out << '\n';
  }
}

}  // namespace

void write_object_plot(ScriptOutput& out, const ObjectPointList& list, const PlotOptions& options) {
  write_labels(out, list, options);
  out << "plot '-' with points pt -1, \\\n"
         "'-' with vectors arrowstyle 1, \\\n"
         "'-' with vectors arrowstyle 2\n";
  for (const ObjectPoint& point : list.points)
    out << FormattedNumber{fixed_9_3, point.x} << ' ' << FormattedNumber{fixed_9_3, point.y} << '\n';
  out << "e\n";
  if (list.corrections.empty()) return;

  const double scale = options.vector_scale;
  const CorrectionVector* vector = list.corrections.data();
  for (const ObjectPoint& point : list.points) {
    if (point.point_class != kVectorClass) continue;
    out << FormattedNumber{fixed_9_3, point.x} << ' ' << FormattedNumber{fixed_9_3, point.y} << ' '
        << FormattedNumber{fixed_9_3, vector->u * scale} << ' ' << FormattedNumber{fixed_9_3, vector->v * scale}
        << '\n';
    ++vector;
  }
  out << "e\n";
  vector = list.corrections.data();
  for (const ObjectPoint& point : list.points) {
    if (point.point_class != kVectorClass) continue;
    out << FormattedNumber{fixed_9_3, point.x} << ' ' << FormattedNumber{fixed_9_3, point.y} << ' '
        << FormattedNumber{fixed_9_3, 0.0} << ' ' << FormattedNumber{fixed_9_3, vector->w * scale} << '\n';
    ++vector;
  }
  out << "e\n";
}

void write_object_script(ScriptOutput& out, const ToolProfile& profile, const PlotOptions& options,
                         std::string_view base_name, const ObjectPointList& list) {
  const ObjectRanges ranges = compute_object_ranges(list.points);
  write_script_header(out, profile, options, base_name, ranges.x, ranges.y);
  write_object_plot(out, list, options);
}

}  // namespace plots
