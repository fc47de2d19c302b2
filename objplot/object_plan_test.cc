#include "objplot/object_plan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "common/analysis/flagged_vectors.h"
#include "common/gnuplot/label_width.h"
#include "common/parallel/parts.h"
#include "common/plan/hover_texts.h"
#include "common/plan/picture_names.h"
#include "common/reading/packed_names.h"
#include "objplot/object_key.h"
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

TEST(ObjectPlanTest, FlaggedPointsAreDrawnLastAndNamedOnce) {
  ObjectPointList list = net(true);
  append_record(list, "D", ObjectPoint{200, 900, 3}, CorrectionVector{0.030, 0, 0});
  PlotOptions options;
  options.worst = 1;
  options.around_name = "A";
  const ObjectScriptPlan planned = plan(list, options);
  // -around's point first (it has no correction), then the longest correction, D's.
  ASSERT_EQ(planned.flagged.size(), 2U);
  EXPECT_EQ(planned.flagged[0].point, 0U);
  EXPECT_EQ(planned.flagged[0].correction, FlaggedPoint::kNoCorrection);
  EXPECT_EQ(planned.flagged[1].point, 3U);
  EXPECT_EQ(planned.flagged[1].correction, 1U);
  EXPECT_EQ(PackedNames(list.names).name_at(planned.flagged[1].name_offset), "D");
  EXPECT_TRUE(planned.flagged_vectors);
  // Their label lines draw the symbol alone: the name is drawn boxed over everything.
  ASSERT_EQ(planned.name_drawn_boxed.size(), list.points.size());
  EXPECT_TRUE(planned.name_drawn_boxed[0]);
  EXPECT_FALSE(planned.name_drawn_boxed[1]);
  EXPECT_TRUE(planned.name_drawn_boxed[3]);
  EXPECT_EQ(planned.sources.back().substr(0, 30), "'-' using 1:2:3 with labels le");
  EXPECT_EQ(planned.picture.style_lines.size(), 2U);  // the flagged arrow and the name's box

  // The centre among the longest corrections too: first, once, and every name its own.
  options.worst = 2;
  options.around_name = "D";
  const ObjectScriptPlan centred = plan(list, options);
  ASSERT_EQ(centred.flagged.size(), 2U);
  EXPECT_EQ(centred.flagged[0].point, 3U);
  EXPECT_EQ(centred.flagged[0].correction, 1U);
  EXPECT_EQ(PackedNames(list.names).name_at(centred.flagged[0].name_offset), "D");
  EXPECT_EQ(centred.flagged[1].point, 1U);
  EXPECT_EQ(PackedNames(list.names).name_at(centred.flagged[1].name_offset), "B");

  // Nothing asked, nothing flagged, and the plot command as it always was.
  const ObjectScriptPlan plain = plan(list, PlotOptions{});
  EXPECT_TRUE(plain.flagged.empty());
  EXPECT_TRUE(plain.picture.style_lines.empty());
  EXPECT_EQ(plain.sources.size(), 3U);
}

TEST(ObjectPlanTest, FlaggedCorrectionsFindTheirPointsInEveryPart) {
  // Points over several parts of a pass on every core, of every class, the corrections of the
  // class-3 ones numbered in point order; the centre of -around among the flagged, or of a class
  // without a correction.
  const auto name_of = [](std::size_t point) { return std::string("P").append(std::to_string(point)); };
  ObjectPointList list;
  std::vector<std::size_t> corrected;  // the point of each correction
  std::vector<double> lengths;
  for (std::size_t i = 0; i < 3 * kPartSize + 100; ++i) {
    const std::int32_t point_class = i % 5 == 0 ? 1 : i % 5 == 2 ? 2 : 3;
    const double u = static_cast<double>((i * 7919) % 10007) * 1e-6;
    append_record(list, name_of(i), ObjectPoint{static_cast<double>(i), 0, point_class}, CorrectionVector{u, 0, 0});
    if (point_class == 3) {
      corrected.push_back(i);
      lengths.push_back(u);
    }
  }
  PlotOptions options;
  options.worst = 2000;
  const auto longest = flagged_vectors_both_ways(lengths, options.worst, 0).longest_first;
  for (const std::size_t centre : {corrected[longest[10]], std::size_t{2 * kPartSize + 5}}) {
    SCOPED_TRACE(centre);
    const std::string centre_name = name_of(centre);  // the option holds a view of it
    options.around_name = centre_name;
    const FlaggedPointList flagged = flag_points(list, flag_request(options), lengths);
    const auto correction = std::find(corrected.begin(), corrected.end(), centre);
    ASSERT_FALSE(flagged.empty());
    EXPECT_EQ(flagged[0].point, centre);
    EXPECT_EQ(flagged[0].correction, correction == corrected.end()
                                         ? FlaggedPoint::kNoCorrection
                                         : static_cast<std::size_t>(correction - corrected.begin()));
    std::vector<std::size_t> rest;  // the longest but the centre, in their order
    for (const std::size_t vector : longest)
      if (corrected[vector] != centre) rest.push_back(vector);
    ASSERT_EQ(flagged.size(), 1 + rest.size());
    for (std::size_t at = 0; at < rest.size(); ++at) {
      EXPECT_EQ(flagged[1 + at].correction, rest[at]);
      EXPECT_EQ(flagged[1 + at].point, corrected[rest[at]]);
    }
    for (const FlaggedPoint& mark : flagged)
      EXPECT_EQ(PackedNames(list.names).name_at(mark.name_offset), name_of(mark.point));
    // A few of the longest, without the lengths: the same marks from the corrections.
    PlotOptions few = options;
    few.worst = 5;
    const FlaggedPointList from_lengths = flag_points(list, flag_request(few), lengths);
    const FlaggedPointList from_corrections = flag_points(list, flag_request(few), {});
    ASSERT_EQ(from_corrections.size(), from_lengths.size());
    for (std::size_t at = 0; at < from_lengths.size(); ++at) {
      EXPECT_EQ(from_corrections[at].point, from_lengths[at].point);
      EXPECT_EQ(from_corrections[at].correction, from_lengths[at].correction);
      EXPECT_EQ(from_corrections[at].name_offset, from_lengths[at].name_offset);
    }
  }
}

TEST(ObjectPlanTest, ThePanelStandsClearOfNamesThatRunPastTheGraph) {
  // A net higher than wide, its panel on the right, and a long name at the right end of the
  // points: its label runs far past the graph's edge.
  ObjectPointList list;
  append_record(list, "A", ObjectPoint{0, 0, 1}, {});
  append_record(list, "B", ObjectPoint{500, 3000, 1}, {});
  append_record(list, "A_NAME_OF_THIRTY_CHARACTERS___", ObjectPoint{1000, 1500, 3}, CorrectionVector{0.003, 0.004, 0});
  const auto label_end = [&](const ObjectScriptPlan& planned) {
    const PictureGeometry& graph = *planned.picture.fixed_graph;
    const PlotRange x = range_as_drawn(planned.picture.x_range);
    const double at = graph.graph_left + (1000 - x.low) / (x.high - x.low) * graph.graph_width;
    return (at + (0.5 + label_width_in_characters("A_NAME_OF_THIRTY_CHARACTERS___")) * graph.character.width) /
           graph.picture.width;
  };
  for (const LabelMode mode : {LabelMode::label_lines, LabelMode::all}) {
    SCOPED_TRACE(static_cast<int>(mode));
    PlotOptions options;
    options.legend = true;
    options.labels = mode;
    const ObjectScriptPlan planned = plan(list, options);
    ASSERT_TRUE(planned.picture.key.has_value() && planned.picture.fixed_graph.has_value());
    EXPECT_GT(planned.picture.panel.clear, 0);
    EXPECT_GE(planned.picture.key->reference.tail.x, label_end(planned));
  }
  // Names that are not drawn beside every point keep nothing clear.
  PlotOptions none;
  none.legend = true;
  none.labels = LabelMode::none;
  EXPECT_EQ(plan(list, none).picture.panel.clear, 0);
}

TEST(ObjectPlanTest, ColourByLengthRunsTheBoxToThe99thPercentile) {
  ObjectPointList list;
  for (int i = 1; i <= 200; ++i)
    append_record(list, std::to_string(i), ObjectPoint{i * 10.0, (i % 7) * 10.0, 3},
                  CorrectionVector{i == 200 ? 1.0 : i * 1e-5, 0, 0});
  PlotOptions options;
  options.color = ColorMode::length;
  const ObjectScriptPlan planned = plan(list, options);
  EXPECT_TRUE(planned.class_colors);
  EXPECT_TRUE(planned.palette_vectors);
  ASSERT_TRUE(planned.picture.color_box.has_value());
  // The 198th of 200 lengths in mm: the blunder of a metre takes the top colour alone.
  EXPECT_DOUBLE_EQ(planned.picture.color_box->high, 1.98);
  EXPECT_GT(planned.picture.panel.size, 0);
  EXPECT_EQ(planned.sources[1], "'-' using 1:2:3:4:5 with vectors arrowstyle 4");

  // Flagged vectors are left out of it: with the ten longest flagged (six blunders of a metre,
  // then 0.196 m and down), the 99th percentile of the 190 others, the 189th: 1.89 mm; with
  // -around a point, its own vector is left out too.
  ObjectPointList blunders;
  for (int i = 1; i <= 200; ++i)
    append_record(blunders, std::to_string(i), ObjectPoint{i * 10.0, (i % 7) * 10.0, 3},
                  CorrectionVector{i >= 195 ? 1.0 : i * 1e-5, 0, 0});
  options.worst = 10;
  const ObjectScriptPlan flagged = plan(blunders, options);
  ASSERT_EQ(flagged.flagged.size(), 10U);
  EXPECT_DOUBLE_EQ(flagged.picture.color_box->high, 1.89);
  options.worst = 0;
  options.around_name = "189";
  options.around_radius = 1e6;
  const ObjectScriptPlan around = plan(list, options);
  EXPECT_DOUBLE_EQ(around.picture.color_box->high, 1.99);  // the 198th of the 199 others
}

// A density image stands for the points: no label line, no vector block, the control and tie
// points drawn over it where there are at most kMostControlSymbols of them, and the grid's
// means of the class-3 points alone at their own scale.
TEST(ObjectPlanTest, ADensityImageStandsForThePointsAndTheGridForTheirCorrections) {
  const struct {
    std::size_t control_points;
    bool symbols;
  } cases[] = {{2, true}, {kMostControlSymbols, true}, {kMostControlSymbols + 1, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.control_points);
    ObjectPointList list;
    for (std::size_t i = 0; i < c.control_points; ++i)
      append_record(
          list, std::to_string(i),
          ObjectPoint{static_cast<double>(i % 100), static_cast<double>(i / 100), 1 + static_cast<std::int32_t>(i % 2)},
          {});
    // Class-3 points in one corner, each corrected 1 mm east, and one of another class.
    for (int i = 0; i < 30; ++i)
      append_record(list, std::to_string(100000 + i), ObjectPoint{i % 5 * 0.1, i / 5 * 0.1, 3},
                    CorrectionVector{0.001, 0, 0});
    append_record(list, "X", ObjectPoint{50, 50, 7}, {});
    PlotOptions options;
    options.density = true;
    options.grid_columns = 10;
    options.legend = true;
    const ObjectScriptPlan planned = plan(list, options);
    EXPECT_FALSE(planned.label_lines);
    EXPECT_FALSE(planned.vector_blocks);
    ASSERT_TRUE(planned.density.has_value());
    std::size_t counted = 0;
    for (const DensityCell& cell : planned.density->counts.cells) counted += cell.points;
    EXPECT_EQ(counted, list.points.size());
    EXPECT_EQ(planned.sources.front(), planned.density->source);
    ASSERT_EQ(planned.label_blocks.size(), c.symbols ? 1U : 0U);
    if (c.symbols) {
      EXPECT_EQ(planned.label_blocks[0].rows, LabelRows::control);
      EXPECT_EQ(planned.sources[1], "'-' using 1:2:3 with points pt variable lc black");
    }
    EXPECT_EQ(planned.sources.back(), kGridMeansSource);
    // The class-3 corner's cells hold its 30 points, each cell's mean 1 mm east; the others
    // (of control points alone) none. The scale is the grid's own.
    ASSERT_FALSE(planned.grid.empty());
    std::size_t in_cells = 0;
    for (const GridCell& cell : planned.grid) {
      in_cells += cell.points;
      EXPECT_DOUBLE_EQ(cell.vx, 0.001);
    }
    EXPECT_EQ(in_cells, 30U);
    EXPECT_TRUE(planned.grid_scale.chosen);
    EXPECT_GT(planned.grid_scale.scale, 0);
    // The key: the shades first, the control classes where drawn, the grid's mean; the
    // reference vector is the grid's.
    ASSERT_TRUE(planned.picture.key.has_value());
    const std::vector<KeyEntry>& entries = planned.picture.key->entries;
    ASSERT_FALSE(entries.empty());
    EXPECT_EQ(entries.front().title.substr(0, 1), "1");
    EXPECT_EQ(entries[entries.size() - 2].title, "mean correction of a cell");
    EXPECT_EQ(entries.back().title, "mean within the noise");
    const bool class_1 =
        std::any_of(entries.begin(), entries.end(), [](const KeyEntry& e) { return e.title == "class 1"; });
    EXPECT_EQ(class_1, c.symbols);
    EXPECT_EQ(planned.picture.key->reference.style, ArrowStyle::grid_mean);
  }
  // Without -legend the shades keep their key, alone and without a reference vector.
  PlotOptions density_alone;
  density_alone.density = true;
  const ObjectScriptPlan alone = plan(net(false), density_alone);
  ASSERT_TRUE(alone.picture.key.has_value());
  ASSERT_EQ(alone.picture.key->entries.size(), 1U);
  EXPECT_EQ(alone.picture.key->entries[0].title, "1 point per cell");
  EXPECT_EQ(alone.picture.key->reference.drawn_length, 0);
}

}  // namespace
}  // namespace plots

namespace plots {
namespace {

// With -hover each class is a layer of its own, titled from the key, the points over the
// vectors; past kMostHoverTexts points the flagged carry texts first, then the longest
// corrections, then the control points.
TEST(ObjectPlanTest, HoverDrawsEachClassAsALayerWithAtMostTheMostTexts) {
  PlotOptions options;
  options.hover = true;
  options.legend = true;
  options.terminal = TerminalKind::svg;
  const ObjectPointList small = net(true);
  const ObjectScriptPlan layered = plan(small, options);
  EXPECT_EQ(layered.class_layers, (std::vector<std::size_t>{0, 2, 3}));
  EXPECT_EQ(layered.hovered, (std::vector<bool>{true, true, true}));
  EXPECT_EQ(layered.hover_texts, 3U);
  ASSERT_EQ(layered.sources.size(), layered.source_layers.size());
  EXPECT_EQ(layered.sources.front(), "'-' with vectors arrowstyle 1");
  EXPECT_EQ(layered.source_layers.front(), static_cast<std::uint8_t>(ObjectLayer::corrections));
  EXPECT_EQ(layered.sources[2], "'-' using 1:2:3 with labels hypertext point pt 9 lc black");
  EXPECT_EQ(layered.source_layers[2], class_layer(0));
  EXPECT_EQ(layered.source_layers[4], class_layer(3));

  // Class-3 points with corrections of 1, 2, ... mm, and two control points.
  ObjectPointList many;
  const std::size_t count = kMostHoverTexts + 100;
  for (std::size_t at = 0; at < count; ++at)
    append_record(many, "N", ObjectPoint{static_cast<double>(at % 300), static_cast<double>(at / 300), 3},
                  CorrectionVector{0.001 * static_cast<double>(at), 0, 0});
  append_record(many, "C", ObjectPoint{0, 500, 1}, {});
  options.worst = 1;
  options.around_name = "";
  const ObjectScriptPlan limited = plan(many, options);
  EXPECT_EQ(static_cast<std::size_t>(std::count(limited.hovered.begin(), limited.hovered.end(), true)),
            kMostHoverTexts);
  EXPECT_TRUE(limited.hovered[count - 1]);  // the longest, flagged
  EXPECT_FALSE(limited.hovered[0]) << "the shortest is left without a text";
  EXPECT_TRUE(limited.hovered[count - kMostHoverTexts]);  // the shortest of those kept
  EXPECT_FALSE(limited.hovered[count - kMostHoverTexts - 1]);
  EXPECT_TRUE(limited.hover_flagged);
  EXPECT_EQ(limited.hover_texts, kMostHoverTexts + 1);  // and the flagged point's own dot
}

}  // namespace
}  // namespace plots
