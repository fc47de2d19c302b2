#include "objplot/label_placement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace plots {
namespace {

// A picture of 1000 by 1000 units whose graph fills it, over ranges of 0 to 1000: a unit of
// the range is a unit of the picture. Characters of 10 by 20.
PictureGeometry square_picture() {
  PictureGeometry geometry;
  geometry.picture = {1000, 1000};
  geometry.character = {10, 20};
  geometry.graph_width = geometry.graph_height = 1000;
  return geometry;
}

PictureFrame frame(const PictureGeometry& geometry, PlotRange x, PlotRange y) {
  return {x, y, geometry};
}

PlotOptions options_with_offset(float x, float y) {
  PlotOptions options;
  options.label_offset_x = x;
  options.label_offset_y = y;
  return options;
}

ObjectPointList points(std::initializer_list<std::tuple<const char*, double, double>> entries) {
  ObjectPointList list;
  for (const auto& [name, x, y] : entries) append_record(list, name, ObjectPoint{x, y, 1}, CorrectionVector{});
  return list;
}

std::string placed_names(const ObjectPointList& list, const std::vector<bool>& placed) {
  std::string names;
  std::string_view all = as_text(list.names);
  for (std::size_t i = 0; i < placed.size(); ++i) {
    const std::string_view name = all.substr(0, all.find('\n'));
    all.remove_prefix(name.size() + 1);
    if (placed[i]) names.append(name).append(" ");
  }
  return names;
}

TEST(LabelPlacementTest, WidthsAreThoseOfTheWidestFonts) {
  EXPECT_DOUBLE_EQ(label_width_in_characters("0"), 1.0);
  EXPECT_DOUBLE_EQ(label_width_in_characters("T000001"), 1.1 + 6 * 1.0);
  // Added up character by character, to the bit: the boxes, and so the names placed, depend on it.
  EXPECT_EQ(label_width_in_characters("WiW"), 1.7 + 0.45 + 1.7);
  EXPECT_DOUBLE_EQ(label_width_in_characters("M\xc3\xbc"), 1.5 + 2.0);  // a UTF-8 character counts once
  EXPECT_DOUBLE_EQ(label_width_in_characters(""), 0.0);
}

TEST(LabelPlacementTest, PlacesNamesInFileOrderWhereTheyDoNotOverlap) {
  // Labels start half a character right of their point and stand half a line above it; one of
  // "P1" is about 2.6 characters wide with its padding, a line and a third high.
  const ObjectPointList list = points({
      {"P1", 100, 100},
      {"P2", 110, 105},  // on top of P1: left out
      {"P3", 200, 100},  // ten characters to the right: free
      {"P4", 100, 160},  // three lines higher: free
      {"P5", 100, 125},  // between P1 and P4, overlapping both: left out
      {"P6", 975, 500},  // its label would be cut at the graph's border: left out
      {"P7", 990, 505},  // and so would this one
      {"", 500, 500},    // no name: nothing to place
      {"LONGNAME", 300, 300},
      {"Q", 340, 300},  // inside LONGNAME's label
  });
  const std::vector<bool> placed =
      place_labels(list, frame(square_picture(), {0, 1000}, {0, 1000}), options_with_offset(0.5, 0.5));
  EXPECT_EQ(placed_names(list, placed), "P1 P3 P4 LONGNAME ");
}

TEST(LabelPlacementTest, NamesArePlacedInOrderOfImportance) {
  // Four points whose labels all overlap, and one far away; classes 2, 3, 1, 3, 2.
  ObjectPointList list;
  append_record(list, "SECOND", ObjectPoint{100, 100, 2}, {});
  append_record(list, "SHORT", ObjectPoint{105, 100, 3}, CorrectionVector{0.001, 0, 0});
  append_record(list, "FIRST", ObjectPoint{110, 100, 1}, {});
  append_record(list, "LONG", ObjectPoint{115, 100, 3}, CorrectionVector{0.003, 0.004, 0});
  append_record(list, "AWAY", ObjectPoint{700, 700, 2}, {});
  const std::vector<double> lengths = {0.001, 0.005};  // of SHORT and LONG
  const struct {
    std::vector<std::size_t> flagged;
    std::vector<std::size_t> order;
    const char* placed;
  } cases[] = {
      // The longer correction first, then the shorter, then class 1, then the rest in file order.
      {{}, {3, 1, 2, 0, 4}, "LONG AWAY "},
      // A flagged point comes before all and takes its box, but its name is drawn elsewhere.
      {{0}, {0, 3, 1, 2, 4}, "AWAY "},
      {{4, 1}, {4, 1, 3, 2, 0}, ""},
  };
  const PictureFrame picture = frame(square_picture(), {0, 1000}, {0, 1000});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.placed);
    const LabelOrder order = label_order(list, lengths, c.flagged);
    EXPECT_EQ(std::vector<std::size_t>(order.begin(), order.end()), c.order);
    EXPECT_EQ(placed_names(list, place_labels(list, picture, options_with_offset(0.5, 0.5), order, c.flagged.size())),
              c.placed);
  }
}

TEST(LabelPlacementTest, ANameIsWrittenWhereverItsBoxOverlapsNoneBefore) {
  // Boxes 26 high (1.3 lines) centred 10 above their points: P1's spans 97 to 123 up, P2's
  // 123.5 to 149.5, a fortieth of a line above; P3's, 149 to 175, overlaps P2's by as much.
  // Across, P1's box ends at 128.5 and P4's starts at 132.6.
  const ObjectPointList list = points({{"P1", 100, 100}, {"P2", 100, 126.5}, {"P3", 100, 152}, {"P4", 130.1, 100}});
  const PictureFrame picture = frame(square_picture(), {0, 1000}, {0, 1000});
  EXPECT_EQ(placed_names(list, place_labels(list, picture, options_with_offset(0.5, 0.5))), "P1 P2 P4 ");
}

TEST(LabelPlacementTest, AReservedNameTakesItsBoxOnTheSideItIsDrawnOn) {
  // A flagged point at 500, 500 whose name is drawn left or right of it, a point whose label
  // would overlap the flagged one's right of it, and one whose label would overlap it left.
  const ObjectPointList list = points({{"FLAGGED", 500, 500}, {"RIGHT", 540, 505}, {"LEFT", 420, 505}});
  const std::vector<std::size_t> order = {0, 1, 2};
  const PictureFrame picture = frame(square_picture(), {0, 1000}, {0, 1000});
  const PlotOptions options = options_with_offset(0.5, 0.5);
  EXPECT_EQ(placed_names(list, place_labels(list, picture, options, order, 1)), "LEFT ");
  EXPECT_EQ(placed_names(list, place_labels(list, picture, options, order, 1, {false})), "LEFT ");
  EXPECT_EQ(placed_names(list, place_labels(list, picture, options, order, 1, {true})), "RIGHT ");
}

TEST(LabelPlacementTest, TheOrderOfManyPointsIsTheOrderOfImportance) {
  // More points than one part of the ordering holds, of all classes, some flagged, their
  // corrections of few lengths (ties) and some no number: flagged first, then the class-3
  // points by length (longest first, ties and lengths that are no number in file order), class
  // 1, the rest.
  ObjectPointList list;
  std::vector<double> lengths;
  std::vector<std::size_t> flagged;
  for (std::size_t point = 0; point < 200'000; ++point) {
    const std::int32_t point_class = static_cast<std::int32_t>(point * 7 % 5);
    append_record(list, "P", ObjectPoint{0, 0, point_class}, CorrectionVector{});
    if (point_class == 3) lengths.push_back(point % 101 == 0 ? NAN : static_cast<double>(point * 13 % 17));
    if (point % 9973 == 0) flagged.push_back(point);
  }
  std::vector<bool> taken(list.points.size(), false);
  for (const std::size_t point : flagged) taken[point] = true;
  std::vector<std::pair<double, std::size_t>> corrected;
  std::vector<std::size_t> class_one;
  std::vector<std::size_t> others;
  std::size_t correction = 0;
  for (std::size_t point = 0; point < list.points.size(); ++point) {
    const std::int32_t point_class = list.points[point].point_class;
    const double length = point_class == 3 ? lengths[correction++] : 0;
    if (taken[point]) continue;
    if (point_class == 3)
      corrected.emplace_back(std::isnan(length) ? 0 : length, point);
    else
      (point_class == 1 ? class_one : others).push_back(point);
  }
  std::stable_sort(corrected.begin(), corrected.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  std::vector<std::size_t> expected = flagged;
  for (const auto& [length, point] : corrected) expected.push_back(point);
  expected.insert(expected.end(), class_one.begin(), class_one.end());
  expected.insert(expected.end(), others.begin(), others.end());
  const LabelOrder order = label_order(list, lengths, flagged);
  EXPECT_EQ(std::vector<std::size_t>(order.begin(), order.end()), expected);
}

TEST(LabelPlacementTest, PicturesOfAnySizeGetAGridThatFits) {
  // Sizes whose cell counts would wrap a 64-bit product, or not fit a size_t at all.
  const ObjectPointList list = points({{"P1", 100, 100}, {"P2", 900, 900}});
  for (const double side : {2.36e10, 3.65e10, 1e19, 1e300}) {
    SCOPED_TRACE(side);
    PictureGeometry geometry = square_picture();
    geometry.picture = {side, side};
    geometry.graph_width = geometry.graph_height = side;
    EXPECT_EQ(
        placed_names(list, place_labels(list, frame(geometry, {0, 1000}, {0, 1000}), options_with_offset(0.5, 0.5))),
        "P1 P2 ");
  }
}

TEST(LabelPlacementTest, NoNameWhereGnuplotCannotDrawItsBox) {
  const ObjectPointList list =
      points({{"NEAR", 0, 0}, {"FAR", 9e307, 0}, {"LOW", 0, -4.5e307}, {"EDGE", 4e307, 4e307}});
  const std::vector<bool> placed =
      place_labels(list, frame(square_picture(), {-5e307, 5e307}, {-5e307, 5e307}), options_with_offset(0.5, 0.5));
  EXPECT_EQ(placed_names(list, placed), "NEAR EDGE ");
}

std::string numbered_name(std::size_t number) {
  std::string name = std::to_string(number);
  name.insert(0, 1, 'N');
  return name;
}

// A dense net: every pair of placed labels must be apart in x by the first's width or in y by
// a line, as the boxes were estimated.
TEST(LabelPlacementTest, OfManyPointsOnFewSpotsTheFirstOfEachSpotInTheOrderIsPlaced) {
  // A hundred thousand points and more, boxes worked out in parts on every core, on spots far
  // enough apart that only points of one spot overlap: of each spot the name placed is the
  // one that comes first in the order, whatever part of the file it stands in.
  constexpr std::size_t kCount = 150'000;
  constexpr std::size_t kColumns = 8;
  constexpr std::size_t kSpots = kColumns * 19;
  ObjectPointList list;
  for (std::size_t i = 0; i < kCount; ++i) {
    const std::size_t spot = i % kSpots;
    const std::string name = std::string("P").append(std::to_string(i % 1000));
    append_record(list, name,
                  ObjectPoint{20.0 + 120.0 * static_cast<double>(spot % kColumns),
                              20.0 + 50.0 * static_cast<double>(spot / kColumns), 2},
                  CorrectionVector{});
  }
  std::vector<std::size_t> order(kCount);
  for (std::size_t rank = 0; rank < kCount; ++rank) order[rank] = (rank * 7919 + 13) % kCount;
  const std::vector<bool> placed =
      place_labels(list, frame(square_picture(), {0, 1000}, {0, 1000}), options_with_offset(0.5, 0.5), order);
  std::vector<bool> expected(kCount, false);
  std::vector<bool> spot_taken(kSpots, false);
  for (const std::size_t point : order) {
    if (spot_taken[point % kSpots]) continue;
    spot_taken[point % kSpots] = true;
    expected[point] = true;
  }
  EXPECT_TRUE(placed == expected);
}

TEST(LabelPlacementTest, BoxesStillFreeAfterTheFirstRanksArePlacedInOrder) {
  // More points than are placed before the rest is checked against their boxes on every core:
  // of the later ones, a box clear of the first ranks' is placed, one the first ranks cover is
  // not, and neither is one that a later box placed before it covers.
  constexpr std::size_t kFirst = 70'000;
  const double spot_x[] = {20, 140, 140, 20, 260};  // of the last five points; the others at 20
  ObjectPointList list;
  for (std::size_t i = 0; i < kFirst + 4; ++i)
    append_record(list, numbered_name(i), ObjectPoint{i < kFirst - 1 ? 20.0 : spot_x[i - (kFirst - 1)], 20.0, 2},
                  CorrectionVector{});
  const std::vector<bool> placed =
      place_labels(list, frame(square_picture(), {0, 1000}, {0, 1000}), options_with_offset(0.5, 0.5));
  std::vector<bool> expected(list.points.size(), false);
  expected[0] = expected[kFirst] = expected[kFirst + 3] = true;
  EXPECT_TRUE(placed == expected);
}

TEST(LabelPlacementTest, PlacedBoxesNeverOverlap) {
  ObjectPointList list;
  for (int i = 0; i < 5000; ++i)
    append_record(list, numbered_name(static_cast<std::size_t>(i)),
                  ObjectPoint{(i * 7919) % 1000 * 1.0, (i * 104729) % 1000 * 1.0, 2}, CorrectionVector{});
  const std::vector<bool> placed =
      place_labels(list, frame(square_picture(), {0, 1000}, {0, 1000}), options_with_offset(0.5, 0.5));
  std::vector<std::size_t> kept;
  for (std::size_t i = 0; i < placed.size(); ++i)
    if (placed[i]) kept.push_back(i);
  ASSERT_GT(kept.size(), 100U);
  ASSERT_LT(kept.size(), 2000U);
  for (std::size_t a = 0; a < kept.size(); ++a) {
    for (std::size_t b = a + 1; b < kept.size(); ++b) {
      const ObjectPoint& p = list.points[kept[a]];
      const ObjectPoint& q = list.points[kept[b]];
      const double width_p = label_width_in_characters(numbered_name(kept[a])) * 10;
      const double width_q = label_width_in_characters(numbered_name(kept[b])) * 10;
      const bool apart_in_x = p.x + width_p <= q.x || q.x + width_q <= p.x;
      const bool apart_in_y = std::abs(p.y - q.y) >= 20;
      EXPECT_TRUE(apart_in_x || apart_in_y) << kept[a] << " and " << kept[b];
    }
  }
}

}  // namespace
}  // namespace plots
