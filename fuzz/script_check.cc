#include "script_check.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "common/gnuplot/gnuplot_text.h"
#include "common/plan/picture_names.h"
#include "common/reading/packed_names.h"
#include "common/text/number_parsing.h"
#include "common/text/utf8.h"
#include "common/text/white_space.h"
#include "fuzz/fuzz_input.h"
#include "imgplot/residual_plot.h"
#include "objplot/object_plot.h"

namespace plots::fuzzing {
namespace {

constexpr std::string_view kQuoteEscape = R"('."'".')";

// Reads one line of a script from left to right.
struct LineReader {
  std::string_view rest;
  bool ok = true;

  bool literal(std::string_view text) {
    if (ok && rest.starts_with(text)) {
      rest.remove_prefix(text.size());
      return true;
    }
    return ok = false;
  }

  bool optional_literal(std::string_view text) {
    if (!ok || !rest.starts_with(text)) return false;
    rest.remove_prefix(text.size());
    return true;
  }

  // A single-quoted string; returns its text with every escaped quote undone. A bare quote
  // inside it would end the string, so the text reaching the next quote is the whole name.
  std::string quoted() {
    std::string text;
    if (!literal("'")) return text;
    for (;;) {
      const std::size_t quote = rest.find('\'');
      if (quote == std::string_view::npos) {
        ok = false;
        return text;
      }
      text.append(rest.substr(0, quote));
      rest.remove_prefix(quote);
      if (!rest.starts_with(kQuoteEscape)) break;
      text.push_back('\'');
      rest.remove_prefix(kQuoteEscape.size());
    }
    rest.remove_prefix(1);
    return text;
  }

  // A number through fixed_9_3: spaces, then [-]digits.ddd (or an infinity, where allowed),
  // nine characters at least and padded only up to nine.
  double fixed(bool may_be_infinite = false) {
    std::size_t spaces = 0;
    while (spaces < rest.size() && rest[spaces] == ' ') ++spaces;
    const std::string_view body = rest.substr(spaces, rest.substr(spaces).find_first_of(" ,"));
    double value = 0;
    bool shaped = false;
    if (may_be_infinite && (body == "inf" || body == "-inf")) {
      value = body == "inf" ? HUGE_VAL : -HUGE_VAL;
      shaped = true;
    } else {
      const std::size_t point = body.find('.');
      const std::size_t digits_start = body.starts_with('-') ? 1 : 0;
      shaped = point != std::string_view::npos && point > digits_start && body.size() == point + 4 &&
               body.find_first_not_of("0123456789.", digits_start) == std::string_view::npos &&
               parse_real(body, value).length == body.size();
    }
    const std::size_t width = spaces + body.size();
    if (!shaped || width < 9 || (spaces > 0 && width != 9)) ok = false;
    rest.remove_prefix(width);
    return value;
  }

  // A finite number in general notation, up to the next delimiter.
  double general(std::string_view delimiters) {
    const std::string_view token = rest.substr(0, rest.find_first_of(delimiters));
    double value = 0;
    const NumberParse parsed = parse_real(token, value);
    if (token.empty() || parsed.status != NumberStatus::ok || parsed.length != token.size() || !std::isfinite(value))
      ok = false;
    rest.remove_prefix(token.size());
    return value;
  }

  bool at_end() const { return ok && rest.empty(); }
};

// Splits the script into lines; every line must end with a line feed.
// The bytes of the binary image a plot source reads ("'-' binary array=(W,H) ..."): three a
// cell; 0 for any other source.
std::size_t binary_image_bytes(std::string_view source) {
  constexpr std::string_view kStart = "'-' binary array=(";
  const std::size_t start = source.find(kStart);
  if (start == std::string_view::npos) return 0;
  std::size_t columns = 0;
  std::size_t rows = 0;
  const char* at = source.data() + start + kStart.size();
  const char* end = source.data() + source.size();
  const auto columns_read = std::from_chars(at, end, columns);
  if (columns_read.ec != std::errc{} || columns_read.ptr == end || *columns_read.ptr != ',') return 0;
  if (std::from_chars(columns_read.ptr + 1, end, rows).ec != std::errc{}) return 0;
  return 3 * columns * rows;
}

// The script's lines; the binary images the plot commands read, which follow them, are left
// out (the bytes of each must be there, whatever they are).
bool split_lines(std::string_view script, std::vector<std::string_view>& lines, std::string& error) {
  bool in_plot = false;
  std::size_t image_bytes = 0;  // of the plot command being read
  while (!script.empty()) {
    const std::size_t end = script.find('\n');
    if (end == std::string_view::npos) {
      error = "the last line has no line end";
      return false;
    }
    const std::string_view line = script.substr(0, end);
    lines.push_back(line);
    script.remove_prefix(end + 1);
    if (line.starts_with("plot ")) in_plot = true;
    if (!in_plot) continue;
    image_bytes += binary_image_bytes(line);
    if (line.ends_with(", \\")) continue;
    in_plot = false;
    if (image_bytes > script.size()) {
      error = "a binary image cut short";
      return false;
    }
    script.remove_prefix(image_bytes);
    image_bytes = 0;
  }
  return true;
}

struct ScriptCursor {
  std::vector<std::string_view> lines;
  std::size_t next = 0;
  std::string error;

  bool fail(std::string what) {
    if (error.empty()) {
      error = std::move(what) + " at line " + std::to_string(next + 1);
      if (next < lines.size()) error += ": " + std::string(lines[next].substr(0, 200));
    }
    return false;
  }
  bool has_line() { return next < lines.size() || fail("the script ends early"); }
  LineReader line() { return LineReader{next < lines.size() ? lines[next] : std::string_view{}}; }
  bool exact(std::string_view text) {
    if (!has_line()) return false;
    if (lines[next] != text) return fail("expected \"" + std::string(text) + "\"");
    ++next;
    return true;
  }
  bool accept(const LineReader& reader, const char* what) {
    if (!reader.at_end()) return fail(std::string("malformed ") + what);
    ++next;
    return true;
  }
};

// The tic lines a picture with a panel or a sheet may have after its range lines: a step
// above zero for each axis, x first.
bool check_tic_lines(ScriptCursor& cursor) {
  for (const std::string_view prefix : {std::string_view("set xtics "), std::string_view("set ytics ")}) {
    if (!cursor.has_line() || !cursor.line().rest.starts_with(prefix)) continue;
    LineReader tics = cursor.line();
    tics.literal(prefix);
    if (const double step = tics.general(""); tics.ok && !(step > 0)) return cursor.fail("a tic step of no length");
    if (!cursor.accept(tics, "tic line")) return false;
  }
  return true;
}

bool check_range_line(ScriptCursor& cursor, std::string_view prefix) {
  if (!cursor.has_line()) return false;
  LineReader line = cursor.line();
  line.literal(prefix);
  const double low = line.general(":");
  line.literal(":");
  const double high = line.general("]");
  line.literal("]");
  if (line.ok && low == high) return cursor.fail("a range of no width");
  return cursor.accept(line, "range line");
}

// The terminal line: the profile's png line or the plain eps line without a size (and no
// canvas fitted to an image's shape), else the terminal's own with a size of two positive
// numbers (in inches where the terminal counts them).
bool check_terminal_line(ScriptCursor& cursor, const ToolProfile& profile, const PlotOptions& options) {
  const bool sized = options.size || options.per_image || options.sheet || options.frame_given;
  if (!sized && options.terminal == TerminalKind::png) return cursor.exact(profile.png_terminal_line);
  // postscript draws in colour where a picture has colours to show.
  const bool color = options.color != ColorMode::none || options.flags_points();
  if (!sized && options.terminal == TerminalKind::eps)
    return cursor.exact(color ? "set term postscript eps color" : "set term postscript eps");
  if (!cursor.has_line()) return false;
  const TerminalInfo& terminal = terminal_info(options.terminal);
  const std::string_view unit = terminal.size_in_pixels ? "" : "in";
  LineReader line = cursor.line();
  line.literal(std::string(terminal.set_term) + " size ");
  const double width = line.general(unit.empty() ? "," : "i");
  line.literal(std::string(unit) + ", ");
  const double height = line.general(unit.empty() ? "" : "i");
  line.literal(unit);
  if (options.terminal == TerminalKind::eps && color) line.literal(" color");
  if (line.ok && !(width > 0 && height > 0)) return cursor.fail("a picture of no size");
  return cursor.accept(line, "terminal line");
}

// Text as the terminal draws it, and for svg a check of its own that it is XML text: UTF-8
// decoded here byte by byte, no control byte, no "]]>".
std::string drawn(std::string_view text, TerminalKind terminal) {
  std::string pieces;
  for_each_drawable_piece(text, terminal, [&](std::string_view piece) { pieces.append(piece); });
  return pieces;
}

bool fit_for_svg(std::string_view text) {
  if (text.find("]]>") != std::string_view::npos) return false;
  for (std::size_t at = 0; at < text.size();) {
    const auto first = static_cast<unsigned char>(text[at]);
    if (first < 0x20 || first == 0x7f) return false;
    std::size_t length = first < 0x80 ? 1 : first >> 5 == 6 ? 2 : first >> 4 == 14 ? 3 : first >> 3 == 30 ? 4 : 0;
    if (length == 0 || at + length > text.size()) return false;
    std::uint32_t code = length == 1 ? first : first & (0x7f >> length);
    for (std::size_t i = 1; i < length; ++i) {
      const auto next = static_cast<unsigned char>(text[at + i]);
      if ((next & 0xC0) != 0x80) return false;
      code = code << 6 | (next & 0x3F);
    }
    const std::uint32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < smallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
    at += length;
  }
  return true;
}

bool check_title_line(ScriptCursor& cursor, const ToolProfile& profile, const PlotOptions& options,
                      std::string_view image_name) {
  if (!cursor.has_line()) return false;
  LineReader title = cursor.line();
  title.literal("set title ");
  std::string expected(profile.title_start);
  expected += drawn(options.input_name, options.terminal);
  if (!image_name.empty()) expected.append(" - ").append(drawn(image_name, options.terminal));
  const std::string title_text = title.quoted();
  if (title.ok && title_text != expected) return cursor.fail("the title came back as " + title_text);
  if (options.terminal == TerminalKind::svg && !fit_for_svg(title_text)) return cursor.fail("a title svg cannot hold");
  const bool plain =
      needs_plain_text(options.input_name, options.terminal) || needs_plain_text(image_name, options.terminal);
  if (title.optional_literal(" noenhanced") != plain)
    return cursor.fail("noenhanced where it does not belong, or missing");
  return cursor.accept(title, "title line");
}

bool check_output_line(ScriptCursor& cursor, std::string_view expected_picture) {
  if (!cursor.has_line()) return false;
  LineReader output = cursor.line();
  output.literal("set output ");
  const std::string picture = output.quoted();
  if (output.ok && picture != expected_picture) return cursor.fail("the picture name came back as " + picture);
  if (output.ok && (picture.starts_with('|') || picture.empty()))
    return cursor.fail("a picture name that gnuplot opens as a pipe, or none");
  return cursor.accept(output, "output line");
}

bool check_header(ScriptCursor& cursor, const ToolProfile& profile, const PlotOptions& options,
                  std::string_view picture, std::string_view image_name = {}) {
  if (!check_terminal_line(cursor, profile, options)) return false;
  // Where the titles of images hold a brace, the terminal's texts are plain.
  if (cursor.has_line() && cursor.lines[cursor.next] == "set termoption noenhanced") ++cursor.next;
  if (!check_output_line(cursor, picture) || !cursor.has_line()) return false;
  LineReader point_size = cursor.line();
  point_size.literal("set pointsize ");
  point_size.general("");
  if (!cursor.accept(point_size, "point size line") || !check_title_line(cursor, profile, options, image_name))
    return false;
  if (!cursor.exact(profile.x_label_line) || !cursor.exact(profile.y_label_line)) return false;
  for (const std::string_view fixed_line : {"set format x '%.0f'", "set format y '%.0f'", "set key off", "set grid",
                                            "set datafile missing '?'", "set style line 1 lt 1 lw 1"})
    if (!cursor.exact(fixed_line)) return false;
  for (const std::string_view style : profile.arrow_style_lines)
    if (!cursor.exact(style)) return false;
  // The styles of the marks some pictures draw: flagged vectors and their names' boxes, vectors
  // coloured by length, the reference vector; each where asked for, in this order.
  const std::string head(profile.arrow_head);
  const std::string flag_arrow = "set style arrow 3 " + head + " lw 3 lc rgb '#D55E00'";
  const std::string flag_box = "set style textbox 2 opaque border lc rgb '#D55E00' margins 1, 1";
  const std::string colored = "set style arrow 4 " + head + " lw 1 lc palette";
  const std::string reference = "set style arrow 5 " + head + " lw 2 lc rgb 'black'";
  if (cursor.has_line() && cursor.lines[cursor.next] == flag_arrow) {
    if (!options.flags_points()) return cursor.fail("flag styles without flags");
    ++cursor.next;
    if (!cursor.exact(flag_box)) return false;
  }
  if (cursor.has_line() && cursor.lines[cursor.next] == colored) {
    if (options.color == ColorMode::none) return cursor.fail("a palette style without -color");
    ++cursor.next;
  }
  if (cursor.has_line() && cursor.lines[cursor.next] == reference) {
    if (!options.legend) return cursor.fail("a reference style without -legend");
    ++cursor.next;
  }
  if (!cursor.exact("set size ratio -1") || !check_range_line(cursor, "set xr [") ||
      !check_range_line(cursor, "set yr [") || !check_tic_lines(cursor))
    return false;
  if (!options.automatic_scale) return true;
  if (!cursor.has_line()) return false;
  LineReader scale = cursor.line();
  scale.literal("# vector scale: ");
  if (const double value = scale.general(""); scale.ok && !(value > 0))
    return cursor.fail("a vector scale that is no positive number");
  return cursor.accept(scale, "vector scale comment");
}

// A place on the picture in screen coordinates, each within it.
bool screen_place(LineReader& line) {
  line.literal("screen ");
  const double x = line.general(",");
  line.literal(", screen ");
  const double y = line.general(" ");
  if (line.ok && !(x >= 0 && x <= 1 && y >= 0 && y <= 1)) line.ok = false;
  return line.ok;
}

// The panel right of the graph: its margin, the key with the reference vector and its label
// where there is one, and the colour box where there is one; all placed on the picture.
bool check_side_panel(ScriptCursor& cursor, const PlotOptions& options) {
  if (!options.legend && options.color == ColorMode::none) return true;
  if (!cursor.has_line()) return false;
  // Colours alone give a panel only where there is a colour box (objplot: with corrections);
  // a picture too small for one has none, its key inside the graph.
  // The graph's four edges fixed at screen places, where the panel was laid out around them.
  const bool fixed = cursor.line().rest.starts_with("set lmargin at screen ");
  const bool panel =
      fixed || cursor.line().rest.starts_with("set rmargin ") || cursor.line().rest.starts_with("set bmargin ");
  if (!options.legend && !panel && !cursor.line().rest.starts_with("set palette ")) return true;
  bool below = false;
  if (fixed) {
    double edges[4] = {};
    int at = 0;
    for (const std::string_view edge :
         {"set lmargin at screen ", "set rmargin at screen ", "set bmargin at screen ", "set tmargin at screen "}) {
      if (!cursor.has_line()) return false;
      LineReader margin = cursor.line();
      margin.literal(edge);
      edges[at++] = margin.general("");
      if (!cursor.accept(margin, "margin line")) return false;
    }
    if (!(0 <= edges[0] && edges[0] < edges[1] && edges[1] <= 1 && 0 <= edges[2] && edges[2] < edges[3] &&
          edges[3] <= 1))
      return cursor.fail("a graph whose edges are out of order");
    // The panel's side shows in the colour box line, if there is one.
  } else if (panel) {
    // Right of the graph, characters wide; or below it, lines high.
    LineReader margin = cursor.line();
    below = margin.optional_literal("set bmargin ");
    if (!below) margin.literal("set rmargin ");
    if (const double size = margin.general(""); margin.ok && !(size >= (below ? 3.2 : 16) && size < 1000))
      return cursor.fail("a panel of an odd size");
    if (!cursor.accept(margin, "margin line")) return false;
  }
  if (options.legend && !panel && !cursor.exact("set key inside top right box opaque noenhanced")) return false;
  if (options.legend && panel) {
    if (!cursor.has_line()) return false;
    LineReader key = cursor.line();
    key.literal("set key at ");
    screen_place(key);
    key.literal(" right top box opaque noenhanced");
    if (!cursor.accept(key, "key line")) return false;
    if (cursor.has_line() && cursor.line().rest.starts_with("set arrow ")) {
      LineReader arrow = cursor.line();
      arrow.literal("set arrow from ");
      screen_place(arrow);
      arrow.literal(" rto first ");
      // Negative where the scale reverses the vectors: it is drawn reversed too.
      if (const double length = arrow.general(","); arrow.ok && !(length != 0 && std::isfinite(length)))
        return cursor.fail("a reference vector of no length");
      arrow.literal(", first 0 arrowstyle 5 front");
      if (!cursor.accept(arrow, "reference vector line") || !cursor.has_line()) return false;
      LineReader label = cursor.line();
      label.literal("set label ");
      const std::string text = label.quoted();
      if (label.ok && !(text.ends_with(" mm") || text.ends_with(" um")))
        return cursor.fail("a reference without its unit");
      label.literal(" at ");
      screen_place(label);
      label.literal(" left front noenhanced");
      if (!cursor.accept(label, "reference label line")) return false;
    }
  }
  if (options.color == ColorMode::none || !cursor.has_line() || !cursor.line().rest.starts_with("set palette "))
    return true;
  if (!cursor.exact("set palette defined (0 '#FDE725', 0.25 '#5EC962', 0.5 '#21918C', 0.75 '#3B528B', 1 '#440154')") ||
      !cursor.has_line())
    return false;
  LineReader range = cursor.line();
  range.literal("set cbrange [0:");
  if (const double high = range.general("]"); range.ok && !(high > 0)) return cursor.fail("a colour box of no range");
  range.literal("]");
  if (!cursor.accept(range, "colour range line") || !cursor.has_line()) return false;
  LineReader label = cursor.line();
  label.literal("set cblabel ");
  label.quoted();
  label.literal(" noenhanced");
  if (!cursor.accept(label, "colour label line")) return false;
  if (!panel) return true;  // the colour box where gnuplot puts it
  if (!cursor.has_line()) return false;
  LineReader box = cursor.line();
  box.literal("set colorbox ");
  if (below || (fixed && box.rest.starts_with("horizontal "))) box.literal("horizontal ");
  box.literal("user origin ");
  screen_place(box);
  box.literal(" size ");
  screen_place(box);
  return cursor.accept(box, "colour box line");
}

constexpr std::string_view kNameBoxesSource =
    "'-' using 1:2:3:4 with boxxyerror fs solid 1.0 border lc rgb '#D55E00' fc rgb 'white'";

bool is_flagged_source(std::string_view source) {
  return source == "'-' with vectors arrowstyle 3" || source == kNameBoxesSource ||
         ((source.starts_with("'-' using 1:2:3 with labels left noenhanced offset ") ||
           source.starts_with("'-' using 1:2:3 with labels right noenhanced offset ")) &&
          source.ends_with(" tc rgb '#D55E00'"));
}

// The plot command of the given sources, then (with flags) the sources of the flagged
// vectors and names that follow; with a key, each without an entry and the key's entries
// after them, each a sample and a title in quotes. Returns the flagged sources.
bool check_plot_command(ScriptCursor& cursor, const std::vector<std::string>& sources, bool key, bool flags = false,
                        std::vector<std::string>* flagged_sources = nullptr) {
  const std::string_view suffix = key ? " notitle" : "";
  std::size_t count = 0;
  for (bool more = true; more;) {
    if (!cursor.has_line()) return false;
    std::string_view line = cursor.lines[cursor.next];
    if (count == 0 && !line.starts_with("plot ")) return cursor.fail("no plot command");
    if (count == 0) line.remove_prefix(5);
    more = line.ends_with(", \\");
    if (more) line.remove_suffix(3);
    if (!line.ends_with(suffix)) return cursor.fail("a source without notitle");
    line.remove_suffix(suffix.size());
    if (count < sources.size()) {
      if (line != sources[count]) return cursor.fail("expected the source " + sources[count]);
    } else if (flags && is_flagged_source(line)) {
      if (flagged_sources != nullptr) flagged_sources->emplace_back(line);
    } else {
      return cursor.fail("a source of nothing asked for");
    }
    ++cursor.next;
    ++count;
    if (more && key && cursor.has_line() && cursor.line().rest.starts_with("keyentry ")) break;
  }
  if (count < sources.size()) return cursor.fail("the plot command ends early");
  for (bool last = !key; !last;) {
    if (!cursor.has_line()) return false;
    LineReader entry = cursor.line();
    entry.literal("keyentry with ");
    const std::size_t title = entry.rest.find(" title '");
    if (title == std::string_view::npos) return cursor.fail("a key entry without a title");
    entry.rest.remove_prefix(title + 7);
    entry.quoted();
    last = !entry.optional_literal(", \\");
    if (!cursor.accept(entry, "key entry")) return false;
  }
  return true;
}

bool near(double written, double value) {
  return written == value || std::fabs(written - value) <= 0.0005 * (1 + std::fabs(value));
}

// A data line of two coordinates and, with vector_columns, two vector components; with a
// length of 0 or more, the vector's length in a fifth column.
bool check_data_line(ScriptCursor& cursor, double x, double y, bool vector_columns, double length = -1) {
  if (!cursor.has_line()) return false;
  LineReader line = cursor.line();
  const double written_x = line.fixed();
  line.literal(" ");
  const double written_y = line.fixed();
  if (vector_columns) {
    line.literal(" ");
    line.fixed(true);
    line.literal(" ");
    line.fixed(true);
  }
  if (length >= 0) {
    line.literal(" ");
    if (const double written = line.fixed(true); line.ok && !near(written, length))
      return cursor.fail("a vector's length that is not its own");
  }
  if (line.ok && (std::fabs(written_x - x) > 0.0005 * (1 + std::fabs(x)) ||
                  std::fabs(written_y - y) > 0.0005 * (1 + std::fabs(y))))
    return cursor.fail("a data line with other coordinates than its point");
  return cursor.accept(line, "data line");
}

// The blocks of flagged vectors and names the flagged sources draw: vectors of four columns,
// names after their point's coordinates, each fit for the terminal.
bool check_flagged_blocks(ScriptCursor& cursor, const std::vector<std::string>& sources, TerminalKind terminal);

std::string finish(ScriptCursor& cursor) {
  if (cursor.error.empty() && cursor.next != cursor.lines.size()) cursor.fail("lines after the end of the plot");
  return cursor.error;
}

}  // namespace

bool same_object_lists(const ObjectPointList& a, const ObjectPointList& b) {
  if (as_text(a.names) != as_text(b.names) || a.points.size() != b.points.size() ||
      a.corrections.size() != b.corrections.size())
    return false;
  for (std::size_t i = 0; i < a.points.size(); ++i)
    if (!same_bits(a.points[i].x, b.points[i].x) || !same_bits(a.points[i].y, b.points[i].y) ||
        a.points[i].point_class != b.points[i].point_class)
      return false;
  for (std::size_t i = 0; i < a.corrections.size(); ++i)
    if (!same_bits(a.corrections[i].u, b.corrections[i].u) || !same_bits(a.corrections[i].v, b.corrections[i].v) ||
        !same_bits(a.corrections[i].w, b.corrections[i].w))
      return false;
  return true;
}

bool same_residual_files(const ResidualFile& a, const ResidualFile& b) {
  if (a.points.size() != b.points.size() || !same_bits(a.width, b.width) || !same_bits(a.height, b.height))
    return false;
  for (std::size_t i = 0; i < a.points.size(); ++i)
    if (!same_bits(a.points[i].x, b.points[i].x) || !same_bits(a.points[i].y, b.points[i].y) ||
        !same_bits(a.points[i].vx, b.points[i].vx) || !same_bits(a.points[i].vy, b.points[i].vy))
      return false;
  if (a.blocks.size() != b.blocks.size() || as_text(a.block_names) != as_text(b.block_names) ||
      a.point_names.has_value() != b.point_names.has_value())
    return false;
  if (a.point_names && as_text(*a.point_names) != as_text(*b.point_names)) return false;
  if (a.longest_names.has_value() != b.longest_names.has_value()) return false;
  if (a.longest_names) {
    const LongestNames& la = *a.longest_names;
    const LongestNames& lb = *b.longest_names;
    if (la.blocks().size() != lb.blocks().size()) return false;
    for (std::size_t i = 0; i < la.blocks().size(); ++i) {
      const LongestVector& x = la.blocks()[i].longest;
      const LongestVector& y = lb.blocks()[i].longest;
      if (x.any() != y.any() || x.index() != y.index() || la.name(la.blocks()[i]) != lb.name(lb.blocks()[i]))
        return false;
    }
  }
  for (std::size_t i = 0; i < a.blocks.size(); ++i)
    if (a.blocks[i].first_point != b.blocks[i].first_point || a.blocks[i].name_offset != b.blocks[i].name_offset ||
        !same_bits(a.blocks[i].width, b.blocks[i].width) || !same_bits(a.blocks[i].height, b.blocks[i].height))
      return false;
  return true;
}

std::string check_residual_file(const ResidualFile& file) {
  std::size_t first = 0;
  for (std::size_t i = 0; i < file.blocks.size(); ++i) {
    if (file.blocks[i].first_point < first || file.blocks[i].first_point > file.points.size())
      return "blocks out of order";
    first = file.blocks[i].first_point;
    if (block_name(file, i).empty()) return "a block without a header word";
  }
  if (!file.blocks.empty() && (!same_bits(file.width, file.blocks[file.blocks.size() - 1].width) ||
                               !same_bits(file.height, file.blocks[file.blocks.size() - 1].height)))
    return "the extent is not that of the last block";
  // Where each block's longest is named, it is the longest of the block's points kept, named.
  if (file.longest_names) {
    const LongestNames& longest = *file.longest_names;
    if (longest.blocks().size() != file.blocks.size()) return "not one longest for each block";
    for (std::size_t i = 0; i < file.blocks.size(); ++i) {
      LongestVector expected;
      for (std::size_t point = file.blocks[i].first_point; point < block_end(file, i); ++point)
        expected.consider(file.points[point].vx, file.points[point].vy, point);
      const LongestNames::Block& kept = longest.blocks()[i];
      if (expected.any() != kept.longest.any() || (expected.any() && expected.index() != kept.longest.index()))
        return "a block's longest is not that of its points";
      if (kept.longest.any() && longest.name(kept).empty()) return "a block's longest has no name";
    }
  }
  // Where names are kept, one for each point kept, none of them empty.
  if (!file.point_names) return {};
  const std::string_view names = as_text(*file.point_names);
  if (static_cast<std::size_t>(std::count(names.begin(), names.end(), '\n')) != file.points.size())
    return "not one name for each point";
  if (names.starts_with('\n') || names.find("\n\n") != std::string_view::npos) return "a point without a name";
  return {};
}

std::string check_object_list(const ObjectPointList& list) {
  std::size_t names = 0;
  for (const char c : list.names) {
    if (c == '\n')
      ++names;
    else if (is_white_space(c))
      return "a name holds white space";
  }
  if (names != list.points.size()) return "not one name per point";
  if (!as_text(list.names).empty() && !as_text(list.names).ends_with('\n'))
    return "the names do not end with a separator";
  std::size_t class_3 = 0;
  for (const ObjectPoint& point : list.points) class_3 += point.point_class == kVectorClass ? 1 : 0;
  if (class_3 != list.corrections.size()) return "not one vector per class-3 point";
  return {};
}

namespace {

// A name in a data block: in double quotes, a backslash and a quote escaped, a NUL ending it.
// Whether a name read back from a data string is the name as drawn: whole, or cut before a
// character with "..." after it where it was too long for gnuplot's data reader.
bool shows_name(std::string_view text, std::string_view shown) {
  if (text == shown) return true;
  return text.size() > 3 && text.ends_with("...") && shown.size() >= text.size() - 3 &&
         shown.starts_with(text.substr(0, text.size() - 3));
}

std::string data_string(LineReader& line) {
  std::string text;
  if (!line.literal("\"")) return text;
  bool cut = false;
  while (line.ok) {
    if (line.rest.empty()) {
      line.ok = false;
      break;
    }
    const char c = line.rest.front();
    line.rest.remove_prefix(1);
    if (c == '"') return text;
    if (c == '\\') {
      if (line.rest.starts_with("000")) {
        line.rest.remove_prefix(3);
        cut = true;
        continue;
      }
      if (line.rest.empty() || (line.rest.front() != '\\' && line.rest.front() != '"')) {
        line.ok = false;
        break;
      }
      if (!cut) text += line.rest.front();
      line.rest.remove_prefix(1);
      continue;
    }
    if (!cut) text += c;
  }
  return text;
}

}  // namespace

namespace {

std::string_view point_type(std::int32_t point_class) {
  return point_class == 1 ? "9" : point_class == 2 ? "7" : point_class == 3 ? "11" : "-1";
}

std::string_view class_color(std::int32_t point_class) {
  return point_class == 1 ? "#0072B2" : point_class == 2 ? "#009E73" : point_class == 3 ? "#CC79A7" : "";
}

std::string_view class_color_number(std::int32_t point_class) {
  return point_class == 1 ? "29362" : point_class == 2 ? "40563" : point_class == 3 ? "13400487" : "0";
}

// A row of a label mode's block: the point, then its name and type as the columns say, and
// with colours the class's. With flags a name may be left out: it is drawn in a flagged block.
bool check_label_row(ScriptCursor& cursor, const ObjectPoint& point, std::string_view name, bool with_name,
                     bool with_type, const PlotOptions& options) {
  const TerminalKind terminal = options.terminal;
  const bool flags = options.flags_points();
  if (!cursor.has_line()) return false;
  LineReader line = cursor.line();
  const double x = line.fixed();
  line.literal(" ");
  const double y = line.fixed();
  if (with_name) {
    line.literal(" ");
    const std::string text = data_string(line);
    const std::string name_drawn = drawn(name, terminal);
    const std::string_view shown = std::string_view(name_drawn).substr(0, name_drawn.find('\0'));
    if (line.ok && !shows_name(text, shown) && !(flags && text.empty()))
      return cursor.fail("a name came back as " + text);
    if (terminal == TerminalKind::svg && !fit_for_svg(text)) return cursor.fail("a name svg cannot hold");
  }
  if (with_type) {
    line.literal(" ");
    line.literal(point_type(point.point_class));
    if (options.color != ColorMode::none) {
      line.literal(" ");
      line.literal(class_color_number(point.point_class));
    }
  }
  if (line.ok && (std::fabs(x - point.x) > 0.0005 * (1 + std::fabs(point.x)) ||
                  std::fabs(y - point.y) > 0.0005 * (1 + std::fabs(point.y))))
    return cursor.fail("a row with other coordinates than its point");
  return cursor.accept(line, "label block row");
}

}  // namespace

std::string check_object_script(std::string_view script, const ToolProfile& profile, const PlotOptions& options,
                                std::string_view picture, const ObjectPointList& list) {
  ScriptCursor cursor;
  if (!split_lines(script, cursor.lines, cursor.error) || !check_header(cursor, profile, options, picture))
    return cursor.error;

  std::vector<std::string_view> names;
  for (std::string_view rest = as_text(list.names); !rest.empty();) {
    names.push_back(rest.substr(0, rest.find('\n')));
    rest.remove_prefix(names.back().size() + 1);
  }
  if (options.labels == LabelMode::label_lines) {
    for (std::size_t number = 0; number < list.points.size(); ++number) {
      const ObjectPoint& point = list.points[number];
      const std::string_view name = names[number];
      if (!cursor.has_line()) return cursor.error;
      LineReader label = cursor.line();
      label.literal("set label " + std::to_string(number + 1) + " ");
      // With flags a flagged point's line draws its symbol alone: its name is drawn boxed.
      const bool flags = options.flags_points();
      const std::string text = label.quoted();
      const bool left_out = flags && text.empty() && !name.empty();
      if (label.ok && text != drawn(name, options.terminal) && !left_out)
        return cursor.fail("a name came back as " + text), cursor.error;
      label.literal(" at ");
      label.fixed();
      label.literal(", ");
      label.fixed();
      const bool has_symbol = point.point_class >= 1 && point.point_class <= 3;
      if (has_symbol) label.literal(std::string(" point pt ") + std::string(point_type(point.point_class)));
      if (has_symbol && options.color != ColorMode::none)
        label.literal(" lc rgb '" + std::string(class_color(point.point_class)) + "'");
      label.literal(" offset ");
      label.general(",");
      label.literal(", ");
      label.general(" ");
      if (label.optional_literal(" noenhanced") != (!left_out && needs_plain_text(name, options.terminal)))
        return cursor.fail("noenhanced where it does not belong, or missing"), cursor.error;
      if (!cursor.accept(label, "label line")) return cursor.error;
    }
  }
  if (options.labels == LabelMode::automatic && !cursor.exact("set style textbox opaque noborder margins 1, 1"))
    return cursor.error;
  if (!check_side_panel(cursor, options)) return cursor.error;
  bool points_without_symbol = false;
  for (const ObjectPoint& point : list.points) points_without_symbol |= !has_symbol(point.point_class);
  std::vector<std::string> sources = label_mode_sources(options.labels, options, points_without_symbol);
  const bool palette_vectors = options.color != ColorMode::none && !list.corrections.empty();
  // Without corrections only the first options keep the sources of their (empty) blocks.
  if (!list.corrections.empty() || options.first_options_only())
    sources.insert(sources.end(),
                   {palette_vectors ? "'-' using 1:2:3:4:5 with vectors arrowstyle 4" : "'-' with vectors arrowstyle 1",
                    "'-' with vectors arrowstyle 2"});
  std::vector<std::string> flagged_sources;
  const bool flags = options.flags_points();
  // -labels auto has no block of names where none could be placed.
  bool placed_names = options.labels == LabelMode::automatic;
  if (placed_names && cursor.next + 1 < cursor.lines.size() && !cursor.lines[cursor.next + 1].starts_with(sources[1])) {
    sources.erase(sources.begin() + 1);
    placed_names = false;
  }
  if (!check_plot_command(cursor, sources, options.legend, flags, &flagged_sources)) return cursor.error;

  // In the label modes a point without a symbol stands in no block with a point type: any type
  // draws a dot. With -labels all its name comes in a block of its own.
  const bool names_in_rows = options.labels == LabelMode::all;
  const bool types_in_rows = options.labels != LabelMode::label_lines;
  for (std::size_t i = 0; i < list.points.size(); ++i)
    if ((!types_in_rows || has_symbol(list.points[i].point_class)) &&
        !check_label_row(cursor, list.points[i], names[i], names_in_rows, types_in_rows, options))
      return cursor.error;
  if (!cursor.exact("e")) return cursor.error;
  if (options.labels == LabelMode::all && points_without_symbol) {
    for (std::size_t i = 0; i < list.points.size(); ++i)
      if (!has_symbol(list.points[i].point_class) &&
          !check_label_row(cursor, list.points[i], names[i], true, false, options))
        return cursor.error;
    if (!cursor.exact("e")) return cursor.error;
  }
  if (placed_names) {
    // The names placed: a subset of the points, in order, each name whole.
    std::size_t next = 0;
    while (cursor.has_line() && cursor.line().rest != "e") {
      LineReader row = cursor.line();
      const double x = row.fixed();
      row.literal(" ");
      const double y = row.fixed();
      row.literal(" ");
      const std::string text = data_string(row);
      while (next < list.points.size() &&
             !(list.points[next].x == list.points[next].x &&
               std::fabs(x - list.points[next].x) <= 0.0005 * (1 + std::fabs(list.points[next].x)) &&
               std::fabs(y - list.points[next].y) <= 0.0005 * (1 + std::fabs(list.points[next].y)) &&
               shows_name(text, std::string_view(drawn(names[next], options.terminal))
                                    .substr(0, drawn(names[next], options.terminal).find('\0')))))
        ++next;
      if (next == list.points.size()) return cursor.fail("a placed name of no point, or out of order"), cursor.error;
      ++next;
      if (!cursor.accept(row, "placed name")) return cursor.error;
    }
    if (!cursor.exact("e")) return cursor.error;
  }
  if (!list.corrections.empty()) {
    for (int block = 0; block < 2; ++block) {
      std::size_t correction = 0;
      for (const ObjectPoint& point : list.points) {
        if (point.point_class != kVectorClass) continue;
        const CorrectionVector& v = list.corrections[correction++];
        const double length = block == 0 && palette_vectors ? std::hypot(v.u, v.v) * 1000.0 : -1;
        if (!check_data_line(cursor, point.x, point.y, true, length)) return cursor.error;
      }
      if (!cursor.exact("e")) return cursor.error;
    }
  }
  if (!check_flagged_blocks(cursor, flagged_sources, options.terminal)) return cursor.error;
  return finish(cursor);
}

namespace {

// The quoted texts of a line are closed: read from left to right, a quote opens a text and the
// next one closes it, unless it starts the escape of a quote ('."'".') or of a line break
// ('."\n".'), which the text goes on after.
bool quotes_pair_up(std::string_view line) {
  bool inside = false;
  for (std::size_t at = 0; at < line.size(); ++at) {
    if (line[at] != '\'') continue;
    if (!inside) {
      inside = true;
      continue;
    }
    const std::string_view rest = line.substr(at);
    if (rest.starts_with(kQuoteEscape)) {
      at += kQuoteEscape.size() - 1;
    } else if (rest.starts_with(R"('."\n".')")) {
      at += 7;
    } else {
      inside = false;
    }
  }
  return !inside;
}

// A data line: numbers (finite, or an infinity where a product overflowed), and at its end
// perhaps one data string.
// A hover text as the svg's attribute and its script receive it: no quote, no control byte, no
// byte of broken UTF-8, and a backslash only in \x27, \x22, \x5c or a line break's \n.
bool is_safe_hover_text(std::string_view text) {
  for (std::size_t at = 0; at < text.size(); ++at) {
    const auto byte = static_cast<unsigned char>(text[at]);
    if (byte == '\'' || byte == '"' || byte < 0x20 || byte == 0x7f) return false;
    if (byte == '\\') {
      const std::string_view escape = text.substr(at + 1, 3);
      if (escape.starts_with('n')) {
        ++at;
        continue;
      }
      if (escape != "x27" && escape != "x22" && escape != "x5c") return false;
      at += 3;
      continue;
    }
    if (byte >= 0x80) {
      const std::size_t length = utf8_character_length(text.substr(at));
      if (length == 0) return false;
      at += length - 1;
    }
  }
  return true;
}

bool check_any_data_line(ScriptCursor& cursor, bool hover = false) {
  LineReader line = cursor.line();
  std::size_t numbers = 0;
  bool named = false;  // one string at most: a name, which a point type and a colour may follow
  while (line.ok && !line.rest.empty()) {
    while (line.rest.starts_with(' ')) line.rest.remove_prefix(1);
    if (line.rest.starts_with('"')) {
      if (named) return cursor.fail("a data line of two names");
      const std::string text = data_string(line);
      if (hover && !is_safe_hover_text(text)) return cursor.fail("a hover text that could leave its string");
      named = true;
      continue;
    }
    const std::string_view token = line.rest.substr(0, line.rest.find(' '));
    if (token != "inf" && token != "-inf") {
      line.general(" ");
    } else {
      line.rest.remove_prefix(token.size());
    }
    ++numbers;
  }
  if (line.ok && numbers < 2) return cursor.fail("a data line of fewer than two numbers");
  return cursor.accept(line, "data line");
}

}  // namespace

void check_density(const DensityCounts& counts, std::size_t points) {
  const std::size_t cells = counts.shape.columns * counts.shape.rows;
  std::size_t counted = 0;
  for (std::size_t at = 0; at < counts.cells.size(); ++at) {
    const DensityCell& cell = counts.cells[at];
    if (cell.at >= cells || cell.points == 0 || (at > 0 && cell.at <= counts.cells[at - 1].at) ||
        cell.points > counts.most)
      report_finding("a density cell out of order, outside the grid or of no point");
    counted += cell.points;
  }
  if (counted > points) report_finding("a density image of more points than its picture");
}

std::string check_script_structure(std::string_view script, std::size_t& outputs) {
  ScriptCursor cursor;
  if (!split_lines(script, cursor.lines, cursor.error)) return cursor.error;
  int multiplots = 0;
  outputs = 0;
  while (cursor.next < cursor.lines.size() && cursor.error.empty()) {
    const std::string_view line = cursor.lines[cursor.next];
    if (!quotes_pair_up(line)) return cursor.fail("a quoted text left open"), cursor.error;
    if (line.starts_with("plot ")) {
      // The command's sources, one a line; each inline one takes a block of data.
      std::size_t blocks = 0;
      std::vector<bool> hover_blocks;  // the blocks of hover texts
      for (bool more = true; more;) {
        if (!cursor.has_line()) return cursor.error;
        std::string_view source = cursor.lines[cursor.next];
        if (!quotes_pair_up(source)) return cursor.fail("a quoted text left open"), cursor.error;
        more = source.ends_with(", \\");
        if (source.starts_with("plot ")) source.remove_prefix(5);
        if (source.starts_with("'-' binary ")) {
          // its bytes follow the command, left out of the lines
        } else if (source.starts_with("'-' ")) {
          ++blocks;
          hover_blocks.push_back(source.find(" with labels hypertext ") != std::string_view::npos);
        } else if (!source.starts_with("keyentry ") && !source.starts_with("NaN")) {
          return cursor.fail("a source of an odd kind"), cursor.error;
        }
        ++cursor.next;
      }
      for (std::size_t block = 0; block < blocks; ++block) {
        while (cursor.has_line() && cursor.lines[cursor.next] != "e")
          if (!check_any_data_line(cursor, hover_blocks[block])) return cursor.error;
        if (!cursor.exact("e")) return cursor.error;
      }
      continue;
    }
    if (line.starts_with("set multiplot ")) ++multiplots;
    if (line == "unset multiplot" && --multiplots < 0) return cursor.fail("a multiplot ended twice"), cursor.error;
    if (line.starts_with("set output ")) ++outputs;
    if (!line.starts_with("set ") && !line.starts_with("unset ") && !line.starts_with("# ") && line != "reset")
      return cursor.fail("a line of an odd kind"), cursor.error;
    ++cursor.next;
  }
  if (cursor.error.empty() && multiplots != 0) cursor.fail("a multiplot left open");
  return cursor.error;
}

std::string check_residual_script(std::string_view script, const ToolProfile& profile, const PlotOptions& options,
                                  std::string_view picture, const ResidualFile& file) {
  ScriptCursor cursor;
  if (!split_lines(script, cursor.lines, cursor.error)) return cursor.error;
  const bool per_image = options.per_image && !file.blocks.empty();
  const std::size_t pictures = per_image ? file.blocks.size() : 1;
  for (std::size_t index = 0; index < pictures; ++index) {
    const std::string name = per_image ? numbered_picture_name(picture, index + 1, pictures) : std::string(picture);
    const std::string_view image = per_image ? block_name(file, index) : std::string_view{};
    if (index == 0) {
      if (!check_header(cursor, profile, options, name, image)) return cursor.error;
    } else {
      if (!check_output_line(cursor, name) || !check_title_line(cursor, profile, options, image) ||
          !check_range_line(cursor, "set xr [") || !check_range_line(cursor, "set yr [") || !check_tic_lines(cursor))
        return cursor.error;
      if (options.legend && (!cursor.exact("unset arrow") || !cursor.exact("unset label"))) return cursor.error;
    }
    if (!check_side_panel(cursor, options)) return cursor.error;
    const bool palette_vectors = options.color != ColorMode::none;
    const std::size_t first = per_image ? file.blocks[index].first_point : 0;
    const std::size_t end = per_image ? block_end(file, index) : file.points.size();
    // A picture without points plots its frame alone, of no data, but with the first options.
    if ((per_image || !options.first_options_only()) && first == end) {
      if (!check_plot_command(cursor, {"NaN"}, options.legend)) return cursor.error;
      continue;
    }
    std::vector<std::string> flagged_sources;
    if (!check_plot_command(cursor,
                            {"'-' with points pt 5", palette_vectors ? "'-' using 1:2:3:4:5 with vectors arrowstyle 4"
                                                                     : "'-' with vectors arrowstyle 1"},
                            options.legend, options.flags_vectors(), &flagged_sources))
      return cursor.error;
    for (const bool vectors : {false, true}) {
      for (std::size_t point = first; point < end; ++point) {
        const ResidualPoint& p = file.points[point];
        if (!check_data_line(cursor, p.x, p.y, vectors, vectors && palette_vectors ? std::hypot(p.vx, p.vy) : -1))
          return cursor.error;
      }
      if (!cursor.exact("e")) return cursor.error;
    }
    if (!check_flagged_blocks(cursor, flagged_sources, options.terminal)) return cursor.error;
  }
  return finish(cursor);
}

namespace {

bool check_flagged_blocks(ScriptCursor& cursor, const std::vector<std::string>& sources, TerminalKind terminal) {
  for (const std::string& source : sources) {
    // Names are boxed by gnuplot but on svg, where they stand over boxes of their own.
    if (source.find(" with labels ") != std::string::npos &&
        (source.find(" boxed bs 2 ") != std::string::npos) == (terminal == TerminalKind::svg))
      return cursor.fail("names boxed as the terminal does not draw them");
    if (source == kNameBoxesSource && terminal != TerminalKind::svg) return cursor.fail("name boxes off svg");
    std::size_t rows = 0;
    if (source == kNameBoxesSource) {
      while (cursor.has_line() && cursor.line().rest != "e") {
        LineReader row = cursor.line();
        for (int field = 0; field < 4; ++field) {
          if (field > 0) row.literal(" ");
          row.general(" ");
        }
        if (!cursor.accept(row, "name box")) return false;
        ++rows;
      }
      if (rows == 0) return cursor.fail("an empty block, which gnuplot warns of");
      if (!cursor.exact("e")) return false;
      continue;
    }
    const bool names = source != "'-' with vectors arrowstyle 3";
    while (cursor.has_line() && cursor.line().rest != "e") {
      LineReader row = cursor.line();
      row.fixed();
      row.literal(" ");
      row.fixed();
      row.literal(" ");
      if (names) {
        const std::string text = data_string(row);
        if (terminal == TerminalKind::svg && !fit_for_svg(text)) return cursor.fail("a name svg cannot hold");
      } else {
        row.fixed(true);
        row.literal(" ");
        row.fixed(true);
      }
      if (!cursor.accept(row, names ? "flagged name" : "flagged vector")) return false;
      ++rows;
    }
    if (rows == 0) return cursor.fail("an empty block, which gnuplot warns of");
    if (!cursor.exact("e")) return false;
  }
  return true;
}

}  // namespace

}  // namespace plots::fuzzing
