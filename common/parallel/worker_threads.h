#pragma once

#include <pthread.h>

#include <cstddef>

#include "common/parallel/usable_cores.h"
#include "common/system/function_ref.h"

namespace plots {

// Up to kMaxWorkers threads that each run the same work, joined when the group ends. Their
// stacks are small, and they share one malloc arena: eight threads with the usual 8 MiB stacks
// and 64 MiB arenas would take most of a process's address space under a limit (ulimit -v)
// while the work needs little of either. Threads that cannot be had are left out: the caller
// counts on started(), which may be 0. work must outlive the group.
class WorkerThreads {
 public:
  WorkerThreads(unsigned count, FunctionRef<void()> work);
  ~WorkerThreads();
  WorkerThreads(const WorkerThreads&) = delete;
  WorkerThreads& operator=(const WorkerThreads&) = delete;

  unsigned started() const { return started_; }

 private:
  FunctionRef<void()> work_;
  pthread_t threads_[kMaxWorkers] = {};
  unsigned started_ = 0;
  char* stacks_ = nullptr;  // the threads' stacks, mapped for them
  std::size_t stacks_bytes_ = 0;
};

// Runs task(0) to task(count - 1), each once, on up to `workers` threads with this one among
// them (fewer when threads cannot be had), and returns when all have ended. The helper threads
// are kept from one call to the next (each call alone starts its own under an address-space
// limit, or while another call has them; a forked child runs them all on its one thread);
// nothing is allocated for a call after the first.
void run_tasks(std::size_t count, unsigned workers, FunctionRef<void(std::size_t)> task);

}  // namespace plots
