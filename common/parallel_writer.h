#pragma once

#include <cstddef>
#include <functional>

#include "script_output.h"

namespace plots {

// Formats items [begin, end) of a sequence into an output.
using BatchFormatter = std::function<void(std::size_t begin, std::size_t end, ScriptOutput& out)>;

// Items a batch holds: large enough to be worth a hand-over, small enough that the batches in
// flight take little memory.
inline constexpr std::size_t kItemsPerBatch = 4096;

// The cores this process may run on (taskset, cgroups), which may be fewer than the machine has.
unsigned usable_cores();

// Worker threads worth starting: one a usable core, at most eight (more gain little and cost
// memory for their buffers).
unsigned worker_count();

// Writes the text of `count` items to out, in order. Formatting numbers is most of the work
// of writing a script, so batches of items are formatted on a few worker threads at once, each
// into a buffer of its own, and handed on in order; the output is the same as that of
// format(0, count, out). Small sequences, and machines with one core, are written directly.
void write_in_batches(ScriptOutput& out, std::size_t count, const BatchFormatter& format);

}  // namespace plots
