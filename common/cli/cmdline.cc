#include "cmdline.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <span>
#include <string>

#include "common/cli/diagnostics.h"
#include "common/text/number_parsing.h"
#include "common/text/white_space.h"

namespace plots {
namespace {

bool has_line_break(std::string_view text) {
  return text.find_first_of("\n\r") != std::string_view::npos;
}

// The largest double that does not round to infinity when narrowed to a float.
constexpr double kFloatOverflowThreshold = 0x1.ffffffp127;

struct ArgumentWalk {
  int argc;
  const char* const* argv;
  const ToolProfile& profile;
  int index = 1;

  // The values of an option follow it; each is taken whatever it looks like.
  void require_values(std::string_view option, int count) {
    if (argc - 1 - index < count) fail_with(profile, messages::kMissingValue, option);
  }
  std::string_view next_value() { return argv[++index]; }

  double real_value(std::string_view text) {
    const double value = convert_option_value(text);
    if (!std::isfinite(value)) fail_with(profile, messages::kIllegalArgument, text);
    return value;
  }

  // A picture's width or height: positive and finite.
  double size_value(std::string_view text) {
    const double value = real_value(text);
    if (!(value > 0)) fail_with(profile, messages::kIllegalArgument, text);
    return value;
  }

  // The values of -worst, -grid, -threshold, -window and -around are read whole: a text that
  // is not exactly one finite number (" 5", "5mm", "") is refused rather than read in part.
  double exact_value(std::string_view text) {
    double value = 0;
    const NumberParse parsed = parse_real(text, value);
    if (parsed.status != NumberStatus::ok || parsed.length != text.size() || !std::isfinite(value))
      fail_with(profile, messages::kIllegalArgument, text);
    return value;
  }

  double positive_value(std::string_view text) {
    const double value = exact_value(text);
    if (!(value > 0)) fail_with(profile, messages::kIllegalArgument, text);
    return value;
  }

  float single_value(std::string_view text) {
    const double value = real_value(text);
    if (std::fabs(value) >= kFloatOverflowThreshold) fail_with(profile, messages::kIllegalArgument, text);
    return static_cast<float>(value);
  }
};

}  // namespace

std::string_view unit_text(CoordinateUnit unit) {
  switch (unit) {
    case CoordinateUnit::px: return "px";
    case CoordinateUnit::mm: return "mm";
    case CoordinateUnit::um: break;
  }
  return "um";
}

double convert_option_value(std::string_view text) {
  const std::size_t start = text.find_first_not_of(kWhiteSpaceCharacters);
  if (start == std::string_view::npos) return 0.0;
  double value = 0.0;
  const NumberParse parsed = parse_real(text.substr(start), value);
  if (parsed.status == NumberStatus::out_of_range) return text[start] == '-' ? -HUGE_VAL : HUGE_VAL;
  return parsed.status == NumberStatus::ok ? value : 0.0;
}

namespace {

// What the walk knows besides the options: the input seen, and the texts of the size given,
// for its diagnostic.
struct ParseState {
  PlotOptions options;
  bool have_input = false;
  std::string_view size_texts[2];
  // -overview, and the options given that override what it stands for.
  bool overview = false;
  bool grid_given = false;
  bool worst_given = false;
  bool scale_given = false;
  std::string_view term_text;  // -term's value as given, empty when there is none
};

// -point's picture is of one point in every image: an option that draws the images one by one,
// or an overview, after it is refused.
void refuse_beside_point(ArgumentWalk& walk, const ParseState& state, std::string_view option) {
  if (!state.options.point_name.empty()) fail_with(walk.profile, messages::kIllegalOption, option);
}

// What -overview stands for, where the line gives nothing of its own in its place.
void apply_overview(ParseState& state) {
  if (!state.overview) return;
  PlotOptions& options = state.options;
  options.density = true;
  options.legend = true;
  if (!state.grid_given) options.grid_columns = kOverviewGridColumns;
  if (!state.worst_given) options.worst = kOverviewWorst;
  if (!state.scale_given) options.automatic_scale = true;
}

// Hover texts are svg's alone: -hover draws on svg unless -term names another terminal, which
// it refuses. Its layers are switched from the key, so the key is on.
void apply_hover(ParseState& state, const ToolProfile& profile) {
  if (!state.options.hover) return;
  if (!state.term_text.empty() && state.options.terminal != TerminalKind::svg)
    fail_with(profile, messages::kIllegalArgument, state.term_text);
  state.options.terminal = TerminalKind::svg;
  state.options.legend = true;
}

using OptionValues = std::span<const std::string_view>;

// What a value of an option that takes a word may be, and the programs that take it.
enum class ValueKind {
  number,
  word,  // one of the option's words
  file,  // a file's name
  name,  // a point's name
};

// One option: its name, the values it takes (their count and what they are), the programs that
// take it, and how it stores and checks them (applied with the values that follow it, each
// taken whatever it looks like). An option of words lists them, for those who list options.
struct OptionRow {
  std::string_view name;
  int values;
  unsigned programs;  // ProgramOptions bits
  void (*apply)(ArgumentWalk& walk, ParseState& state, OptionValues values);
  ValueKind first_value = ValueKind::number;
  std::vector<std::string_view> (*words)(unsigned programs) = nullptr;
};

// The most vectors -worst flags: more than any list holds.
constexpr double kMostFlagged = 1e15;

template <typename Value>
struct NamedValue {
  std::string_view word;
  Value value;
};

constexpr NamedValue<LabelMode> kLabelModes[] = {
    {"all", LabelMode::all}, {"none", LabelMode::none}, {"auto", LabelMode::automatic}};
constexpr NamedValue<FrameMode> kFrameModes[] = {
    {"last", FrameMode::last}, {"all", FrameMode::all}, {"data", FrameMode::data}};
constexpr NamedValue<bool> kOrders[] = {{"file", false}, {"rms", true}};
constexpr NamedValue<CoordinateOrigin> kOrigins[] = {{"centre", CoordinateOrigin::centre},
                                                     {"corner", CoordinateOrigin::corner}};
constexpr NamedValue<CoordinateUnit> kUnits[] = {
    {"um", CoordinateUnit::um}, {"px", CoordinateUnit::px}, {"mm", CoordinateUnit::mm}};

template <typename Value, std::size_t count>
std::optional<Value> value_named(const NamedValue<Value> (&table)[count], std::string_view word) {
  for (const NamedValue<Value>& named : table)
    if (named.word == word) return named.value;
  return std::nullopt;
}

template <typename Value, std::size_t count>
std::vector<std::string_view> words_of(const NamedValue<Value> (&table)[count]) {
  std::vector<std::string_view> words;
  for (const NamedValue<Value>& named : table) words.push_back(named.word);
  return words;
}

// The most columns -grid takes: finer cells hold too few points to mean anything.
constexpr double kMostGridColumns = 200;

constexpr unsigned kBoth = kObjplotOptions | kImgplotOptions;

constexpr OptionRow kOptions[] = {
    {"-help", 0, kBoth, [](ArgumentWalk& walk, ParseState&, OptionValues) { fail_usage(walk.profile, 0); }},
    {"-offset", 2, kBoth,
     [](ArgumentWalk& walk, ParseState& state, OptionValues values) {
       state.options.label_offset_x = walk.single_value(values[0]);
       state.options.label_offset_y = walk.single_value(values[1]);
     }},
    {"-pointsize", 1, kBoth,
     [](ArgumentWalk& walk, ParseState& state, OptionValues values) {
       state.options.point_size = walk.single_value(values[0]);
       // gnuplot takes minutes or more to draw symbols larger than the picture many times over.
       if (state.options.point_size > kLargestPointSize) fail_with(walk.profile, messages::kIllegalArgument, values[0]);
     }},
    {"-vscale", 1, kBoth,
     [](ArgumentWalk& walk, ParseState& state, OptionValues values) {
       state.options.vector_scale = walk.real_value(values[0]);
       state.options.automatic_scale = false;  // the later of the two wins
       state.scale_given = true;
     }},
    {"-autoscale", 0, kBoth,
     [](ArgumentWalk&, ParseState& state, OptionValues) {
       state.options.automatic_scale = true;
       state.scale_given = true;
     }},
    {"-legend", 0, kBoth, [](ArgumentWalk&, ParseState& state, OptionValues) { state.options.legend = true; }},
    {"-stats", 0, kBoth, [](ArgumentWalk&, ParseState& state, OptionValues) { state.options.statistics = true; }},
    {"-term", 1, kBoth,
     [](ArgumentWalk& walk, ParseState& state, OptionValues values) {
       const std::optional<TerminalKind> kind = terminal_named(values[0]);
       if (!kind) fail_with(walk.profile, messages::kIllegalArgument, values[0]);
       state.options.terminal = *kind;
       state.term_text = values[0];
     },
     ValueKind::word, [](unsigned) { return terminal_names(); }},
    {"-size", 2, kBoth,
     [](ArgumentWalk& walk, ParseState& state, OptionValues values) {
       state.options.size = PictureSize{walk.size_value(values[0]), walk.size_value(values[1])};
       state.size_texts[0] = values[0];
       state.size_texts[1] = values[1];
     }},
    {"-output", 1, kBoth,
     [](ArgumentWalk& walk, ParseState& state, OptionValues values) {
       if (values[0].empty()) fail_with(walk.profile, messages::kIllegalArgument, values[0]);
       state.options.output_name = values[0];
     },
     ValueKind::file},
    {"-perimage", 0, kImgplotOptions,
     [](ArgumentWalk& walk, ParseState& state, OptionValues) {
       refuse_beside_point(walk, state, "-perimage");
       state.options.per_image = true;
     }},
    {"-labels", 1, kObjplotOptions,
     [](ArgumentWalk& walk, ParseState& state, OptionValues values) {
       const std::optional<LabelMode> mode = value_named(kLabelModes, values[0]);
       if (!mode) fail_with(walk.profile, messages::kIllegalArgument, values[0]);
       state.options.labels = *mode;
     },
     ValueKind::word, [](unsigned) { return words_of(kLabelModes); }},
    {"-worst", 1, kBoth,
     [](ArgumentWalk& walk, ParseState& state, OptionValues values) {
       const double count = walk.positive_value(values[0]);
       if (count < 1 || count != std::floor(count)) fail_with(walk.profile, messages::kIllegalArgument, values[0]);
       state.options.worst = static_cast<std::size_t>(std::min(count, kMostFlagged));
       state.worst_given = true;
     }},
    {"-threshold", 1, kBoth,
     [](ArgumentWalk& walk, ParseState& state, OptionValues values) {
       state.options.threshold = walk.positive_value(values[0]);
     }},
    {"-color", 1, kBoth,
     [](ArgumentWalk& walk, ParseState& state, OptionValues values) {
       if (values[0] == "length") {
         state.options.color = ColorMode::length;
       } else if (values[0] == "direction") {
         state.options.color = ColorMode::direction;
       } else if (values[0] == "image") {
         // Only imgplot's points belong to images.
         if ((walk.profile.option_set & kImgplotOptions) == 0)
           fail_with(walk.profile, messages::kIllegalOption, "-color image");
         state.options.color = ColorMode::image;
       } else {
         fail_with(walk.profile, messages::kIllegalArgument, values[0]);
       }
     },
     ValueKind::word,
     [](unsigned programs) {
       return (programs & kImgplotOptions) != 0 ? std::vector<std::string_view>{"length", "image", "direction"}
                                                : std::vector<std::string_view>{"length", "direction"};
     }},
    {"-grid", 1, kBoth,
     [](ArgumentWalk& walk, ParseState& state, OptionValues values) {
       const double columns = walk.positive_value(values[0]);
       if (columns < 1 || columns > kMostGridColumns || columns != std::floor(columns))
         fail_with(walk.profile, messages::kIllegalArgument, values[0]);
       state.options.grid_columns = static_cast<std::size_t>(columns);
       state.grid_given = true;
     }},
    {"-density", 0, kBoth, [](ArgumentWalk&, ParseState& state, OptionValues) { state.options.density = true; }},
    {"-overview", 0, kBoth,
     [](ArgumentWalk& walk, ParseState& state, OptionValues) {
       refuse_beside_point(walk, state, "-overview");
       state.overview = true;
     }},
    {"-hover", 0, kBoth,
     [](ArgumentWalk& walk, ParseState& state, OptionValues) {
       refuse_beside_point(walk, state, "-hover");
       state.options.hover = true;
     }},
    {"-quiet", 0, kBoth, [](ArgumentWalk&, ParseState& state, OptionValues) { state.options.quiet = true; }},
    {"-point", 1, kImgplotOptions,
     [](ArgumentWalk& walk, ParseState& state, OptionValues values) {
       // An empty name would read as no -point at all.
       if (values[0].empty()) fail_with(walk.profile, messages::kIllegalArgument, values[0]);
       // One point's picture has no images of its own to draw, nor an overview.
       if (state.options.per_image || state.options.sheet || state.overview || state.options.hover)
         fail_with(walk.profile, messages::kIllegalOption, "-point");
       state.options.point_name = values[0];
     },
     ValueKind::name},
    {"-order", 1, kImgplotOptions,
     [](ArgumentWalk& walk, ParseState& state, OptionValues values) {
       const std::optional<bool> by_rms = value_named(kOrders, values[0]);
       if (!by_rms) fail_with(walk.profile, messages::kIllegalArgument, values[0]);
       state.options.order_by_rms = *by_rms;
     },
     ValueKind::word, [](unsigned) { return words_of(kOrders); }},
    {"-ydown", 0, kImgplotOptions, [](ArgumentWalk&, ParseState& state, OptionValues) { state.options.y_down = true; }},
    {"-fit", 0, kImgplotOptions, [](ArgumentWalk&, ParseState& state, OptionValues) { state.options.fit = true; }},
    {"-origin", 1, kImgplotOptions,
     [](ArgumentWalk& walk, ParseState& state, OptionValues values) {
       const std::optional<CoordinateOrigin> origin = value_named(kOrigins, values[0]);
       if (!origin) fail_with(walk.profile, messages::kIllegalArgument, values[0]);
       state.options.origin = *origin;
     },
     ValueKind::word, [](unsigned) { return words_of(kOrigins); }},
    {"-frame", 1, kImgplotOptions,
     [](ArgumentWalk& walk, ParseState& state, OptionValues values) {
       const std::optional<FrameMode> mode = value_named(kFrameModes, values[0]);
       if (!mode) fail_with(walk.profile, messages::kIllegalArgument, values[0]);
       state.options.frame = *mode;
       state.options.frame_given = true;
     },
     ValueKind::word, [](unsigned) { return words_of(kFrameModes); }},
    {"-sheet", 0, kImgplotOptions,
     [](ArgumentWalk& walk, ParseState& state, OptionValues) {
       refuse_beside_point(walk, state, "-sheet");
       state.options.sheet = true;
     }},
    {"-summary", 0, kBoth, [](ArgumentWalk&, ParseState& state, OptionValues) { state.options.summary = true; }},
    {"-unit", 1, kImgplotOptions,
     [](ArgumentWalk& walk, ParseState& state, OptionValues values) {
       const std::optional<CoordinateUnit> unit = value_named(kUnits, values[0]);
       if (!unit) fail_with(walk.profile, messages::kIllegalArgument, values[0]);
       state.options.unit = *unit;
     },
     ValueKind::word, [](unsigned) { return words_of(kUnits); }},
    {"-window", 4, kBoth,
     [](ArgumentWalk& walk, ParseState& state, OptionValues values) {
       double corner[4];
       for (std::size_t at = 0; at < 4; ++at) corner[at] = walk.exact_value(values[at]);
       // A window without width or height shows nothing.
       if (corner[0] == corner[2]) fail_with(walk.profile, messages::kIllegalArgument, values[2]);
       if (corner[1] == corner[3]) fail_with(walk.profile, messages::kIllegalArgument, values[3]);
       // Nor does one wider or higher than a double holds: gnuplot finds no axis for it.
       if (!std::isfinite(corner[2] - corner[0])) fail_with(walk.profile, messages::kIllegalArgument, values[2]);
       if (!std::isfinite(corner[3] - corner[1])) fail_with(walk.profile, messages::kIllegalArgument, values[3]);
       state.options.window = PlotWindow{std::min(corner[0], corner[2]), std::min(corner[1], corner[3]),
                                         std::max(corner[0], corner[2]), std::max(corner[1], corner[3])};
       state.options.around_name = {};  // the later of the two wins
     }},
    {"-around", 2, kObjplotOptions,
     [](ArgumentWalk& walk, ParseState& state, OptionValues values) {
       // An empty name would read as no -around at all.
       if (values[0].empty()) fail_with(walk.profile, messages::kIllegalArgument, values[0]);
       state.options.around_name = values[0];
       state.options.around_radius = walk.positive_value(values[1]);
       // The window is twice the radius wide, and must be finite.
       if (!std::isfinite(2 * state.options.around_radius))
         fail_with(walk.profile, messages::kIllegalArgument, values[1]);
       state.options.window.reset();
     },
     ValueKind::name},
    {"-strict", 0, kBoth, [](ArgumentWalk&, ParseState& state, OptionValues) { state.options.strict = true; }},
    {"-version", 0, kBoth, [](ArgumentWalk& walk, ParseState&, OptionValues) { print_version(walk.profile); }},
};

constexpr int kMostValues = 4;

}  // namespace

std::vector<OptionDescription> describe_options(const ToolProfile& profile) {
  std::vector<OptionDescription> options;
  for (const OptionRow& row : kOptions) {
    if ((row.programs & profile.option_set) == 0) continue;
    OptionDescription option{row.name, row.values, {}, row.first_value == ValueKind::file};
    if (row.words != nullptr) option.words = row.words(profile.option_set);
    options.push_back(std::move(option));
  }
  return options;
}

PlotOptions parse_command_line(int argc, const char* const* argv, const ToolProfile& profile) {
  if (argc == 1) fail_usage(profile, 1);

  ParseState state;
  state.options.point_size = profile.default_point_size;
  ArgumentWalk walk{argc, argv, profile};
  bool options_ended = false;
  for (; walk.index < argc; ++walk.index) {
    const std::string_view argument = argv[walk.index];
    // "--" ends the options, so that an input whose name begins with "-" can be named.
    if (argument == "--" && !options_ended) {
      options_ended = true;
      continue;
    }
    if (options_ended || !argument.starts_with('-')) {
      if (state.have_input) fail_with(profile, messages::kTooManyArguments, argument);
      state.options.input_name = argument;
      state.have_input = true;
      continue;
    }
    // "--help" and "--version" are the words users try first.
    const std::string_view name = argument == "--help" || argument == "--version" ? argument.substr(1) : argument;
    const OptionRow* option = nullptr;
    for (const OptionRow& row : kOptions)
      if (row.name == name && (row.programs & profile.option_set) != 0) option = &row;
    if (option == nullptr) fail_with(profile, messages::kIllegalOption, argument);
    walk.require_values(argument, option->values);
    std::string_view values[kMostValues];
    for (int value = 0; value < option->values; ++value) values[value] = walk.next_value();
    option->apply(walk, state, OptionValues(values, static_cast<std::size_t>(option->values)));
  }

  apply_overview(state);
  apply_hover(state, profile);
  const PlotOptions& options = state.options;
  if (!state.have_input) fail_with(profile, messages::kMissingArgument, profile.input_placeholder);
  // A line break in the name would split the output line of the script in two.
  if (has_line_break(options.input_name))
    fail_with(profile, messages::kUnsupportedFileNameCharacter, options.input_name);
  // gnuplot opens a picture name that begins with "|" as a pipe to a command.
  if (has_line_break(options.output_name) || options.output_name.starts_with('|'))
    fail_with(profile, messages::kUnsupportedFileNameCharacter, options.output_name);
  // Only sizes that gnuplot draws as asked: beyond them it quietly draws another size, or
  // none. A size in pixels is a whole number of them.
  if (options.size) {
    const TerminalInfo& terminal = terminal_info(options.terminal);
    const bool pixels = terminal.size_in_pixels;
    const double sides[] = {options.size->width, options.size->height};
    for (int side = 0; side < 2; ++side) {
      const double value = pixels ? std::round(sides[side]) : sides[side];
      if (!(value >= terminal.smallest_side && value <= (pixels ? kLargestPixels : kLargestInches)))
        fail_with(profile, messages::kIllegalArgument, state.size_texts[side]);
    }
  }
  return state.options;
}

}  // namespace plots
