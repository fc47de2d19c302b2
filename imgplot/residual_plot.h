#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/batch_writer.h"
#include "common/cmdline.h"
#include "common/output_buffer.h"
#include "common/picture_key.h"
#include "common/tool_profile.h"
#include "imgplot/residual_reader.h"
#include "imgplot/residual_statistics.h"

namespace plots {

// Writes the plot body after the header, through writer: the plot command of two inline
// sources, the block of the points and the block of their residual vectors times
// options.vector_scale; with a key, the key's lines before the plot command and its entries in
// it.
void write_residual_plot(BatchWriter& writer, std::span<const ResidualPoint> points, const PlotOptions& options,
                         const PictureKey* key = nullptr);

// Writes the whole script: the header with the last block's image area, centred on zero, as
// its ranges, the scale chosen (with -autoscale), then the plot body with its key (with
// -legend, showing the RMS of the statistics when they are given). With -perimage, one
// picture of each image block instead, each framed by its own image area and named after the
// picture with the block's number.
void write_residual_script(OutputBuffer& out, const ToolProfile& profile, const PlotOptions& options,
                           std::string_view base_name, const ResidualFile& file,
                           const ResidualStatistics* statistics = nullptr);

// The name of picture number `number` of a script of `count` pictures: the number, in at
// least three digits and as many as count needs, put before the extension of the name's last
// path component ("images_res.png", 7 of 12 gives "images_res_007.png").
std::string numbered_picture_name(std::string_view picture, std::size_t number, std::size_t count);

// The names of the pictures the script writes: one, or with -perimage one of each image block.
std::vector<std::string> residual_picture_names(const PlotOptions& options, std::string_view base_name,
                                                const ResidualFile& file);

}  // namespace plots
