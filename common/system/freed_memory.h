#pragma once

namespace plots {

// From here on, memory freed is kept for the allocations that follow rather than handed back
// to the system: the plan of a script makes and drops arrays of a few MB one after another
// (lengths, orders, boxes, marks), and each one handed back had its pages unmapped and the next
// one's faulted in and zeroed anew. Called once the input is read: while the record lists grow,
// blocks of their size are still mapped on their own, so that growing one moves no bytes.
void keep_freed_memory_for_reuse();

}  // namespace plots
