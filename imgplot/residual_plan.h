#pragma once

#include <vector>

#include "common/script_plan.h"
#include "imgplot/residual_reader.h"
#include "imgplot/residual_statistics.h"

namespace plots {

// What an imgplot script shows, decided from the file and the options before a byte of it is
// written: its pictures (one of all points in the last block's frame, or with -perimage one of
// each image block in its own) and the one scale they share.
struct ResidualScriptPlan {
  std::vector<PicturePlan> pictures;
  VectorScalePlan scale;
};

// statistics, when given, go into the keys.
ResidualScriptPlan plan_residual_script(const ResidualFile& file, const ScriptInputs& inputs,
                                        const ResidualStatistics* statistics = nullptr);

}  // namespace plots
