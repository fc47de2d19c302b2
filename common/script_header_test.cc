/*
 * Checks the names and the header text of plotting scripts against exact strings. The name tests
 * call the naming functions directly on tables of cases. The header tests go through header(),
 * which fills a PicturePlan by hand and has write_script_header write it into a string, and
 * range_lines() keeps just the end of that text. Table cases run under SCOPED_TRACE, so a failure
 * tells which case it came from.
 */
#include "common/script_header.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <string>

#include "common/script_plan.h"
#include "common/summary_plot.h"
#include "tests/support/test_profile.h"

namespace plots {
namespace {

using test_support::kTestProfile;

// Only the last dot of the last component changes, so a.b.opa keeps its first dot and
// ../run.2/points keeps the one in its folder. The empty name and dir/ end in an empty component
// and come back as they are.
TEST(ScriptTest, DerivesThePictureNameFromTheLastComponent) {
  const struct {
    const char* input;
    const char* expected;
  } cases[] = {
      {"pts.opa", "pts_opa"},
      {"a.b.opa", "a.b_opa"},
      {"data/pts.opa", "data/pts_opa"},
      {"../run.2/points", "../run.2/points"},
      {"points", "points"},
      {"./points", "./points"},
      {".hidden", "_hidden"},
      {"dir/", "dir/"},
      {"", ""},
      {"|cmd.opa", "./|cmd_opa"},
      {"|touch x", "./|touch x"},
      {"a|b.opa", "a|b_opa"},
      {"~/t.opa", "./~/t_opa"},
      {"~user.opa", "./~user_opa"},
      {"a~/t.opa", "a~/t_opa"},
      // An open descriptor's name gives a picture where gnuplot runs, never one in /dev.
      {"/dev/stdin", "stdin"},
      {"/dev/fd/0", "0"},
      {"/proc/self/fd/12", "12"},
      {"/dev/fd/", "/dev/fd/"},
      {"/dev/fd/x.res", "/dev/fd/x_res"},
      {"/dev/stdin2.res", "/dev/stdin2_res"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.input);
    EXPECT_EQ(derive_image_name(c.input), c.expected);
  }
}

// Both suffixes have to go in at the same place, where the extension starts. A leading dot does
// not start one, so .hidden takes its suffix at the end, while .hidden.png takes it before the
// second dot.
TEST(ScriptTest, NamesDerivedFromAPictureNameKeepALeadingDot) {
  const struct {
    const char* picture;
    const char* numbered;  // 7 of 12
    const char* summary;
  } cases[] = {
      {"images_res.png", "images_res_007.png", "images_res_summary.png"},
      {".hidden", ".hidden_007", ".hidden_summary"},
      {"out/.hidden", "out/.hidden_007", "out/.hidden_summary"},
      {".hidden.png", ".hidden_007.png", ".hidden_summary.png"},
      {"pics", "pics_007", "pics_summary"},
      {"a.b/pics", "a.b/pics_007", "a.b/pics_summary"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.picture);
    // The count 12 needs two digits, but three is the least used, hence 007.
    EXPECT_EQ(numbered_picture_name(c.picture, 7, 12), c.numbered);
    EXPECT_EQ(summary_picture_name(c.picture), c.summary);
  }
}

TEST(ScriptTest, PictureNameGivenIsKeptFromHomeFolderExpansion) {
  const struct {
    const char* given;
    const char* expected;
  } cases[] = {
      {"~/x.png", "./~/x.png"},
      {"~", "./~"},
      {"a~/x.png", "a~/x.png"},
      {"out/x.png", "out/x.png"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.given);
    PlotOptions options;
    options.output_name = c.given;
    // The given name wins over the base name, so "ignored" must not turn up in the result. A "~"
    // further in, as in a~/x.png, needs no prefix.
    EXPECT_EQ(picture_name(options, "ignored"), c.expected);
  }
}

std::string header(const PlotOptions& options, std::string_view base, PlotRange x, PlotRange y) {
  std::string script;
  OutputBuffer out(script);
  ScriptWriter writer{out, kTestProfile, options};
  PicturePlan picture;
  picture.name = picture_name(options, base);
  picture.x_range = x;
  picture.y_range = y;
  write_script_header(writer, picture);
  // Text still held in the buffer reaches script here, so the flush has to come before the return.
  out.flush();
  return script;
}

TEST(ScriptTest, WritesTheHeaderFromTheProfile) {
  PlotOptions options;
  // The float nearest to 0.2 is about 0.200000003, yet the line has to read 0.2.
  options.point_size = 0.2F;
  options.input_name = "data/pts.opa";
  // The upper y end, 4.2e6, has to come out as 4200000, without an exponent, as it fits in the
  // twelve digits of a range end.
  EXPECT_EQ(header(options, "data/pts_opa", {80, 320}, {-0.5, 4.2e6}),
            "PNG TERMINAL\n"
            "set output 'data/pts_opa.png'\n"
            "set pointsize 0.2\n"
            "set title 'TITLE - data/pts.opa'\n"
            "X LABEL\n"
            "Y LABEL\n"
            "set format x '%.0f'\n"
            "set format y '%.0f'\n"
            "set key off\n"
            "set grid\n"
            "set datafile missing '?'\n"
            "set style line 1 lt 1 lw 1\n"
            "ARROW ONE\n"
            "ARROW TWO\n"
            "set size ratio -1\n"
            "set xr [80:320]\n"
            "set yr [-0.5:4200000]\n");
}

// An apostrophe would end a single-quoted gnuplot string, so the quotes are closed, the apostrophe
// is joined on in double quotes with the "." operator, and the quotes are opened again. The title
// is also marked noenhanced, since enhanced text would show "_" as the start of a subscript.
TEST(ScriptTest, EpsAndNamesThatNeedCare) {
  PlotOptions options;
  options.terminal = TerminalKind::eps;
  options.input_name = "it's_here";
  const std::string script = header(options, "it's_here", {0, 1}, {0, 1});
  EXPECT_TRUE(script.starts_with("set term postscript eps\nset output 'it'.\"'\".'s_here.eps'\n")) << script;
  EXPECT_NE(script.find("set title 'TITLE - it'.\"'\".'s_here' noenhanced\n"), std::string::npos) << script;
}

// The two range lines end the header, so everything from "set xr" on is exactly those two. Were
// that line absent, substr would throw on npos and the test would fail.
std::string range_lines(PlotRange x, PlotRange y) {
  const std::string script = header(PlotOptions{}, "p", x, y);
  return script.substr(script.find("set xr"));
}

// Ends are compared as written: 5000000.0000001 and 5000000.0000002 both round to 5000000 at
// twelve digits, so they open to 4999999 and 5000001. At 1e102 a step of one would vanish in the
// rounding, so each end moves by one part in 10^10. At DBL_MAX only the low end can move, as the
// high one has no larger finite value to go to.
TEST(ScriptTest, RangeLines) {
  const struct {
    PlotRange range;
    const char* expected;
  } cases[] = {
      {{80, 320}, "[80:320]"},
      {{100, 100}, "[99:101]"},  // gnuplot refuses an empty range
      {{-0.0, 0.0}, "[-1:1]"},
      {{100, -100}, "[100:-100]"},  // written low end first, as computed
      {{3500123.4, 3500200.45}, "[3500123.4:3500200.45]"},
      {{5000000.0000001, 5000000.0000002}, "[4999999:5000001]"},  // the same once written
      {{1e-5, 2e-5}, "[1e-05:2e-05]"},
      {{-HUGE_VAL, HUGE_VAL}, "[-1.79769313486e+308:1.79769313486e+308]"},  // gnuplot reads no inf
      {{1e102, 1e102}, "[9.999999999e+101:1.0000000001e+102]"},             // one would not show here
      {{DBL_MAX, DBL_MAX}, "[1.79769313468e+308:1.79769313486e+308]"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(range_lines(c.range, {0, 1}), std::string("set xr ") + c.expected + "\nset yr [0:1]\n");
  }
}

}  // namespace
}  // namespace plots
