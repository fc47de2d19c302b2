#pragma once

#include "common/plan/script_plan.h"
#include "objplot/object_plan.h"
#include "objplot/opa_reader.h"

namespace plots {

// Writes the script an ObjectScriptPlan describes, through script: the header of its picture,
// the scale chosen, one label line per point (or the blocks of -labels), the key, the plot
// command and the data blocks: all points, and when there are class-3 points their correction
// vectors times the planned scale in two more. It decides nothing; all it needs it obtains
// before its first byte.
void write_object_script(ScriptOutput& script, const ObjectScriptPlan& plan, const ObjectPointList& list);

}  // namespace plots
