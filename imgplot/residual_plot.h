#pragma once

#include "common/plan/script_plan.h"
#include "imgplot/residual_plan.h"
#include "imgplot/residual_reader.h"

namespace plots {

// Writes the script a ResidualScriptPlan describes, through script: for each picture its header
// (the first) or the lines that change (the others), the scale chosen, its key, the plot command
// of two inline sources, the block of its points and the block of their residual vectors times
// the planned scale. It decides nothing; all it needs it obtains before its first byte.
void write_residual_script(ScriptOutput& script, const ResidualScriptPlan& plan, const ResidualFile& file);

}  // namespace plots
