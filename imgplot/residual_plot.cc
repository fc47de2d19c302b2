#include "residual_plot.h"

#include <cstddef>

#include "common/output/batch_writer.h"
#include "common/plan/summary_plot.h"
#include "imgplot/residual_body.h"

namespace plots {

void write_residual_script(ScriptOutput& script, const ResidualScriptPlan& plan, const ResidualFile& file) {
  // The parts, the threads and their blocks are obtained before the first byte.
  const ResidualScriptBody body(script, plan, file);
  BatchWriter writer(script.out, body.items());
  writer.write(body.items(),
               [&](std::size_t begin, std::size_t end, OutputBuffer& out) { body.write(begin, end, out); });
  if (plan.summary) write_summary(script.out, *plan.summary, script.options.terminal);
}

}  // namespace plots
