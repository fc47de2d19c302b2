#include "imgplot/residual_plan.h"

#include <gtest/gtest.h>

#include <string>

#include "imgplot/profile.h"

namespace plots {
namespace {

ResidualFile two_images() {
  TokenReader input(
      "a 200 100 p1 10 10 1 1 p2 -10 -10 2 0 stop-dep "
      "b 400 300 q1 0 0 0 3 stop-dep");
  ResidualReadResult read = read_residual_file(input);
  return std::move(read.file);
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
  // One scale for both, chosen for the larger frame: 400 / 20 / 3 rounded down is 5.
  EXPECT_TRUE(each.scale.chosen);
  EXPECT_EQ(each.scale.scale, 5);
}

TEST(ResidualPlanTest, AFileOfNoBlockHasOnePictureEvenWithPerImage) {
  TokenReader input("");
  const ResidualReadResult read = read_residual_file(input);
  PlotOptions options;
  options.per_image = true;
  const ResidualScriptPlan plan = plan_residual_script(read.file, {kImgplotProfile, options, "e_res"});
  ASSERT_EQ(plan.pictures.size(), 1U);
  EXPECT_EQ(plan.pictures[0].name, "e_res.png");
}

}  // namespace
}  // namespace plots
