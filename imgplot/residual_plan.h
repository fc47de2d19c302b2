#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/analysis/cell_grid.h"
#include "common/plan/density_plan.h"
#include "common/plan/script_plan.h"
#include "common/plan/summary_plot.h"
#include "common/system/unset_allocator.h"
#include "imgplot/flagged_residual.h"
#include "imgplot/image_fit.h"
#include "imgplot/residual_reader.h"
#include "imgplot/residual_sheet.h"
#include "imgplot/residual_statistics.h"

namespace plots {

// The most sources a picture's plot command has: points, vectors, the grid's means (two blocks
// when coloured by direction) and with -hover its cells, flagged vectors and with -hover their
// points, the boxes of their names (on svg) and the two blocks of their
// names.
inline constexpr std::size_t kMostResidualSources = 10;

// The sheets of -sheet: their names, where each starts among the pictures (one of each image),
// the panels' layout and each panel's title.
struct SheetPlan {
  std::vector<std::string> names;
  std::vector<std::size_t> starts;
  SheetLayout layout;
  // Each panel's title: its image's name, and its figures ("200 pts", "RMS 3.11 um") in lines of
  // their own (each ended by a line feed but the last), narrow enough for small panels.
  std::vector<std::string_view> panel_names;
  std::vector<std::string> panel_figures;
  int title_points = kSheetTitlePoints;  // the panels' titles', larger on a larger picture
};

// What an imgplot script shows, decided from the file and the options before a byte of it is
// written: its pictures (one of all points in the last block's frame, or with -perimage one of
// each image block in its own) and the one scale they share.
struct ResidualScriptPlan {
  std::vector<PicturePlan> pictures;
  VectorScalePlan scale;
  // What follows a point's coordinates (and its vector's) to colour it: nothing, the vector's
  // length or its direction (on the palette), its image's colour (0xRRGGBB) or its image's number
  // (on the palette).
  enum class ColorColumn { none, length, image_rgb, image_number, direction };
  ColorColumn color_column = ColorColumn::none;
  // For each picture, its flagged residuals, the longest first; drawn last, over the rest: their
  // vectors, and their names right and left of their points, each a block where there are any.
  std::vector<FlaggedResidualList> flagged;
  // The names drawn that are not the file's own (a point's name and its image's), which the
  // flagged residuals' names view: a vector keeps them in place when the plan is moved.
  std::vector<char, UnsetAllocator<char>> flagged_name_text;  // made unset, filled on every core
  struct FlaggedBlocks {
    bool names = false;
    bool names_to_left = false;
  };
  std::vector<FlaggedBlocks> flagged_blocks;
  // On svg, for each picture, the boxes its flagged names are drawn over, in their order.
  std::vector<std::vector<NameBox>> name_boxes;
  // With -density: each picture's density image, drawn first, in place of its points and
  // vectors; the pictures share their shades.
  std::vector<DensityPlan> density;
  // With -grid: each picture's cells and the scale their means are drawn at.
  std::vector<std::vector<GridCell>> grid;
  VectorScalePlan grid_scale;
  // With -color direction each picture's means coloured by their direction: those that stand
  // out of the noise first, this many, then the others, each a block.
  bool grid_by_direction = false;
  std::vector<std::size_t> grid_significant;
  // With -frame data: each picture's image area (its image's, or the last block's where it
  // pools the images), drawn as a thin rectangle behind the points.
  struct ImageArea {
    PlotRange x;
    PlotRange y;
  };
  std::vector<ImageArea> image_areas;
  // On a sheet, the block each picture (panel) draws: by -order rms the highest RMS first;
  // empty where picture i draws block i.
  std::vector<std::size_t> picture_blocks;
  std::size_t block_of_picture(std::size_t picture) const {
    return picture < picture_blocks.size() ? picture_blocks[picture] : picture;
  }
  // With -fit: each image's fit, in block order.
  std::vector<ImageFit> fits;
  // With -fit, -sheet or -summary: for each block whether the image stands out (flag_images);
  // empty otherwise.
  std::vector<bool> flagged_images;
  // With -sheet: the pictures are its panels.
  std::optional<SheetPlan> sheet;
  // With -summary: the picture of the distributions, after the others.
  std::optional<SummaryPlan> summary;
  // The texts of the plot commands' sources, each made once (the same few serve every
  // picture), and for each picture which of them its plot command has, in order; kOwnDensity
  // stands for the picture's own density image's.
  std::vector<std::string> source_texts;
  // A picture without points plots nothing but its frame: gnuplot warns of an empty block of
  // data. Only a run of the first options alone keeps its empty blocks, which its fixed script
  // holds.
  bool frames_alone_where_empty = false;
  bool plots_nothing(std::size_t picture) const {
    return frames_alone_where_empty && pictures[picture].first == pictures[picture].end;
  }
  static constexpr std::uint8_t kOwnDensity = 255;
  struct SourceList {
    std::array<std::uint8_t, kMostResidualSources> texts{};
    std::size_t count = 0;
  };
  std::vector<SourceList> sources;
  // With -hover: the points that carry a hover text (empty where every point does), each
  // picture's count of them, and the layer (ResidualLayer) each source text draws, which its
  // key entry titles. The grid's cells and the flagged residuals carry texts of their own.
  bool hover = false;
  std::vector<bool> hovered;
  std::vector<std::size_t> hover_texts;
  std::vector<std::uint8_t> source_layers;
};

// The colours of up to kMostImageColors images, one each: a qualitative palette, every colour
// told apart from the others. More images take the continuous palette by their number.
inline constexpr std::size_t kMostImageColors = 10;
inline constexpr std::uint32_t kImageColors[kMostImageColors] = {0x4E79A7, 0xF28E2B, 0xE15759, 0x76B7B2, 0x59A14F,
                                                                 0xEDC948, 0xB07AA1, 0xFF9DA7, 0x9C755F, 0xBAB0AC};

// statistics, when given, go into the keys.
ResidualScriptPlan plan_residual_script(const ResidualFile& file, const ScriptInputs& inputs,
                                        const ResidualStatistics* statistics = nullptr);

// The flagged residuals of each picture (lengths: of every point of the file), their names
// from the file's point names where it kept them; with image_names each name is followed by
// its image's, the names so made kept in name_text.
std::vector<FlaggedResidualList> flag_residuals(const ResidualFile& file, const PlotOptions& options,
                                                std::span<const double> lengths, std::span<const PicturePlan> pictures,
                                                bool image_names, std::vector<char, UnsetAllocator<char>>& name_text);

}  // namespace plots
