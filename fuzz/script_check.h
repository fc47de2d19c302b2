#pragma once

// Checks a script the programs wrote against the records it was written from: every line has
// the shape the writers give it, every name comes back whole from its safe quoted form, and no
// name can leave its string. Each check returns an empty string when the script holds, or
// what is wrong with it.

#include <string>
#include <string_view>

#include "common/analysis/point_density.h"
#include "common/cli/cmdline.h"
#include "common/cli/tool_profile.h"
#include "imgplot/residual_reader.h"
#include "objplot/opa_reader.h"

namespace plots::fuzzing {

// picture: the name the script must give the picture (with -perimage, the one the numbered
// names are made from).
std::string check_object_script(std::string_view script, const ToolProfile& profile, const PlotOptions& options,
                                std::string_view picture, const ObjectPointList& list);

std::string check_residual_script(std::string_view script, const ToolProfile& profile, const PlotOptions& options,
                                  std::string_view picture, const ResidualFile& file);

// The shape of any script, for the options the line-by-line checks above do not follow: every
// line of a kind the writers write, quoted texts closed, each plot command followed by a block
// of data lines (numbers, and a name, which numbers may follow) for each inline source, and by
// the bytes of each binary image it reads, multiplots closed.
// outputs: how many pictures it names.
std::string check_script_structure(std::string_view script, std::size_t& outputs);

// Checks a density image's counts of a picture of `points` points: cells in order, within the
// grid, each of some points, no more points in all than the picture has; a finding otherwise.
void check_density(const DensityCounts& counts, std::size_t points);

// Checks what a reader kept: names hold no white space and no line end, one vector per class-3
// point.
std::string check_object_list(const ObjectPointList& list);

// True when both lists hold the same records, every value the same to the bit.
bool same_object_lists(const ObjectPointList& a, const ObjectPointList& b);

// Checks what the residual reader kept: blocks in order with their header words, the extent
// that of the last block, one name for each point when names are kept.
std::string check_residual_file(const ResidualFile& file);

// True when both hold the same points, blocks, names and extent, every value the same to the
// bit.
bool same_residual_files(const ResidualFile& a, const ResidualFile& b);

}  // namespace plots::fuzzing
