#include "common/gnuplot_text.h"

#include <gtest/gtest.h>

#include <string>

namespace plots {
namespace {

std::string quoted(std::string_view text) {
  std::string script;
  {
    OutputBuffer out(script);
    write_quoted_content(out, text);
    out.flush();
  }
  return script;
}

TEST(GnuplotTextTest, QuotesCannotLeaveTheirString) {
  EXPECT_EQ(quoted("P1"), "P1");
  EXPECT_EQ(quoted("O'Brien"), R"(O'."'".'Brien)");
  EXPECT_EQ(quoted("'"), R"('."'".')");
  EXPECT_EQ(quoted("''x'"), R"('."'".''."'".'x'."'".')");
  EXPECT_EQ(quoted("a\"b`c`"), "a\"b`c`");  // only a single quote ends a single-quoted string
}

TEST(GnuplotTextTest, MarksTextThatEnhancedModeWouldChange) {
  for (const TerminalKind terminal :
       {TerminalKind::png, TerminalKind::eps, TerminalKind::svg, TerminalKind::pdf, TerminalKind::pngcairo}) {
    for (const char* text : {"P_1", "x^2", "a@b", "A&B", "~x", "{a}", "pts_v2.opa"})
      EXPECT_TRUE(needs_plain_text(text, terminal)) << text;
    for (const char* text : {"P1", "pts.opa", "data/a-b.opa", "O'Brien", "x#1", "a<b"})
      EXPECT_FALSE(needs_plain_text(text, terminal)) << text;
  }
  // postscript and svg take a backslash for an escape and would drop it ("P\\101x" drawn as
  // "PAx" in eps); png shows it.
  for (const TerminalKind terminal : {TerminalKind::eps, TerminalKind::svg, TerminalKind::pdf, TerminalKind::pngcairo})
    EXPECT_TRUE(needs_plain_text("a\\x", terminal));
  EXPECT_FALSE(needs_plain_text("a\\x", TerminalKind::png));
}

}  // namespace
}  // namespace plots
