#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/batch_writer.h"
#include "common/cmdline.h"
#include "common/output_buffer.h"
#include "common/picture_key.h"
#include "common/tool_profile.h"
#include "objplot/object_statistics.h"
#include "objplot/opa_reader.h"

namespace plots {

// Writes the plot body after the header, through writer: one label per point with its class
// symbol, the plot command of three inline sources, the block of all points and, when there
// are class-3 points, their correction vectors times options.vector_scale in two more blocks;
// with a key, the key's lines before the plot command and its entries in it. With -labels the
// names and symbols come as data blocks instead of the label lines (placed: the names drawn by
// -labels auto, one flag a point). What it needs besides the writer it obtains before its
// first line.
void write_object_plot(BatchWriter& writer, const ObjectPointList& list, const PlotOptions& options,
                       const PictureKey* key = nullptr, const std::vector<bool>* placed = nullptr);

// The plot sources that stand for the points in each label mode, in front of the two vector
// sources. With -labels all, the names of points of a class without a symbol (when there are
// any) come as a source of their own, since a point drawn with any point type is a dot at least.
std::vector<std::string> label_mode_sources(LabelMode mode, const PlotOptions& options,
                                            bool points_without_symbol = false);

// True when a point of this class is drawn with a symbol.
bool has_symbol(std::int32_t point_class);

// Writes the whole script for a list that is not empty: the header with the ranges of the
// points, the scale chosen (with -autoscale), then the plot body with its key (with -legend,
// showing the RMS of the statistics when they are given).
void write_object_script(OutputBuffer& out, const ToolProfile& profile, const PlotOptions& options,
                         std::string_view base_name, const ObjectPointList& list,
                         const ObjectStatistics* statistics = nullptr);

}  // namespace plots
