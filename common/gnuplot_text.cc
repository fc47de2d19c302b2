#include "gnuplot_text.h"

#include <array>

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
  out << '"';
  std::size_t plain = 0;  // the start of the run of bytes written as they are
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char c = text[at];
    if (c != '\\' && c != '"' && c != '\0') continue;
    out << text.substr(plain, at - plain) << (c == '\0' ? std::string_view("\\000") : c == '"' ? "\\\"" : "\\\\");
    plain = at + 1;
  }
  out << text.substr(plain) << '"';
}

const SpecialCharacters& enhanced_text_characters(TerminalKind terminal) {
  static const std::array<SpecialCharacters, 5> kTables = [] {
    std::array<SpecialCharacters, 5> tables{};
    for (std::size_t kind = 0; kind < tables.size(); ++kind)
      for (const unsigned char c : terminal_info(static_cast<TerminalKind>(kind)).enhanced_characters)
        tables[kind][c] = true;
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

}  // namespace plots
