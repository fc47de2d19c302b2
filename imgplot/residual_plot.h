#pragma once

#include "common/plan/script_plan.h"
#include "imgplot/residual_plan.h"
#include "imgplot/residual_reader.h"

namespace plots {

// Writes the script a ResidualScriptPlan describes, through script: for each picture its header
// (the first) or the lines that change (the others), the scale chosen, its key, its plot
// command and the blocks of data its sources name (its points, their residual vectors times the
// planned scale, the grid's means, the flagged and their names). It decides nothing; all it
// needs it obtains before its first byte.
void write_residual_script(ScriptOutput& script, const ResidualScriptPlan& plan, const ResidualFile& file);

}  // namespace plots
