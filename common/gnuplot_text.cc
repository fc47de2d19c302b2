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

bool needs_plain_text(std::string_view text) {
  static constexpr std::array<bool, 256> kEnhancedTextCharacters = [] {
    std::array<bool, 256> table{};
    for (const unsigned char c : std::string_view("^_@&~{}")) table[c] = true;
    return table;
  }();
  bool found = false;
  for (const char c : text) found |= kEnhancedTextCharacters[static_cast<unsigned char>(c)];
  return found;
}

void write_plain_text_marker(OutputBuffer& out, std::string_view text) {
  if (needs_plain_text(text)) out << " noenhanced";
}

}  // namespace plots
