#include "imgplot/residual_plan.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "common/plan/hover_texts.h"
#include "imgplot/profile.h"
#include "imgplot/residual_key.h"

namespace plots {
namespace {

ResidualFile two_images(bool named = false) {
  TokenReader input(
      "a 200 100 p1 10 10 1 1 p2 -10 -10 2 0 stop-dep "
      "b 400 300 q1 0 0 0 3 stop-dep");
  ResidualReadResult read = read_residuals(input, 0, {.point_names = named});
  return std::move(read.file);
}

// The texts of a picture's plot command sources, in order.
std::vector<std::string> sources_of(const ResidualScriptPlan& plan, std::size_t picture) {
  std::vector<std::string> texts;
  const ResidualScriptPlan::SourceList& sources = plan.sources[picture];
  for (std::size_t at = 0; at < sources.count; ++at) texts.push_back(plan.source_texts[sources.texts[at]]);
  return texts;
}

TEST(ResidualPlanTest, OnePictureOrOneOfEachImageWithTheirFramesAndNames) {
  const ResidualFile file = two_images();
  PlotOptions options;
  const ResidualScriptPlan one = plan_residual_script(file, {kImgplotProfile, options, "r_res"});
  ASSERT_EQ(one.pictures.size(), 1U);
  EXPECT_EQ(one.pictures[0].name, "r_res.png");
  EXPECT_EQ(one.pictures[0].image_name, "");
  EXPECT_EQ(one.pictures[0].end, 3U);
  EXPECT_EQ(one.pictures[0].x_range.high, 200);  // the last block's area, centred on zero

  options.per_image = true;
  options.legend = true;
  options.automatic_scale = true;
  const ResidualScriptPlan each = plan_residual_script(file, {kImgplotProfile, options, "r_res"});
  ASSERT_EQ(each.pictures.size(), 2U);
  EXPECT_EQ(each.pictures[0].name, "r_res_001.png");
  EXPECT_EQ(each.pictures[1].name, "r_res_002.png");
  EXPECT_EQ(each.pictures[0].image_name, "a");
  EXPECT_EQ(each.pictures[0].first, 0U);
  EXPECT_EQ(each.pictures[0].end, 2U);
  EXPECT_EQ(each.pictures[1].first, 2U);
  EXPECT_EQ(each.pictures[0].y_range.low, -50);
  EXPECT_FALSE(each.pictures[0].clears_key_before);
  EXPECT_TRUE(each.pictures[1].clears_key_before);
  ASSERT_TRUE(each.pictures[0].key.has_value() && each.pictures[1].key.has_value());
  // One scale for both: image a's two points lie 28 apart, more than a tenth of its frame (20);
  // 20 / 3 is nearest to 5.
  EXPECT_TRUE(each.scale.chosen);
  EXPECT_EQ(each.scale.scale, 5);
}

TEST(ResidualPlanTest, FrameAllGivesEveryPictureTheLargestImageArea) {
  TokenReader input("a 200 100 p1 10 10 1 1 stop-dep b -400 50 q1 0 0 0 3 stop-dep c 300 -250 r1 1 1 1 1 stop-dep");
  const ResidualFile file = std::move(read_residuals(input).file);
  PlotOptions options;
  options.frame = FrameMode::all;
  for (const bool per_image : {false, true}) {
    SCOPED_TRACE(per_image ? "a picture of each image" : "one picture");
    options.per_image = per_image;
    const ResidualScriptPlan plan = plan_residual_script(file, {kImgplotProfile, options, "r_res"});
    ASSERT_EQ(plan.pictures.size(), per_image ? 3U : 1U);
    for (const PicturePlan& picture : plan.pictures) {
      EXPECT_EQ(picture.x_range.low, -200);
      EXPECT_EQ(picture.x_range.high, 200);
      EXPECT_EQ(picture.y_range.low, -125);
      EXPECT_EQ(picture.y_range.high, 125);
    }
  }
}

TEST(ResidualPlanTest, FlagsTheLongestOfEachPictureAndNamesThem) {
  const ResidualFile file = two_images(true);
  PlotOptions options;
  options.worst = 1;
  options.legend = true;
  // One picture of all: the longest of all, named with its image.
  const ResidualScriptPlan one = plan_residual_script(file, {kImgplotProfile, options, "r_res"});
  ASSERT_EQ(one.flagged.size(), 1U);
  ASSERT_EQ(one.flagged[0].size(), 1U);
  EXPECT_EQ(one.flagged[0][0].point, 2U);
  EXPECT_EQ(one.flagged[0][0].name, "q1 (b)");
  // points, vectors, flagged vectors, their names
  EXPECT_EQ(sources_of(one, 0),
            (std::vector<std::string>{"'-' with points pt 5", "'-' with vectors arrowstyle 1",
                                      "'-' with vectors arrowstyle 3", flagged_names_source(options, false)}));
  EXPECT_EQ(one.pictures[0].key->entries.back().title, "flagged: the 1 longest");

  // One picture of each image: the longest of each, named alone; the panel alike on both.
  options.per_image = true;
  options.threshold = 2.5;
  const ResidualScriptPlan each = plan_residual_script(file, {kImgplotProfile, options, "r_res"});
  ASSERT_EQ(each.flagged.size(), 2U);
  ASSERT_EQ(each.flagged[0].size(), 1U);
  EXPECT_EQ(each.flagged[0][0].point, 1U);  // p2: 2 against p1's 1.41
  EXPECT_EQ(each.flagged[0][0].name, "p2");
  EXPECT_EQ(each.flagged[1][0].name, "q1");
  EXPECT_EQ(each.pictures[0].panel.size, each.pictures[1].panel.size);
  EXPECT_EQ(each.pictures[0].panel.side, each.pictures[1].panel.side);
  EXPECT_EQ(each.pictures[0].key->key_at.x, each.pictures[1].key->key_at.x);
  EXPECT_EQ(each.pictures[0].key->key_at.y, each.pictures[1].key->key_at.y);

  // Over a threshold only: a picture without such a residual has no block of them.
  options.worst = 0;
  const ResidualScriptPlan over = plan_residual_script(file, {kImgplotProfile, options, "r_res"});
  EXPECT_TRUE(over.flagged[0].empty());
  EXPECT_EQ(sources_of(over, 0).size(), 2U);
  EXPECT_EQ(over.flagged[1].size(), 1U);
}

TEST(ResidualPlanTest, ManyFlaggedResidualsAreEachNamedWithTheirOwnPointAndImage) {
  // Thousands flagged, named in parts on every core: each must get its own point's name and
  // image, whatever part it falls in, on one picture of all and on a picture of each image.
  std::string text;
  for (int image = 0; image < 30; ++image) {
    text += "img" + std::to_string(image) + " 200 100 ";
    for (int point = 0; point < 1000; ++point)
      text +=
          "pt" + std::to_string(image * 1000 + point) + " 1 1 " + std::to_string((point * 37 + image) % 100) + " 0 ";
    text += "stop-dep ";
  }
  TokenReader input(text);
  const ResidualFile file = std::move(read_residuals(input, 0, {.point_names = true}).file);
  for (const bool per_image : {false, true}) {
    SCOPED_TRACE(per_image ? "per image" : "one picture");
    PlotOptions options;
    options.threshold = 40;
    options.per_image = per_image;
    const ResidualScriptPlan plan = plan_residual_script(file, {kImgplotProfile, options, "r_res"});
    std::size_t flagged = 0;
    for (std::size_t picture = 0; picture < plan.flagged.size(); ++picture) {
      for (const FlaggedResidual& residual : plan.flagged[picture]) {
        const std::string point_name = "pt" + std::to_string(residual.point);
        const std::string image_name = "img" + std::to_string(residual.point / 1000);
        ASSERT_EQ(residual.point_name, point_name);
        ASSERT_EQ(residual.block, residual.point / 1000);
        ASSERT_EQ(residual.name, per_image ? point_name : point_name + " (" + image_name + ")");
        if (per_image) {
          ASSERT_EQ(picture, residual.block);
        }
        ++flagged;
      }
    }
    EXPECT_EQ(flagged, 30U * 590U);  // (point * 37 + image) % 100 above 40: 59 of every 100
  }
}

TEST(ResidualPlanTest, ManyPicturesPlaceTheirFlaggedNamesAsEachAlone) {
  // A picture of each of many images, their flagged names placed on every core: each side and
  // each picture's blocks as a plan of that image alone gives them. Points near the right edge
  // and long names put some names left of their points.
  const auto image_text = [](int image) {
    std::string text = "img" + std::to_string(image) + " 200 100 ";
    for (int point = 0; point < 40; ++point)
      text += "a_rather_long_point_name_" + std::to_string(image * 100 + point) + " " +
              std::to_string((point * 53 + image * 7) % 200) + " " + std::to_string((point * 31) % 100) + " " +
              std::to_string((point * 37 + image) % 11) + " 1 ";
    return text + "stop-dep ";
  };
  constexpr int kImages = 150;
  std::string text;
  for (int image = 0; image < kImages; ++image) text += image_text(image);
  TokenReader input(text);
  const ResidualFile file = std::move(read_residuals(input, 0, {.point_names = true}).file);
  PlotOptions options;
  options.worst = 3;
  options.per_image = true;
  const ResidualScriptPlan all = plan_residual_script(file, {kImgplotProfile, options, "r_res"});
  ASSERT_EQ(all.flagged.size(), static_cast<std::size_t>(kImages));
  std::size_t to_left = 0;
  for (int image = 0; image < kImages; ++image) {
    SCOPED_TRACE(image);
    const std::string one_text = image_text(image);  // the reader views it
    TokenReader one_input(one_text);
    const ResidualFile one_file = std::move(read_residuals(one_input, 0, {.point_names = true}).file);
    const ResidualScriptPlan one = plan_residual_script(one_file, {kImgplotProfile, options, "r_res"});
    const auto at = static_cast<std::size_t>(image);
    ASSERT_EQ(all.flagged[at].size(), one.flagged[0].size());
    for (std::size_t mark = 0; mark < one.flagged[0].size(); ++mark) {
      EXPECT_EQ(all.flagged[at][mark].to_left, one.flagged[0][mark].to_left);
      to_left += one.flagged[0][mark].to_left ? 1U : 0U;
    }
    EXPECT_EQ(all.flagged_blocks[at].names, one.flagged_blocks[0].names);
    EXPECT_EQ(all.flagged_blocks[at].names_to_left, one.flagged_blocks[0].names_to_left);
    EXPECT_EQ(sources_of(all, at), sources_of(one, 0));
  }
  EXPECT_GT(to_left, 0U);  // the case of a name left of its point is there
}

TEST(ResidualPlanTest, TheFrameIsTheLastImageTheLargestOrThePointsOwnAndTheCanvasTakesItsShape) {
  const ResidualFile file = two_images();
  PlotOptions options;
  struct Case {
    FrameMode frame;
    bool per_image;
    PlotRange x, y;  // of the first picture
  };
  const Case cases[] = {
      {FrameMode::last, false, {-200, 200}, {-150, 150}},
      {FrameMode::all, false, {-200, 200}, {-150, 150}},
      // The points reach from (-10, -10) to (10, 10): a tenth more on each side.
      {FrameMode::data, false, {-12, 12}, {-12, 12}},
      {FrameMode::last, true, {-100, 100}, {-50, 50}},
      {FrameMode::all, true, {-200, 200}, {-150, 150}},
      {FrameMode::data, true, {-12, 12}, {-12, 12}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.frame) << " per image " << c.per_image);
    options.frame = c.frame;
    options.frame_given = true;
    options.per_image = c.per_image;
    const ResidualScriptPlan plan = plan_residual_script(file, {kImgplotProfile, options, "r_res"});
    EXPECT_EQ(plan.pictures[0].x_range.low, c.x.low);
    EXPECT_EQ(plan.pictures[0].x_range.high, c.x.high);
    EXPECT_EQ(plan.pictures[0].y_range.low, c.y.low);
    EXPECT_EQ(plan.pictures[0].y_range.high, c.y.high);
    ASSERT_TRUE(plan.pictures[0].canvas.has_value());
    EXPECT_EQ(plan.pictures[0].canvas->width, 900);  // the larger side as without the option
  }
  // A 4:3 frame on a png canvas of 900 px wide: lower than wide by about the frame's shape.
  options.frame = FrameMode::last;
  options.per_image = false;
  const ResidualScriptPlan wide = plan_residual_script(file, {kImgplotProfile, options, "r_res"});
  EXPECT_GT(wide.pictures[0].canvas->height, 600);
  EXPECT_LT(wide.pictures[0].canvas->height, 760);
  // Without -frame, -perimage or -sheet, and with -size, the canvas is the options' own.
  options.frame_given = false;
  EXPECT_FALSE(plan_residual_script(file, {kImgplotProfile, options, "r_res"}).pictures[0].canvas.has_value());
  options.frame_given = true;
  options.size = PictureSize{500, 500};
  EXPECT_FALSE(plan_residual_script(file, {kImgplotProfile, options, "r_res"}).pictures[0].canvas.has_value());
}

TEST(ResidualPlanTest, ColoursByImageGiveEachImageAKeyEntryOrTheirNumbersAColourBox) {
  PlotOptions options;
  options.color = ColorMode::image;
  const ResidualFile two = two_images();
  const ResidualScriptPlan few = plan_residual_script(two, {kImgplotProfile, options, "r_res"});
  EXPECT_EQ(few.color_column, ResidualScriptPlan::ColorColumn::image_rgb);
  // A key of the images even without -legend, and no colour box.
  ASSERT_TRUE(few.pictures[0].key.has_value());
  ASSERT_EQ(few.pictures[0].key->entries.size(), 2U);
  EXPECT_EQ(few.pictures[0].key->entries[1].title, "b");
  EXPECT_EQ(few.pictures[0].key->entries[1].sample, "with points pt 5 ps 1.5 lc rgb '#F28E2B'");
  EXPECT_FALSE(few.pictures[0].color_box.has_value());
  EXPECT_EQ(sources_of(few, 0).at(1), "'-' using 1:2:3:4:5 with vectors arrowstyle 6");

  std::string text;
  for (int image = 1; image <= 11; ++image)
    text.append("i").append(std::to_string(image)).append(" 100 100 p 1 2 3 4 stop-dep ");
  TokenReader input(text);
  const ResidualReadResult many = read_residuals(input);
  const ResidualScriptPlan numbered = plan_residual_script(many.file, {kImgplotProfile, options, "r_res"});
  EXPECT_EQ(numbered.color_column, ResidualScriptPlan::ColorColumn::image_number);
  EXPECT_FALSE(numbered.pictures[0].key.has_value());
  ASSERT_TRUE(numbered.pictures[0].color_box.has_value());
  EXPECT_EQ(numbered.pictures[0].color_box->low, 1);
  EXPECT_EQ(numbered.pictures[0].color_box->high, 11);
  EXPECT_EQ(numbered.pictures[0].color_box->label, "image number");

  // Without images there is nothing to colour.
  TokenReader empty("");
  EXPECT_EQ(plan_residual_script(read_residuals(empty).file, {kImgplotProfile, options, "e_res"}).color_column,
            ResidualScriptPlan::ColorColumn::none);
}

TEST(ResidualPlanTest, ASheetDrawsEveryImageInOneFrameWithOneKey) {
  const ResidualFile file = two_images(true);
  PlotOptions options;
  options.sheet = true;
  options.per_image = true;  // the sheet wins
  options.legend = true;
  options.worst = 1;
  const ResidualScriptPlan plan = plan_residual_script(file, {kImgplotProfile, options, "r_res"});
  ASSERT_TRUE(plan.sheet.has_value());
  ASSERT_EQ(plan.pictures.size(), 2U);
  EXPECT_EQ(plan.sheet->names, std::vector<std::string>{"r_res.png"});
  EXPECT_EQ(plan.sheet->starts, std::vector<std::size_t>{0});
  EXPECT_EQ(plan.sheet->panel_names[1], "b");
  EXPECT_EQ(plan.sheet->panel_figures[1], "1 pt\nRMS 3.00 um");
  // An image without points has no RMS.
  TokenReader with_empty("a 200 100 p1 10 10 1 1 stop-dep b 400 300 stop-dep");
  const ResidualScriptPlan empty_panel =
      plan_residual_script(read_residuals(with_empty).file, {kImgplotProfile, options, "r_res"});
  ASSERT_TRUE(empty_panel.sheet.has_value());
  EXPECT_EQ(empty_panel.sheet->panel_figures[1], "0 pts\nRMS -");
  for (const PicturePlan& picture : plan.pictures) {
    EXPECT_EQ(picture.name, "r_res.png");
    EXPECT_EQ(picture.x_range.high, 200);  // one frame: the last block's, as without -frame
    EXPECT_EQ(picture.panel.size, 0);      // the layout's margins, not a panel's
  }
  // The key once, with the last panel; flagged names alone, the panel naming the image.
  EXPECT_FALSE(plan.pictures[0].key.has_value());
  ASSERT_TRUE(plan.pictures[1].key.has_value());
  EXPECT_EQ(plan.flagged[1][0].name, "q1");
  ASSERT_TRUE(plan.pictures[0].canvas.has_value());

  // More images than a sheet holds: numbered sheets, each with its key.
  std::string text;
  for (std::size_t image = 0; image < kMostSheetPanels + 1; ++image) text.append("i 10 10 p 1 2 3 4 stop-dep ");
  TokenReader input(text);
  const ResidualReadResult many = read_residuals(input);
  const ResidualScriptPlan sheets = plan_residual_script(many.file, {kImgplotProfile, options, "r_res"});
  EXPECT_EQ(sheets.sheet->names, (std::vector<std::string>{"r_res_sheet_001.png", "r_res_sheet_002.png"}));
  EXPECT_EQ(sheets.sheet->starts, (std::vector<std::size_t>{0, kMostSheetPanels}));
  EXPECT_TRUE(sheets.pictures[kMostSheetPanels - 1].key.has_value());
  EXPECT_TRUE(sheets.pictures[kMostSheetPanels].key.has_value());
  EXPECT_FALSE(sheets.pictures[0].key.has_value());
}

TEST(ResidualPlanTest, AFileOfNoBlockHasOnePictureEvenWithPerImage) {
  TokenReader input("");
  const ResidualReadResult read = read_residuals(input);
  PlotOptions options;
  options.per_image = true;
  const ResidualScriptPlan plan = plan_residual_script(read.file, {kImgplotProfile, options, "e_res"});
  ASSERT_EQ(plan.pictures.size(), 1U);
  EXPECT_EQ(plan.pictures[0].name, "e_res.png");
}

// A density image stands for each picture's points and vectors: its own source, shades the
// pictures share, and the shades first in the key.
TEST(ResidualPlanTest, EachPictureHasItsDensityImageInSharedShades) {
  TokenReader input(
      "a 200 100 p1 10 10 1 1 p2 10 10 2 0 p3 10 10 0 1 stop-dep "
      "b 200 100 q1 0 0 0 3 stop-dep");
  const ResidualFile file = std::move(read_residuals(input, 0, {}).file);
  PlotOptions options;
  options.density = true;
  options.per_image = true;
  options.legend = true;
  options.color = ColorMode::length;  // nothing of its own to colour
  const ResidualScriptPlan planned = plan_residual_script(file, {kImgplotProfile, options, "r_res"});
  ASSERT_EQ(planned.density.size(), 2U);
  EXPECT_EQ(planned.color_column, ResidualScriptPlan::ColorColumn::none);
  for (std::size_t picture = 0; picture < 2; ++picture) {
    SCOPED_TRACE(picture);
    const DensityPlan& density = planned.density[picture];
    EXPECT_EQ(density.counts.most, picture == 0 ? 3U : 1U);
    EXPECT_EQ(density.shades.size(), 2U);  // of the densest cell of all, 3 points
    const ResidualScriptPlan::SourceList& sources = planned.sources[picture];
    ASSERT_EQ(sources.count, 1U);
    EXPECT_EQ(sources.texts[0], ResidualScriptPlan::kOwnDensity);
    ASSERT_TRUE(planned.pictures[picture].key.has_value());
    const std::vector<KeyEntry>& entries = planned.pictures[picture].key->entries;
    ASSERT_EQ(entries.size(), 2U);
    EXPECT_EQ(entries[0].title, "1 point per cell");
    EXPECT_EQ(entries[1].title, "2-3");
    EXPECT_FALSE(planned.pictures[picture].color_box.has_value());
  }
}

// On a sheet's small panels -autoscale draws a typical long residual a fifteenth of a panel's
// width at least; without -sheet the scale is the plain one's.
TEST(ResidualPlanTest, ASheetWithAutoscaleDrawsItsResidualsLongEnoughToSee) {
  std::string text;
  for (int image = 0; image < 4; ++image) {
    text.append("im").append(std::to_string(image)).append(" 36000 24000\n");
    for (int i = 0; i < 200; ++i)
      text.append(std::to_string(i))
          .append(" ")
          .append(std::to_string(-17000 + (i * 7919) % 34000))
          .append(" ")
          .append(std::to_string(-11000 + (i * 104729) % 22000))
          .append(" 1.5 -1.2\n");
    text.append("stop-dep\n");
  }
  TokenReader input(text);
  const ResidualFile file = std::move(read_residuals(input, 0, {}).file);
  PlotOptions options;
  options.automatic_scale = true;
  const ResidualScriptPlan plain = plan_residual_script(file, {kImgplotProfile, options, "r_res"});
  options.sheet = true;
  const ResidualScriptPlan sheet = plan_residual_script(file, {kImgplotProfile, options, "r_res"});
  const double typical = sheet.scale.typical_length;
  ASSERT_GT(typical, 0);
  EXPECT_GE(typical * sheet.scale.scale, 36000.0 / 15);
  EXPECT_LT(typical * sheet.scale.scale, 36000.0 / 15 * 2.5);  // the round scale next above, no more
  EXPECT_LT(plain.scale.scale, sheet.scale.scale);
  // A scale given stands as given.
  options.automatic_scale = false;
  options.vector_scale = 3;
  EXPECT_EQ(plan_residual_script(file, {kImgplotProfile, options, "r_res"}).scale.scale, 3);
}

// A file's sheet has the same rows and columns on every terminal.
TEST(ResidualPlanTest, ASheetHasTheSameLayoutOnEveryTerminal) {
  std::string text;
  for (int image = 0; image < 60; ++image)
    text.append("im").append(std::to_string(image)).append(" 36000 24000\np 1 1 1 1\nstop-dep\n");
  TokenReader input(text);
  const ResidualFile file = std::move(read_residuals(input, 0, {}).file);
  PlotOptions options;
  options.sheet = true;
  options.legend = true;
  std::optional<std::pair<std::size_t, std::size_t>> png;
  for (const TerminalKind terminal :
       {TerminalKind::png, TerminalKind::pngcairo, TerminalKind::svg, TerminalKind::pdf, TerminalKind::eps}) {
    SCOPED_TRACE(static_cast<int>(terminal));
    options.terminal = terminal;
    const ResidualScriptPlan plan = plan_residual_script(file, {kImgplotProfile, options, "r_res"});
    ASSERT_TRUE(plan.sheet.has_value());
    const std::pair layout{plan.sheet->layout.rows, plan.sheet->layout.columns};
    if (!png) png = layout;
    EXPECT_EQ(layout, *png);
  }
}

}  // namespace
}  // namespace plots

namespace plots {
namespace {

// With -hover the points come over the vectors and the flagged, each layer titled from the
// key; a picture past kMostHoverTexts points gives texts to its flagged and then its longest
// residuals, a sheet's panels sharing the texts.
TEST(ResidualPlanTest, HoverLayersAndTheMostTextsOfAPicture) {
  PlotOptions options;
  options.hover = true;
  options.legend = true;
  options.terminal = TerminalKind::svg;
  options.worst = 1;
  const ResidualScriptPlan small = plan_residual_script(two_images(true), {kImgplotProfile, options, "r_res"});
  std::vector<std::string> sources = sources_of(small, 0);
  ASSERT_GE(sources.size(), 4U);
  sources.resize(4);  // the flagged names' blocks follow
  EXPECT_EQ(sources, (std::vector<std::string>{
                         "'-' with vectors arrowstyle 1",
                         "'-' with vectors arrowstyle 3",
                         "'-' using 1:2:3 with labels hypertext point pt 5 lt 1",
                         "'-' using 1:2:3 with labels hypertext point pt 7 ps 0.8 lc rgb '#D55E00'",
                     }));
  EXPECT_TRUE(small.hovered.empty()) << "every point carries its text";
  EXPECT_EQ(small.hover_texts, (std::vector<std::size_t>{4}));  // three points and the flagged one
  ASSERT_EQ(small.source_layers.size(), small.source_texts.size());
  EXPECT_EQ(small.source_layers[small.sources[0].texts[2]], static_cast<std::uint8_t>(ResidualLayer::points));

  // A picture of more points than its share: the longest residuals carry the texts.
  std::string text = "a 200 100 ";
  const std::size_t count = kMostHoverTexts + 10;
  for (std::size_t at = 0; at < count; ++at) text.append("p 1 1 ").append(std::to_string(at)).append(" 0 ");
  text.append("stop-dep b 200 100 q 1 1 1 1 stop-dep");
  TokenReader input(text);
  const ResidualFile many = read_residuals(input, 0, {.point_names = true}).file;
  options.worst = 0;
  const ResidualScriptPlan limited = plan_residual_script(many, {kImgplotProfile, options, "r_res"});
  ASSERT_EQ(limited.hovered.size(), many.points.size());
  EXPECT_EQ(static_cast<std::size_t>(std::count(limited.hovered.begin(), limited.hovered.end(), true)),
            kMostHoverTexts);
  EXPECT_FALSE(limited.hovered[9]);
  EXPECT_TRUE(limited.hovered[10]);
  options.sheet = true;
  const ResidualScriptPlan sheet = plan_residual_script(many, {kImgplotProfile, options, "r_res"});
  const std::size_t share = kMostHoverTexts / (sheet.sheet->layout.columns * sheet.sheet->layout.rows);
  EXPECT_EQ(sheet.hover_texts, (std::vector<std::size_t>{share, 1}));
  EXPECT_TRUE(sheet.hovered[count]) << "the second image's one point";
}

}  // namespace
}  // namespace plots
