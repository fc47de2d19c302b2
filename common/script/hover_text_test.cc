/*
 * Checks the data strings that hover texts write: names that need escaping, replacing or cutting,
 * and a chain of lines and numbers.
 */
#include "common/script/hover_text.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace plots {
namespace {

// The HoverText is a temporary, so its destructor writes the closing quote before the flush.
std::string hover_data_string(std::string_view name) {
  std::string text;
  {
    OutputBuffer out(text);
    HoverText(out).name(name);
    out.flush();
  }
  return text;
}

// gnuplot's data reader takes "\\" as one backslash, so each escape reaches the svg as \x27,
// \x22 or \x5c: none of them ends the script's string or the attribute.
TEST(HoverTextTest, NamesAreWrittenSafeForTheSvgAndItsScript) {
  struct Case {
    const char* what;
    std::string_view name;
    std::string_view written;
  };
  // Literals are split after a hex escape where the B that follows would be read as another of its
  // digits. The name with a NUL byte is given its length, as a view made from the literal alone
  // would end there.
  const Case cases[] = {
      {"plain", "N000005", R"("N000005")"},
      {"quote", "P'1", R"("P\\x271")"},
      {"double quote", "P\"1", R"("P\\x221")"},
      {"backslash, and its n no line break", "P\\n1", R"("P\\x5cn1")"},
      {"script that would end the string", "');alert(1);//", R"("\\x27);alert(1);//")"},
      {"markup, which gnuplot escapes", "<a&b>", R"("<a&b>")"},
      {"control byte",
       std::string_view("A\x01"
                        "B",
                        3),
       "\"A\xEF\xBF\xBD"
       "B\""},
      {"NUL byte", std::string_view("A\0B", 3),
       "\"A\xEF\xBF\xBD"
       "B\""},
      {"invalid UTF-8",
       "A\xFF"
       "B",
       "\"A\xEF\xBF\xBD"
       "B\""},
      {"UTF-8 kept", "Sch\xC3\xBCtz", "\"Sch\xC3\xBCtz\""},
      {"empty", "", R"("")"},
  };
  for (const Case& c : cases) EXPECT_EQ(hover_data_string(c.name), c.written) << c.what;
}

TEST(HoverTextTest, ALongNameIsCutBeforeACharacter) {
  // One byte short of the limit, so the two-byte character still starts within it and is kept
  // whole before the dots.
  const std::string name(HoverText::kLongestHoverName - 1, 'a');
  const std::string written = hover_data_string(name + "\xC3\xBC" + std::string(50, 'b'));
  EXPECT_EQ(written, "\"" + name + "\xC3\xBC...\"");
  // Exactly the limit: nothing is cut, so no dots follow.
  EXPECT_EQ(hover_data_string(name + "a"), "\"" + name + "a\"");
}

TEST(HoverTextTest, LinesAndNumbersMakeOneDataString) {
  std::string text;
  {
    OutputBuffer out(text);
    {
      // The inner scope ends the text, closing quote included, before the comment is written; no
      // line end comes between them.
      HoverText hover(out);
      hover.name("N1").line_break().text("X ").exact(429709.9391).text(" m").line_break();
      hover.text("u ").fixed(-2.0, 2).text(", |v| ").general(2.0416, 3).text(", class ").integer(-7);
    }
    write_hover_count_comment(out, 20000);
    out.flush();
  }
  EXPECT_EQ(text, R"("N1\\nX 429709.9391 m\\nu -2.00, |v| 2.04, class -7")"
                  "# hover texts: 20000\n");
}

}  // namespace
}  // namespace plots
