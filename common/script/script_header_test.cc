/*
 * Checks the text of the script header. The helper goes through picture_name and finish_picture
 * too, so the names and drawn ranges of the plan are tested together with the lines written from
 * them.
 */
#include "common/script/script_header.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <string>

#include "common/plan/script_plan.h"
#include "common/plan/summary_plot.h"
#include "tests/support/test_profile.h"

namespace plots {
namespace {

using test_support::kTestProfile;

// finish_picture has to run between setting the name and ranges and writing the header: the header
// reads the terminal line and the drawn ranges, which are not set here.
std::string header(const PlotOptions& options, std::string_view base, PlotRange x, PlotRange y) {
  std::string script;
  OutputBuffer out(script);
  ScriptOutput writer{out, kTestProfile, options};
  PicturePlan picture;
  picture.name = picture_name(options, base);
  picture.x_range = x;
  picture.y_range = y;
  finish_picture(picture, {kTestProfile, options, base});
  write_script_header(writer, picture);
  out.flush();
  return script;
}

TEST(ScriptTest, WritesTheHeaderFromTheProfile) {
  PlotOptions options;
  // A float's 0.2 is not the double 0.2, yet it has to be written as 0.2.
  options.point_size = 0.2F;
  options.input_name = "data/pts.opa";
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

TEST(ScriptTest, EpsAndNamesThatNeedCare) {
  PlotOptions options;
  options.terminal = TerminalKind::eps;
  options.input_name = "it's_here";
  const std::string script = header(options, "it's_here", {0, 1}, {0, 1});
  // The quote in the name closes the string, is joined on in double quotes, and the string opens
  // again. In enhanced text the underscore would lower the letter after it, hence the noenhanced
  // below.
  EXPECT_TRUE(script.starts_with("set term postscript eps\nset output 'it'.\"'\".'s_here.eps'\n")) << script;
  EXPECT_NE(script.find("set title 'TITLE - it'.\"'\".'s_here' noenhanced\n"), std::string::npos) << script;
}

// With default options no tic lines follow, so the rest from the x range on is just the two range
// lines.
std::string range_lines(PlotRange x, PlotRange y) {
  const std::string script = header(PlotOptions{}, "p", x, y);
  return script.substr(script.find("set xr"));
}

TEST(ScriptTest, RangeLines) {
  // Ends that read the same once written are moved apart by 1, or by 1e-10 of their size where
  // that is more: 1e102 moves by 1e92. An end past the largest double stays at it.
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
