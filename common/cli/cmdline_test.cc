/*
 * Checks how parse_command_line turns an argument vector into a PlotOptions, and how it ends the
 * process when it refuses one or is asked for help or the version. Accepted command lines mostly
 * go through the parse helper, which supplies a program name and kTestProfile, and the tests
 * compare fields of the result. Refused ones run as death tests that match the exit status and the
 * text on standard error. The expected defaults and the name testplot in the diagnostics depend on
 * kTestProfile. Further tests hold the list from describe_options against the parser, so that the
 * two cannot drift apart unnoticed.
 */
#include "common/cli/cmdline.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tests/support/test_profile.h"

namespace plots {
namespace {

using test_support::kTestProfile;

// Takes the vector by value because it puts a program name in front: {"a"} becomes an argument
// count of 2 with "a" at index 1. No null pointer follows the last argument, so the parser has to
// go by the count. The array of pointers is gone when this returns; the texts it points to belong
// to the caller.
PlotOptions parse(std::vector<const char*> arguments) {
  arguments.insert(arguments.begin(), "ignored-program-name");
  // The diagnostics expected below begin with testplot, not with the name inserted here, so the
  // program name they show comes from the profile.
  return parse_command_line(static_cast<int>(arguments.size()), arguments.data(), kTestProfile);
}

TEST(CmdlineTest, DefaultsComeFromTheProfile) {
  const PlotOptions options = parse({"pts.opa"});
  // Exact comparison is sound here: 0.75, 0.5 and 20 have exact binary forms, so no rounding comes
  // between the text and the value.
  EXPECT_EQ(options.point_size, 0.75F);
  EXPECT_EQ(options.label_offset_x, 0.5F);
  EXPECT_EQ(options.label_offset_y, 0.5F);
  EXPECT_EQ(options.vector_scale, 20.0);
  EXPECT_EQ(options.terminal, TerminalKind::png);
  EXPECT_EQ(options.input_name, "pts.opa");
}

// An option takes the words after it as its values without asking whether they look like options.
// In -offset -1 -help a, the word -help is the second offset, reads as 0, and no usage text
// appears. After --, a word with a hyphen is the input, even a second --.
TEST(CmdlineTest, OptionsTakeEffectInOrder) {
  // A row gives the expected value of all six fields, defaults included, so it also shows that an
  // option leaves the other fields alone.
  const struct {
    const char* name;
    std::vector<const char*> arguments;
    // Single precision, unlike the scale below: 0.2 has to arrive as 0.2F, which differs from the
    // double 0.2, and an offset of 1e-50 is too small for a float and becomes 0.
    float point_size, offset_x, offset_y;
    // Stays a double, so that 1e300, far beyond the range of a float, is still a finite scale.
    double vector_scale;
    TerminalKind terminal;
    const char* input;
  } cases[] = {
      {"all options",
       {"-pointsize", "2.5", "-offset", "1", "-2", "-vscale", "100", "-term", "eps", "a"},
       2.5F,
       1.0F,
       -2.0F,
       100.0,
       TerminalKind::eps,
       "a"},
      {"input first", {"a", "-term", "eps"}, 0.75F, 0.5F, 0.5F, 20.0, TerminalKind::eps, "a"},
      {"later wins",
       {"-vscale", "1", "-term", "eps", "-vscale", "2", "-term", "png", "a"},
       0.75F,
       0.5F,
       0.5F,
       2.0,
       TerminalKind::png,
       "a"},
      {"values beginning with a hyphen",
       {"-vscale", "-5", "-offset", "-1", "-help", "a"},
       0.75F,
       -1.0F,
       0.0F,
       -5.0,
       TerminalKind::png,
       "a"},
      {"lenient values",
       {"-pointsize", "abc", "-vscale", " 2.5x", "-offset", "1e-50", "+3", "a"},
       0.0F,
       0.0F,
       3.0F,
       2.5,
       TerminalKind::png,
       "a"},
      {"narrowed to single precision", {"-pointsize", "0.2", "a"}, 0.2F, 0.5F, 0.5F, 20.0, TerminalKind::png, "a"},
      {"a huge scale that is finite", {"-vscale", "1e300", "a"}, 0.75F, 0.5F, 0.5F, 1e300, TerminalKind::png, "a"},
      {"an empty positional argument", {""}, 0.75F, 0.5F, 0.5F, 20.0, TerminalKind::png, ""},
      {"an input beginning with a hyphen after --",
       {"-vscale", "3", "--", "-pts.opa"},
       0.75F,
       0.5F,
       0.5F,
       3.0,
       TerminalKind::png,
       "-pts.opa"},
      {"a second -- is the input", {"--", "--"}, 0.75F, 0.5F, 0.5F, 20.0, TerminalKind::png, "--"},
      {"the largest point size", {"-pointsize", "100", "a"}, 100.0F, 0.5F, 0.5F, 20.0, TerminalKind::png, "a"},
  };
  for (const auto& c : cases) {
    // The rows share the same checks, so a failure's line number does not tell them apart; the
    // trace adds the row's name.
    SCOPED_TRACE(c.name);
    const PlotOptions options = parse(c.arguments);
    EXPECT_EQ(options.point_size, c.point_size);
    EXPECT_EQ(options.label_offset_x, c.offset_x);
    EXPECT_EQ(options.label_offset_y, c.offset_y);
    EXPECT_EQ(options.vector_scale, c.vector_scale);
    EXPECT_EQ(options.terminal, c.terminal);
    EXPECT_EQ(options.input_name, c.input);
  }
}

TEST(CmdlineTest, TakesTheValuesOfTheOptionsThatPointAtBlunders) {
  const PlotOptions options =
      parse({"-worst", "5", "-threshold", "2.5", "-color", "length", "-window", "10", "-20", "-10", "20.5", "a"});
  // The count is a whole number read strictly: the fault table refuses 2.5, 5x and a value with a
  // blank beside it, where -vscale would take the leading number.
  EXPECT_EQ(options.worst, 5U);
  EXPECT_EQ(options.threshold, 2.5);
  EXPECT_EQ(options.color, ColorMode::length);
  // Stops the test when there is no window, because the lines below dereference the optional.
  ASSERT_TRUE(options.window.has_value());
  // The corners in either order give the same window.
  EXPECT_EQ(options.window->x_low, -10);
  // The four values are x, y, x, y, and the parser sorts them axis by axis: x from 10 and -10
  // gives -10 to 10, y from -20 and 20.5 stays as given.
  EXPECT_EQ(options.window->x_high, 10);
  EXPECT_EQ(options.window->y_low, -20);
  EXPECT_EQ(options.window->y_high, 20.5);
  // Holds with -worst and -threshold on the line; the bare command line below it flags nothing.
  EXPECT_TRUE(options.flags_vectors());
  EXPECT_FALSE(parse({"a"}).flags_vectors());
  // 1e30 does not fit a 64-bit count, and converting such a double straight to an unsigned integer
  // is undefined in C++. The parser is expected to settle on 10^15 instead, which a double still
  // holds exactly.
  EXPECT_EQ(parse({"-worst", "1e30", "a"}).worst, 1000000000000000U);  // more than any list holds

  // -window and -around: the later wins.
  const PlotOptions around = parse({"-window", "0", "0", "1", "1", "-around", "P7", "12", "a"});
  // The later option has to clear what the earlier one stored, or both choices of region would be
  // in force at once.
  EXPECT_FALSE(around.window.has_value());
  EXPECT_EQ(around.around_name, "P7");
  EXPECT_EQ(around.around_radius, 12);
  const PlotOptions window = parse({"-around", "P7", "12", "-window", "0", "0", "1", "1", "a"});
  EXPECT_TRUE(window.window.has_value());
  // An empty name stands for no -around. The fault table refuses -around with an empty name, so
  // the two cases cannot be confused.
  EXPECT_TRUE(window.around_name.empty());
}

TEST(CmdlineTest, TakesTheValuesOfTheOptionsThatShowSystematicErrors) {
  const PlotOptions options =
      parse({"-grid", "200", "-frame", "data", "-sheet", "-summary", "-unit", "px", "-color", "image", "a"});
  // 200 is the finest grid taken; the fault table refuses 201.
  EXPECT_EQ(options.grid_columns, 200U);
  EXPECT_EQ(options.frame, FrameMode::data);
  // Tells a frame that was asked for from the default, since the frame field holds a value in both
  // cases.
  EXPECT_TRUE(options.frame_given);
  EXPECT_TRUE(options.sheet);
  EXPECT_TRUE(options.summary);
  EXPECT_EQ(options.unit, CoordinateUnit::px);
  EXPECT_EQ(options.color, ColorMode::image);
  EXPECT_EQ(unit_text(parse({"-unit", "mm", "a"}).unit), "mm");
  const PlotOptions plain = parse({"a"});
  // Zero columns means that no grid was asked for. It cannot come from the command line, because
  // -grid 0 is a fault.
  EXPECT_EQ(plain.grid_columns, 0U);
  EXPECT_EQ(plain.frame, FrameMode::last);
  EXPECT_FALSE(plain.frame_given);
  EXPECT_EQ(unit_text(plain.unit), "um");
  EXPECT_EQ(parse({"-frame", "all", "a"}).frame, FrameMode::all);
}

// -overview stands for -density -grid 40 -worst 20 -legend -autoscale, each a default that the
// option of its own overrides wherever it stands on the line.
TEST(CmdlineTest, OverviewIsADefaultThatEveryOptionOfItsOwnOverrides) {
  // The rows put the overriding option both before and after -overview. The one before is the
  // telling case: with -worst 50 -overview, a parser that stored 20 on meeting -overview would
  // lose the 50, so the implied values may only fill what was not given.
  struct Case {
    const char* name;
    std::vector<const char*> arguments;
    std::size_t grid_columns;
    std::size_t worst;
    // An explicit -vscale turns this off even with -overview on the line; an -autoscale after the
    // -vscale turns it on again.
    bool automatic_scale;
    // Keeps the number given even while the automatic scale is on: -vscale 500 -autoscale
    // -overview leaves 500 here.
    double vector_scale;
  };
  const Case cases[] = {
      {"alone", {"-overview", "a"}, 40, 20, true, 20},
      {"worst after", {"-overview", "-worst", "50", "a"}, 40, 50, true, 20},
      {"worst before", {"-worst", "50", "-overview", "a"}, 40, 50, true, 20},
      {"grid before", {"-grid", "7", "-overview", "a"}, 7, 20, true, 20},
      {"vscale before", {"-vscale", "500", "-overview", "a"}, 40, 20, false, 500},
      {"vscale after", {"-overview", "-vscale", "500", "a"}, 40, 20, false, 500},
      {"vscale then autoscale", {"-vscale", "500", "-autoscale", "-overview", "a"}, 40, 20, true, 500},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PlotOptions options = parse(c.arguments);
    // Density and legend have no column in the table because they are expected to be on in all the
    // rows.
    EXPECT_TRUE(options.density);
    EXPECT_TRUE(options.legend);
    EXPECT_EQ(options.grid_columns, c.grid_columns);
    EXPECT_EQ(options.worst, c.worst);
    EXPECT_EQ(options.automatic_scale, c.automatic_scale);
    EXPECT_EQ(options.vector_scale, c.vector_scale);
    EXPECT_FALSE(options.first_options_only());
  }
  // -threshold flags besides the 20 longest; -density alone implies nothing else.
  const PlotOptions threshold = parse({"-threshold", "5", "-overview", "a"});
  // A threshold does not count as the user's own -worst, so -overview still fills in its 20.
  EXPECT_EQ(threshold.worst, 20U);
  EXPECT_EQ(threshold.threshold, 5);
  const PlotOptions density = parse({"-density", "a"});
  EXPECT_TRUE(density.density);
  EXPECT_EQ(density.grid_columns, 0U);
  EXPECT_EQ(density.worst, 0U);
  EXPECT_FALSE(density.legend);
  // -quiet changes no byte of the script: the first options' contract still holds with it.
  EXPECT_TRUE(parse({"-quiet", "a"}).quiet);
  // -vscale is itself one of the first options, so giving it together with -quiet keeps the
  // contract too.
  EXPECT_TRUE(parse({"-quiet", "-vscale", "5", "a"}).first_options_only());
}

// -hover draws an svg with its key on: -term svg may be given, before or after it.
TEST(CmdlineTest, HoverDrawsAnSvgWithItsKey) {
  // The element type is written out because nested braces alone give the compiler nothing to
  // deduce it from. The loop keeps the temporary vector alive until it ends, so the reference
  // stays valid.
  for (const std::vector<const char*>& arguments : std::vector<std::vector<const char*>>{
           {"-hover", "a"}, {"-term", "svg", "-hover", "a"}, {"-hover", "-term", "svg", "a"}}) {
    const PlotOptions options = parse(arguments);
    EXPECT_TRUE(options.hover);
    EXPECT_EQ(options.terminal, TerminalKind::svg);
    // None of the three lines has -legend; -hover alone brings the key. With png or eps instead of
    // svg the run ends, whichever option comes first, as the fault table shows.
    EXPECT_TRUE(options.legend);
  }
}

// Every option that changes the script ends the first options' fixed contract; -quiet alone,
// which changes none of it, keeps it.
TEST(CmdlineTest, EveryOptionThatChangesTheScriptLeavesTheFirstOptions) {
  // The rows leave out the input name, which the loop adds; without it the parser would end the
  // process for a missing in-file. A new option that changes the script belongs in this list.
  const std::vector<std::vector<const char*>> changing = {
      {"-density"}, {"-overview"},     {"-grid", "4"},          {"-fit"},  {"-origin", "corner"}, {"-point", "P1"},
      {"-ydown"},   {"-order", "rms"}, {"-color", "direction"}, {"-hover"}};
  // A copy, not a reference, because the input name is appended to it and the list is const.
  for (std::vector<const char*> arguments : changing) {
    SCOPED_TRACE(arguments.front());
    arguments.push_back("a");
    EXPECT_FALSE(parse(arguments).first_options_only());
  }
  EXPECT_TRUE(parse({"-quiet", "a"}).first_options_only());
  // What counts is the value, not the presence of the option: -order file and -origin centre keep
  // the contract, while -order rms and -origin corner, listed above, end it.
  EXPECT_TRUE(parse({"-order", "file", "-origin", "centre", "a"}).first_options_only());
}

// What the shell completion offers is what the parser takes: every word listed is accepted,
// and an option of words takes no word but those.
TEST(CmdlineTest, TheListedWordsAreTheWordsTaken) {
  // Counts the words tried, so that the test cannot pass by finding nothing to try.
  std::size_t listed = 0;
  for (const OptionDescription& option : describe_options(kTestProfile)) {
    for (const std::string_view word : option.words) {
      SCOPED_TRACE(std::string(option.name) + " " + std::string(word));
      // The parser needs texts that end in a null byte, which a string_view does not promise.
      // These copies supply it and have to live until parse has returned.
      const std::string name(option.name);
      const std::string value(word);
      std::vector<const char*> arguments{name.c_str(), value.c_str()};
      // An option may take more values than its word. The rest are filled with "1", so with three
      // values the line reads option, word, 1, 1, in; with one the loop adds nothing.
      for (int more = 1; more < option.values; ++more) arguments.push_back("1");
      arguments.push_back("in");
      // The input name shows that the option took exactly its own values: one too few would leave
      // a second positional argument, one too many would swallow the input. A refused word ends
      // the whole test program, not just this check.
      EXPECT_EQ(parse(arguments).input_name, "in");
      ++listed;
    }
  }
  // -term's five, -labels' three, -color's three, -frame's three, -unit's three, -origin's two,
  // -order's two.
  EXPECT_EQ(listed, 21U);
}

// GoogleTest runs suites whose names end in DeathTest before the others, so the child processes
// start before other tests can leave threads behind.
TEST(CmdlineDeathTest, AnOptionOfWordsTakesNoOtherWord) {
  for (const OptionDescription& option : describe_options(kTestProfile)) {
    // Options without a word list cannot be tested this way: -pointsize, for one, reads a word
    // that is no number as 0.
    if (option.words.empty()) continue;
    SCOPED_TRACE(option.name);
    const std::string name(option.name);
    EXPECT_EXIT(parse({name.c_str(), "nonsense", "in"}), testing::ExitedWithCode(1), "Illegal argument");
  }
}

TEST(CmdlineTest, ListsEachProgramsOwnOptions) {
  // The views returned outlive the loop over the descriptions, so the option names have to refer
  // to text that lives on after it.
  const auto names = [](const ToolProfile& profile) {
    std::vector<std::string_view> listed;
    for (const OptionDescription& option : describe_options(profile)) listed.push_back(option.name);
    return listed;
  };
  // Both profiles are copies of kTestProfile with just the option set replaced, so a difference
  // between the two lists comes from that field alone.
  ToolProfile objplot = kTestProfile;
  objplot.option_set = kObjplotOptions;
  ToolProfile imgplot = kTestProfile;
  imgplot.option_set = kImgplotOptions;
  const std::vector<std::string_view> objplot_options = names(objplot);
  const std::vector<std::string_view> imgplot_options = names(imgplot);
  // Compares whole names, hyphen included, so a longer option that begins the same way is no
  // match.
  const auto has = [](const std::vector<std::string_view>& options, std::string_view name) {
    return std::find(options.begin(), options.end(), name) != options.end();
  };
  EXPECT_TRUE(has(objplot_options, "-labels"));
  EXPECT_FALSE(has(objplot_options, "-perimage"));
  EXPECT_TRUE(has(imgplot_options, "-perimage"));
  EXPECT_FALSE(has(imgplot_options, "-labels"));
  for (const std::string_view shared :
       {"-term", "-output", "-window", "-help", "-grid", "-density", "-overview", "-quiet"}) {
    // The streamed name tells which of the shared options is missing; the line number alone would
    // not.
    EXPECT_TRUE(has(objplot_options, shared)) << shared;
    EXPECT_TRUE(has(imgplot_options, shared)) << shared;
  }
  for (const OptionDescription& option : describe_options(objplot))
    if (option.name == "-color") {
      // The extra parentheses are needed: the preprocessor does not treat braces as grouping, so
      // the comma between the words would otherwise split the macro's arguments. The comparison
      // also fixes the order of the words. This program does not offer image, which kTestProfile
      // does.
      EXPECT_EQ(option.words, (std::vector<std::string_view>{"length", "direction"}));
    }
}

TEST(CmdlineTest, StrictMakesAStoppedReadingAFault) {
  EXPECT_FALSE(parse({"a"}).strict);
  EXPECT_TRUE(parse({"-strict", "a"}).strict);
  // Also holds after the input name: options are still read there until a -- ends them.
  EXPECT_TRUE(parse({"a", "-strict"}).strict);
}

// Reads the longest number at the start of the text, after any white space, and ignores what
// follows; a text that starts with no number gives 0. Options such as -worst and -threshold are
// stricter and refuse 5x or 10mm.
TEST(CmdlineTest, ConvertsOptionValuesLeniently) {
  EXPECT_EQ(convert_option_value("2.5x"), 2.5);
  EXPECT_EQ(convert_option_value("\t\n -3e2"), -300.0);
  EXPECT_EQ(convert_option_value("x2"), 0.0);
  EXPECT_EQ(convert_option_value(""), 0.0);
  EXPECT_EQ(convert_option_value("1e-999"), 0.0);
  // Overflow comes back as infinity and is not refused here. Refusing it is a separate step of the
  // parser: -vscale 1e999 ends the run with an illegal argument.
  EXPECT_EQ(convert_option_value("1e999"), HUGE_VAL);
  EXPECT_EQ(convert_option_value("-1e999"), -HUGE_VAL);
}

// The rows sit on or near the limits, which depend on the terminal: 400 to 16384 pixels for png,
// from 350 for svg, and from 2.5 up to 200 inches for eps and pdf. Rounding serves the check
// alone: 399.5 passes because it rounds to 400, yet 399.5 is what gets stored.
TEST(CmdlineTest, TakesEverySizeThatGnuplotDrawsAsAsked) {
  const struct {
    std::vector<const char*> arguments;
    double width, height;
  } cases[] = {
      {{"-size", "400", "16384", "a"}, 400, 16384},
      {{"-size", "399.5", "16384.4", "a"}, 399.5, 16384.4},  // whole pixels once rounded
      {{"-term", "svg", "-size", "350", "480", "a"}, 350, 480},
      {{"-term", "pngcairo", "-size", "640", "400", "a"}, 640, 400},
      {{"-term", "eps", "-size", "2.5", "200", "a"}, 2.5, 200},
      {{"-term", "pdf", "-size", "3", "2.5", "a"}, 3, 2.5},
      {{"-size", "1200", "900", "-term", "pdf", "-size", "8", "6", "a"}, 8, 6},  // the later size holds
  };
  for (const auto& c : cases) {
    const PlotOptions options = parse(c.arguments);
    // Guards the dereferences below. A failed ASSERT leaves the whole test, so the rows after it
    // are not tried.
    ASSERT_TRUE(options.size.has_value());
    EXPECT_EQ(options.size->width, c.width);
    EXPECT_EQ(options.size->height, c.height);
  }
}

using ::testing::ExitedWithCode;

// One command line that ends the process, with the status and the text it has to end with.
struct FaultCase {
  const char* name;
  std::vector<const char*> arguments;
  // 1 for a fault; 0 where help or the version was asked for.
  int status;
  // A regular expression searched for in standard error. ^ and a closing \n$ pin the whole output;
  // rows without the $ accept more text after the match. Four backslashes in the source match one
  // in the output: a tab, byte 0x09, is shown as \x09, so "\t2" is expected as \x092.
  const char* stderr_pattern;
};

// Arguments are judged from left to right, so -x -version is a fault while -version -x prints the
// version. Sizes are the exception: their limits depend on the terminal, which may come later, so
// -size 6 4 -term png names 6. Finite values can still fail together: a window from -1e308 to
// 1e308 is 2e308 wide, more than a double holds. 4294967297 is 2^32 + 1, which would pass for 1 if
// cut to 32 bits.
TEST(CmdlineDeathTest, EveryFaultEndsTheRunWithItsText) {
  // In this style the child process starts the test program afresh and runs up to the one
  // statement under test, instead of going on from a fork, which is unreliable once threads exist.
  // It costs a program start for each row.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const FaultCase cases[] = {
      {"unknown option", {"-foo"}, 1, "^testplot: Illegal option: -foo\n$"},
      {"hover on png", {"-hover", "-term", "png", "a"}, 1, "^testplot: Illegal argument: png\n$"},
      {"hover after eps", {"-term", "eps", "-hover", "a"}, 1, "^testplot: Illegal argument: eps\n$"},
      {"lone hyphen", {"a", "-"}, 1, "^testplot: Illegal option: -\n$"},
      {"help in capitals", {"-HELP"}, 1, "^testplot: Illegal option: -HELP\n$"},
      {"longer word", {"-helpme"}, 1, "^testplot: Illegal option: -helpme\n$"},
      {"input beginning with a hyphen", {"-pts.opa"}, 1, "^testplot: Illegal option: -pts.opa\n$"},
      {"bad terminal", {"-term", "PNG", "a"}, 1, "^testplot: Illegal argument: PNG\n$"},
      {"help as the terminal", {"-term", "-help"}, 1, "^testplot: Illegal argument: -help\n$"},
      {"two inputs", {"a", "b"}, 1, "^testplot: Too many arguments given: b\n$"},
      {"option value missing", {"a", "-vscale"}, 1, "^testplot: Missing value for option: -vscale\n$"},
      {"second offset missing", {"a", "-offset", "1"}, 1, "^testplot: Missing value for option: -offset\n$"},
      {"terminal missing", {"-term"}, 1, "^testplot: Missing value for option: -term\n$"},
      {"no input", {"-vscale", "2"}, 1, "^testplot: Missing argument: in-file\n$"},
      {"infinite scale", {"-vscale", "1e999", "a"}, 1, "^testplot: Illegal argument: 1e999\n$"},
      {"point size too large for a float", {"-pointsize", "1e39", "a"}, 1, "^testplot: Illegal argument: 1e39\n$"},
      {"offset too large for a float", {"-offset", "0", "-4e38", "a"}, 1, "^testplot: Illegal argument: -4e38\n$"},
      {"size below 400 pixels", {"-size", "399.4", "900", "a"}, 1, "^testplot: Illegal argument: 399.4\n$"},
      {"svg size below 350 pixels",
       {"-term", "svg", "-size", "900", "349", "a"},
       1,
       "^testplot: Illegal argument: 349\n$"},
      {"pngcairo size below 400 pixels",
       {"-term", "pngcairo", "-size", "300", "900", "a"},
       1,
       "^testplot: Illegal argument: 300\n$"},
      {"size above 16384 pixels", {"-size", "900", "16384.5", "a"}, 1, "^testplot: Illegal argument: 16384.5\n$"},
      {"size past 32 bits", {"-size", "4294967297", "900", "a"}, 1, "^testplot: Illegal argument: 4294967297\n$"},
      {"svg size of no width",
       {"-term", "svg", "-size", "1e300", "1e300", "a"},
       1,
       "^testplot: Illegal argument: 1e300\n$"},
      {"size checked for the terminal given after it",
       {"-size", "6", "4", "-term", "png", "a"},
       1,
       "^testplot: Illegal argument: 6\n$"},
      {"eps size below 2.5 inches",
       {"-term", "eps", "-size", "2.4", "3", "a"},
       1,
       "^testplot: Illegal argument: 2.4\n$"},
      {"pdf size below 2.5 inches", {"-term", "pdf", "-size", "4", "2", "a"}, 1, "^testplot: Illegal argument: 2\n$"},
      {"pdf size above 200 inches",
       {"-size", "4", "200.5", "-term", "pdf", "a"},
       1,
       "^testplot: Illegal argument: 200.5\n$"},
      {"worst missing", {"a", "-worst"}, 1, "^testplot: Missing value for option: -worst\n$"},
      {"worst of none", {"-worst", "0", "a"}, 1, "^testplot: Illegal argument: 0\n$"},
      {"worst not whole", {"-worst", "2.5", "a"}, 1, "^testplot: Illegal argument: 2.5\n$"},
      {"worst with a unit", {"-worst", "5x", "a"}, 1, "^testplot: Illegal argument: 5x\n$"},
      {"worst negative", {"-worst", "-3", "a"}, 1, "^testplot: Illegal argument: -3\n$"},
      {"threshold of zero", {"-threshold", "0", "a"}, 1, "^testplot: Illegal argument: 0\n$"},
      {"threshold infinite", {"-threshold", "1e999", "a"}, 1, "^testplot: Illegal argument: 1e999\n$"},
      {"threshold of no number", {"-threshold", "nan", "a"}, 1, "^testplot: Illegal argument: nan\n$"},
      {"threshold empty", {"-threshold", "", "a"}, 1, "^testplot: Illegal argument: \n$"},
      {"threshold with a unit", {"-threshold", "10mm", "a"}, 1, "^testplot: Illegal argument: 10mm\n$"},
      {"colour not drawn", {"-color", "hue", "a"}, 1, "^testplot: Illegal argument: hue\n$"},
      {"grid of none", {"-grid", "0", "a"}, 1, "^testplot: Illegal argument: 0\n$"},
      {"grid too fine", {"-grid", "201", "a"}, 1, "^testplot: Illegal argument: 201\n$"},
      {"grid not whole", {"-grid", "2.5", "a"}, 1, "^testplot: Illegal argument: 2.5\n$"},
      {"grid missing", {"a", "-grid"}, 1, "^testplot: Missing value for option: -grid\n$"},
      {"frame unknown", {"-frame", "first", "a"}, 1, "^testplot: Illegal argument: first\n$"},
      {"unit unknown", {"-unit", "cm", "a"}, 1, "^testplot: Illegal argument: cm\n$"},
      {"unit missing", {"a", "-unit"}, 1, "^testplot: Missing value for option: -unit\n$"},
      {"colour missing", {"a", "-color"}, 1, "^testplot: Missing value for option: -color\n$"},
      {"window cut short", {"a", "-window", "1", "2", "3"}, 1, "^testplot: Missing value for option: -window\n$"},
      {"window of no width", {"-window", "1", "2", "1", "4", "a"}, 1, "^testplot: Illegal argument: 1\n$"},
      {"window of no height", {"-window", "1", "2", "3", "2.0", "a"}, 1, "^testplot: Illegal argument: 2.0\n$"},
      {"window corner of no number", {"-window", "1", "x", "3", "4", "a"}, 1, "^testplot: Illegal argument: x\n$"},
      {"window corner infinite", {"-window", "1", "2", "1e999", "4", "a"}, 1, "^testplot: Illegal argument: 1e999\n$"},
      {"around without radius", {"a", "-around", "P1"}, 1, "^testplot: Missing value for option: -around\n$"},
      {"around of no radius", {"-around", "P1", "0", "a"}, 1, "^testplot: Illegal argument: 0\n$"},
      {"around an empty name",
       {"-window", "0", "0", "1", "1", "-around", "", "5", "a"},
       1,
       "^testplot: Illegal argument: \n$"},
      {"around a radius whose window is not finite",
       {"-around", "P1", "1e308", "a"},
       1,
       "^testplot: Illegal argument: 1e308\n$"},
      {"window wider than a double",
       {"-window", "-1e308", "0", "1e308", "1", "a"},
       1,
       "^testplot: Illegal argument: 1e308\n$"},
      {"window higher than a double",
       {"-window", "0", "-1e308", "1", "1e308", "a"},
       1,
       "^testplot: Illegal argument: 1e308\n$"},
      {"worst with a leading blank", {"-worst", " 5", "a"}, 1, "^testplot: Illegal argument:  5\n$"},
      {"worst with a trailing blank", {"-worst", "5 ", "a"}, 1, "^testplot: Illegal argument: 5 \n$"},
      {"threshold with a leading tab", {"-threshold", "\t2", "a"}, 1, "^testplot: Illegal argument: \\\\x092\n$"},
      {"grid with a leading blank", {"-grid", " 4", "a"}, 1, "^testplot: Illegal argument:  4\n$"},
      {"window corner with a blank", {"-window", "0", "0", " 1", "1", "a"}, 1, "^testplot: Illegal argument:  1\n$"},
      {"around radius with a blank", {"-around", "P1", "5 ", "a"}, 1, "^testplot: Illegal argument: 5 \n$"},
      {"point size above 100", {"-pointsize", "100.5", "a"}, 1, "^testplot: Illegal argument: 100.5\n$"},
      {"point size far above 100", {"-pointsize", "1e20", "a"}, 1, "^testplot: Illegal argument: 1e20\n$"},
      {"an option after the options ended",
       {"--", "a", "-vscale"},
       1,
       "^testplot: Too many arguments given: -vscale\n$"},
      {"help with two hyphens", {"--help"}, 0, "^Usage: testplot \\[options\\] in-file > gp-file\n"},
      {"version with two hyphens", {"--version", "a"}, 0, "^testplot version 9.9.9 "},
      {"three hyphens", {"---help"}, 1, "^testplot: Illegal option: ---help\n$"},
      {"two hyphens before another option", {"--vscale", "2", "a"}, 1, "^testplot: Illegal option: --vscale\n$"},
      {"line break in the input name", {"a\nb"}, 1, "^testplot: Unsupported character in file name: a\\\\x0ab\n$"},
      {"carriage return in the input name", {"a\rb"}, 1, "^testplot: Unsupported character in file name: a\\\\x0db\n$"},
      {"an escape sequence in an option", {"-x\x1b[2J"}, 1, "^testplot: Illegal option: -x\\\\x1b\\[2J\n$"},
      {"fault before version", {"-x", "-version"}, 1, "^testplot: Illegal option: -x\n$"},
      {"fault before help", {"a", "b", "-help"}, 1, "^testplot: Too many arguments given: b\n$"},
      {"version first",
       {"-version", "-x"},
       0,
       "^testplot version 9.9.9 \\(12/2026\\) compiled Dec 22 2026 10:11:12\n$"},
      {"version after a missing file", {"no-such-file", "-version"}, 0, "^testplot version 9.9.9"},
      {"help after options", {"-vscale", "3", "a", "-help"}, 0, "^Usage: testplot \\[options\\] in-file > gp-file\n"},
  };
  for (const FaultCase& c : cases) {
    SCOPED_TRACE(c.name);
    // parse runs in a child process, so its exit ends that child and the loop goes on. A parse
    // that returns instead of exiting fails the row.
    EXPECT_EXIT(parse(c.arguments), ExitedWithCode(c.status), c.stderr_pattern);
  }
}

// A bare program name gives the same usage text as -help but with status 1. The whole text of
// fail_usage is pinned, so a change there has to be made here too; ARGUMENT LINE and POINT SIZE
// LINE are the profile's argument_line and point_size_line. Braces and the bar are escaped because
// they are operators in a regular expression.
TEST(CmdlineDeathTest, NameAloneGivesTheUsageText) {
  const char* arguments[] = {"testplot"};
  EXPECT_EXIT(parse_command_line(1, arguments, kTestProfile), ExitedWithCode(1),
              "^Usage: testplot \\[options\\] in-file > gp-file\n"
              "Arguments:\n"
              "  in-file      ARGUMENT LINE\n"
              "  gp-file      Gnuplot filename.\n"
              "Options:\n"
              "  -help            Show this text.\n"
              "  POINT SIZE LINE\n"
              "  -offset x y      Set label offset. Default: 0.5 0.5.\n"
              "  -vscale sc       Set vector scale factor. Default: 20.\n"
              "  -term <term>     Set terminal type = \\{png \\| eps\\}. Default: png.\n"
              "  -version         Show program version.\n$");
}

// With a count of 0 there is not even a program name and the first pointer is null, so the parser
// may not read it. The result is the missing in-file diagnostic, not the usage text that a count
// of 1 gives.
TEST(CmdlineDeathTest, NoArgumentVectorAtAllHasNoInput) {
  const char* arguments[] = {nullptr};
  // Calls the parser directly, because the parse helper always adds a program name and so cannot
  // produce a count of 0.
  EXPECT_EXIT(parse_command_line(0, arguments, kTestProfile), ExitedWithCode(1),
              "^testplot: Missing argument: in-file\n$");
}

}  // namespace
}  // namespace plots
