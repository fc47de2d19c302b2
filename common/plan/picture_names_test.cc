/*
 * Checks the rules for picture names against tables of cases, one table for each test. A row holds
 * an input and what is expected from it, SCOPED_TRACE adds the row's input to a failure's message,
 * and EXPECT_EQ lets the remaining rows run after one fails. The numbered and the summary names
 * share a table because both split a picture's name at the same place.
 */
#include "common/plan/picture_names.h"

#include <gtest/gtest.h>

#include <string>

#include "common/plan/summary_plot.h"

namespace plots {
namespace {

TEST(PictureNamesTest, DerivesThePictureNameFromTheLastComponent) {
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

// Both names put their suffix where extension_start points. For .hidden that is the end of the
// name, while .hidden.png is split before .png.
TEST(PictureNamesTest, NamesDerivedFromAPictureNameKeepALeadingDot) {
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
    EXPECT_EQ(numbered_picture_name(c.picture, 7, 12), c.numbered);
    EXPECT_EQ(summary_picture_name(c.picture), c.summary);
  }
}

TEST(PictureNamesTest, PictureNameGivenIsKeptFromHomeFolderExpansion) {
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
    // A name given is returned before the base name and the terminal's extension are looked at, so
    // "ignored" must show up in no result.
    EXPECT_EQ(picture_name(options, "ignored"), c.expected);
  }
}

}  // namespace
}  // namespace plots
