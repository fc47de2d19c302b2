#include "worker_threads.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "common/sanitized_build.h"

namespace plots {
namespace {

// The workers parse and format numbers and keep their buffers on the heap; sanitizers need
// far more stack for their bookkeeping.
#if defined(PLOTS_SANITIZED)
constexpr std::size_t kWorkerStackBytes = std::size_t{8} << 20;
#else
constexpr std::size_t kWorkerStackBytes = std::size_t{256} << 10;
#endif

void* run_work(void* work) {
  (*static_cast<FunctionRef<void()>*>(work))();
  return nullptr;
}

void share_one_malloc_arena() {
#if defined(__GLIBC__)
  static const bool shared = mallopt(M_ARENA_MAX, 1) != 0;
  (void)shared;
#endif
}

}  // namespace

WorkerThreads::WorkerThreads(unsigned count, FunctionRef<void()> work) : work_(work) {
  count = std::min(count, kMaxWorkers);
  if (count == 0) return;
  share_one_malloc_arena();
  // The stacks are mapped here and unmapped when the threads are joined: glibc would keep the
  // stacks of joined threads for later ones, and under an address-space limit that room is
  // missed by what the program allocates next. Each has a guard page below it.
  const auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
  const std::size_t slot = kWorkerStackBytes + page;
  void* stacks =
      ::mmap(nullptr, slot * count, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  if (stacks == MAP_FAILED) return;
  stacks_ = static_cast<char*>(stacks);
  stacks_bytes_ = slot * count;
  pthread_attr_t attributes;
  if (pthread_attr_init(&attributes) != 0) return;
  while (started_ < count) {
    char* const guard = stacks_ + started_ * slot;
    ::mprotect(guard, page, PROT_NONE);
    if (pthread_attr_setstack(&attributes, guard + page, kWorkerStackBytes) != 0 ||
        pthread_create(&threads_[started_], &attributes, run_work, &work_) != 0)
      break;
    ++started_;
  }
  pthread_attr_destroy(&attributes);
}

void run_tasks(std::size_t count, unsigned workers, FunctionRef<void(std::size_t)> task) {
  std::atomic<std::size_t> next{0};
  const auto take_tasks = [&] {
    for (std::size_t index = next.fetch_add(1); index < count; index = next.fetch_add(1)) task(index);
  };
  const unsigned helpers =
      count < 2 || workers < 2 ? 0 : static_cast<unsigned>(std::min<std::size_t>(workers, count) - 1);
  const WorkerThreads threads(helpers, take_tasks);
  take_tasks();
}  // the helpers are joined here

void run_in_parts(std::size_t count, std::size_t part_size,
                  FunctionRef<void(std::size_t index, std::size_t begin, std::size_t end)> part) {
  run_tasks(parts_of(count, part_size), worker_count(),
            [&](std::size_t index) { part(index, index * part_size, std::min(count, (index + 1) * part_size)); });
}

WorkerThreads::~WorkerThreads() {
  for (unsigned i = 0; i < started_; ++i) pthread_join(threads_[i], nullptr);
  if (stacks_ != nullptr) ::munmap(stacks_, stacks_bytes_);
}

}  // namespace plots
