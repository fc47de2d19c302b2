#include "gnuplot_text.h"

#include <algorithm>
#include <array>
#include <string>

#include "common/text/utf8.h"

namespace plots {

void write_quoted_content(OutputBuffer& out, std::string_view text) {
  // Names are short and seldom hold a quote: one plain pass looks for one.
  bool has_quote = false;
  for (const char c : text) has_quote |= c == '\'';
  if (!has_quote) {
    out << text;
    return;
  }
  for (std::size_t quote = text.find('\''); quote != std::string_view::npos; quote = text.find('\'')) {
    out << text.substr(0, quote) << R"('."'".')";
    text.remove_prefix(quote + 1);
  }
  out << text;
}

void write_data_string(OutputBuffer& out, std::string_view text) {
  write_drawn_data_string(out, text, TerminalKind::png);
}

namespace {

constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";  // U+FFFD
constexpr std::string_view kZeroWidthSpace = "\xE2\x80\x8B";        // U+200B

// XML would take a tab, but gnuplot's svg text does not show one either.
bool is_xml_control_byte(unsigned char byte) {
  return byte < 0x20 || byte == 0x7f;
}

// Writes the inside of a data string: what write_data_string writes between its quotes.
void write_data_string_content(OutputBuffer& out, std::string_view text) {
  std::size_t plain = 0;  // the start of the run of bytes written as they are
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char c = text[at];
    if (c != '\\' && c != '"' && c != '\0') continue;
    out << text.substr(plain, at - plain) << (c == '\0' ? std::string_view("\\000") : c == '"' ? "\\\"" : "\\\\");
    plain = at + 1;
  }
  out << text.substr(plain);
}

// png and eps draw whatever bytes they are given.
bool takes_any_bytes(TerminalKind terminal) {
  return terminal == TerminalKind::png || terminal == TerminalKind::eps;
}

}  // namespace

void for_each_drawable_piece(std::string_view text, TerminalKind terminal, FunctionRef<void(std::string_view)> piece) {
  if (takes_any_bytes(terminal)) {
    piece(text);
    return;
  }
  const bool xml = terminal == TerminalKind::svg;
  std::size_t plain = 0;  // the start of the run of bytes handed on as they are
  for (std::size_t at = 0; at < text.size();) {
    const auto byte = static_cast<unsigned char>(text[at]);
    if (byte >= 0x20 && byte < 0x7f) {
      if (xml && byte == '>' && at >= 2 && text[at - 1] == ']' && text[at - 2] == ']') {
        piece(text.substr(plain, at - plain));
        piece(kZeroWidthSpace);
        plain = at;
      }
      ++at;
      continue;
    }
    const std::size_t length = xml && is_xml_control_byte(byte) ? 0 : utf8_character_length(text.substr(at));
    if (length > 0) {
      at += length;
      continue;
    }
    piece(text.substr(plain, at - plain));
    piece(kReplacementCharacter);
    plain = ++at;
  }
  piece(text.substr(plain));
}

void write_drawn_quoted_content(OutputBuffer& out, std::string_view text, TerminalKind terminal) {
  if (takes_any_bytes(terminal)) return write_quoted_content(out, text);  // the usual case, direct
  for_each_drawable_piece(text, terminal, [&](std::string_view piece) { write_quoted_content(out, piece); });
}

namespace {

// The bytes a character of a data string takes once written.
std::size_t written_width(char c) {
  return c == '\\' || c == '"' ? 2 : c == '\0' ? 4 : 1;
}

// A text so long that its data string could pass kLongestDataString: made drawable first, then
// cut before the first character that no longer fits with "..." after it.
void write_long_drawn_data_string(OutputBuffer& out, std::string_view text, TerminalKind terminal) {
  std::string drawable;
  for_each_drawable_piece(text, terminal, [&](std::string_view piece) { drawable.append(piece); });
  std::size_t written = 0;
  for (const char c : drawable) written += written_width(c);
  std::string_view shown = drawable;
  const bool cut = written > kLongestDataString;
  if (cut) {
    constexpr std::size_t kRoom = kLongestDataString - 3;  // for the "..."
    std::size_t end = 0;
    written = 0;
    while (end < drawable.size()) {
      const std::size_t length = std::max<std::size_t>(1, utf8_character_length(shown.substr(end)));
      std::size_t width = 0;
      for (std::size_t at = end; at < end + length; ++at) width += written_width(drawable[at]);
      if (written + width > kRoom) break;
      written += width;
      end += length;
    }
    shown = shown.substr(0, end);
  }
  out << '"';
  write_data_string_content(out, shown);
  out << (cut ? "...\"" : "\"");
}

}  // namespace

void write_drawn_data_string(OutputBuffer& out, std::string_view text, TerminalKind terminal) {
  // Each byte takes at most four once written (a NUL as \000, a stray byte as U+FFFD).
  if (text.size() * 4 > kLongestDataString) return write_long_drawn_data_string(out, text, terminal);
  out << '"';
  if (takes_any_bytes(terminal)) {  // the usual case, direct
    write_data_string_content(out, text);
    out << '"';
    return;
  }
  for_each_drawable_piece(text, terminal, [&](std::string_view piece) { write_data_string_content(out, piece); });
  out << '"';
}

const SpecialCharacters& enhanced_text_characters(TerminalKind terminal) {
  static const std::array<SpecialCharacters, 5> kTables = [] {
    std::array<SpecialCharacters, 5> tables{};
    for (std::size_t kind = 0; kind < tables.size(); ++kind)
      for (const char c : terminal_info(static_cast<TerminalKind>(kind)).enhanced_characters)
        tables[kind][static_cast<unsigned char>(c)] = true;
    return tables;
  }();
  return kTables[static_cast<std::size_t>(terminal)];
}

bool needs_plain_text(std::string_view text, const SpecialCharacters& special) {
  bool found = false;
  for (const char c : text) found |= special[static_cast<unsigned char>(c)];
  return found;
}

bool needs_plain_text(std::string_view text, TerminalKind terminal) {
  return needs_plain_text(text, enhanced_text_characters(terminal));
}

void write_plain_text_marker(OutputBuffer& out, std::string_view text, const SpecialCharacters& special) {
  if (needs_plain_text(text, special)) out << " noenhanced";
}

void write_drawn_quoted_lines(OutputBuffer& out, std::string_view text, TerminalKind terminal) {
  for (std::size_t end_of_line = 0; end_of_line != std::string_view::npos;) {
    end_of_line = text.find('\n');
    write_drawn_quoted_content(out, text.substr(0, end_of_line), terminal);
    if (end_of_line != std::string_view::npos) out << "'.\"\\n\".'";
    text.remove_prefix(end_of_line == std::string_view::npos ? text.size() : end_of_line + 1);
  }
}

}  // namespace plots
