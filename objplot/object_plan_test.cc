#include "objplot/object_plan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "objplot/profile.h"

namespace plots {
namespace {

// Two points of class 1 and 3 a kilometre apart, the class-3 one with a correction of 5 mm,
// and with_other, a point of a class without a symbol.
ObjectPointList net(bool with_other) {
  ObjectPointList list;
  append_record(list, "A", ObjectPoint{0, 0, 1}, {});
  append_record(list, "B", ObjectPoint{1000, 1000, 3}, CorrectionVector{0.003, 0.004, 0.001});
  if (with_other) append_record(list, "C", ObjectPoint{500, 0, 7}, {});
  return list;
}

ObjectScriptPlan plan(const ObjectPointList& list, const PlotOptions& options) {
  return plan_object_script(list, {kObjplotProfile, options, "net_opa"});
}

TEST(ObjectPlanTest, TheLabelModeDecidesTheBlocksAndTheSources) {
  const struct {
    LabelMode mode;
    bool with_other;
    std::vector<LabelBlockPlan> blocks;
    std::size_t sources;  // with the two vector sources
  } cases[] = {
      {LabelMode::label_lines, true, {}, 3},
      {LabelMode::all, false, {{LabelColumns::name_and_type, LabelRows::with_symbol}}, 3},
      {LabelMode::all,
       true,
       {{LabelColumns::name_and_type, LabelRows::with_symbol}, {LabelColumns::name, LabelRows::without_symbol}},
       4},
      {LabelMode::none, true, {{LabelColumns::type, LabelRows::with_symbol}}, 3},
      {LabelMode::automatic,
       true,
       {{LabelColumns::type, LabelRows::with_symbol}, {LabelColumns::name, LabelRows::placed}},
       4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    PlotOptions options;
    options.labels = c.mode;
    const ObjectPointList list = net(c.with_other);
    const ObjectScriptPlan planned = plan(list, options);
    EXPECT_EQ(planned.label_lines, c.mode == LabelMode::label_lines);
    ASSERT_EQ(planned.label_blocks.size(), c.blocks.size());
    for (std::size_t i = 0; i < c.blocks.size(); ++i) {
      EXPECT_EQ(planned.label_blocks[i].columns, c.blocks[i].columns);
      EXPECT_EQ(planned.label_blocks[i].rows, c.blocks[i].rows);
    }
    EXPECT_EQ(planned.sources.size(), c.sources);
    EXPECT_EQ(planned.text_boxes, c.mode == LabelMode::automatic);
    EXPECT_EQ(planned.placed.size(), c.mode == LabelMode::automatic ? list.points.size() : 0U);
  }
}

TEST(ObjectPlanTest, TheScaleAndTheKeyArePlannedNotWritten) {
  const ObjectPointList list = net(false);
  PlotOptions options;
  options.vector_scale = -300;
  const ObjectScriptPlan plain = plan(list, options);
  EXPECT_EQ(plain.scale.scale, -300);
  EXPECT_FALSE(plain.scale.chosen);
  EXPECT_FALSE(plain.picture.key.has_value());
  EXPECT_EQ(plain.picture.name, "net_opa.png");
  EXPECT_EQ(plain.picture.x_range.low, -100);  // the extent widened by a tenth on each side
  EXPECT_EQ(plain.picture.x_range.high, 1100);

  options.automatic_scale = true;
  options.legend = true;
  const ObjectScriptPlan chosen = plan(list, options);
  EXPECT_TRUE(chosen.scale.chosen);
  // The two points lie 1414 m apart, more than a tenth of the 1200 m frame: 120 m / 0.005 m =
  // 24000, nearest to 20000.
  EXPECT_EQ(chosen.scale.scale, 20000);
  ASSERT_TRUE(chosen.picture.key.has_value());
  EXPECT_GT(chosen.picture.key->reference.drawn_length, 0);
  EXPECT_EQ(chosen.picture.key->entries.size(), 4U);  // class 1, class 3, the arrow, the bar
}

}  // namespace
}  // namespace plots
