#include "common/gnuplot/gnuplot_text.h"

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

std::string drawn(std::string_view text, TerminalKind terminal) {
  std::string pieces;
  for_each_drawable_piece(text, terminal, [&](std::string_view piece) { pieces.append(piece); });
  return pieces;
}

TEST(GnuplotTextTest, DrawnTextIsWhatEachTerminalDraws) {
  const std::string kFffd = "\xef\xbf\xbd";
  const struct {
    const char* name;
    std::string text;
    std::string svg;    // well-formed XML
    std::string cairo;  // well-formed UTF-8
  } cases[] = {
      {"plain", "P1 <&>", "P1 <&>", "P1 <&>"},
      {"UTF-8 kept", "M\xc3\xbcller \xe2\x82\xac \xf0\x9f\x98\x80 \xc2\x9b",
       "M\xc3\xbcller \xe2\x82\xac \xf0\x9f\x98\x80 \xc2\x9b", "M\xc3\xbcller \xe2\x82\xac \xf0\x9f\x98\x80 \xc2\x9b"},
      {"end of CDATA", "a]]>b", "a]]\xe2\x80\x8b>b", "a]]>b"},
      {"end of CDATA twice", "]]]>]]>", "]]]\xe2\x80\x8b>]]\xe2\x80\x8b>", "]]]>]]>"},
      {"brackets alone", "]] > ]>", "]] > ]>", "]] > ]>"},
      {"control bytes",
       std::string("a\x01"
                   "b\x7f"
                   "c\0d",
                   7),
       "a" + kFffd + "b" + kFffd + "c" + kFffd + "d",
       std::string("a\x01"
                   "b\x7f"
                   "c\0d",
                   7)},
      {"stray continuation byte", "a\x80z", "a" + kFffd + "z", "a" + kFffd + "z"},
      {"cut character at the end", "a\xc3", "a" + kFffd, "a" + kFffd},
      {"overlong", "\xc0\xaf", kFffd + kFffd, kFffd + kFffd},
      {"surrogate", "\xed\xa0\x80", kFffd + kFffd + kFffd, kFffd + kFffd + kFffd},
      {"beyond U+10FFFF", "\xf4\x90\x80\x80", kFffd + kFffd + kFffd + kFffd, kFffd + kFffd + kFffd + kFffd},
      {"latin-1", "caf\xe9", "caf" + kFffd, "caf" + kFffd},
      {"tab", "a\tb", "a" + kFffd + "b", "a\tb"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(drawn(c.text, TerminalKind::svg), c.svg);
    EXPECT_EQ(drawn(c.text, TerminalKind::pdf), c.cairo);
    EXPECT_EQ(drawn(c.text, TerminalKind::pngcairo), c.cairo);
    // png and eps draw the bytes as they are.
    EXPECT_EQ(drawn(c.text, TerminalKind::png), c.text);
    EXPECT_EQ(drawn(c.text, TerminalKind::eps), c.text);
  }
}

TEST(GnuplotTextTest, DrawnTextIsQuotedAfterItIsMadeDrawable) {
  std::string script;
  OutputBuffer out(script);
  write_drawn_quoted_content(out, "it's]]>\x01", TerminalKind::svg);
  out << ' ';
  write_drawn_data_string(out, "\"q\"\x02\\", TerminalKind::svg);
  out.flush();
  EXPECT_EQ(script, "it'.\"'\".'s]]\xe2\x80\x8b>\xef\xbf\xbd \"\\\"q\\\"\xef\xbf\xbd\\\\\"");
}

TEST(GnuplotTextTest, ADataStringStaysShortEnoughForGnuplotsReader) {
  const auto written = [](const std::string& text, TerminalKind terminal) {
    std::string script;
    OutputBuffer out(script);
    write_drawn_data_string(out, text, terminal);
    out.flush();
    return script;
  };
  const std::string kEuro = "\xe2\x82\xac";
  std::string euros;
  for (int i = 0; i < 400; ++i) euros += kEuro;
  const struct {
    const char* name;
    std::string text;
    TerminalKind terminal;
    std::string expected;
  } cases[] = {
      {"as long as fits", std::string(1000, 'a'), TerminalKind::png, '"' + std::string(1000, 'a') + '"'},
      {"one byte more", std::string(1001, 'a'), TerminalKind::png, '"' + std::string(997, 'a') + "...\""},
      {"escapes count as written", std::string(600, '\\'), TerminalKind::png, '"' + std::string(996, '\\') + "...\""},
      {"never half a character", "a" + euros, TerminalKind::svg, "\"a" + euros.substr(0, 3 * 332) + "...\""},
      {"stray bytes count as drawn", std::string(400, '\xff'), TerminalKind::svg,
       [] {
         std::string shown = "\"";
         for (int i = 0; i < 332; ++i) shown += "\xef\xbf\xbd";
         return shown + "...\"";
       }()},
      {"a long text that fits once drawn", std::string(300, 'b'), TerminalKind::eps, '"' + std::string(300, 'b') + '"'},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string script = written(c.text, c.terminal);
    EXPECT_EQ(script, c.expected);
    EXPECT_LE(script.size(), kLongestDataString + 2);
  }
}

}  // namespace
}  // namespace plots
