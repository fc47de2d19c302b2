#include "worker_threads.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "common/system/address_space.h"
#include "common/system/sanitized_build.h"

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

namespace {

// Helper threads kept from one run of tasks to the next: a plan makes a few dozen passes, and
// starting and joining seven threads for each (their stacks mapped and unmapped) costs about
// half a millisecond a pass. One run uses them at a time; a run that finds them busy (one run
// inside another's task, or on another thread) starts threads of its own. They are never
// joined: they wait, holding nothing, until the process ends.
class TaskPool {
 public:
  // Runs work on up to `helpers` of the pool's threads and on this one; returns once every
  // thread that took part is done. False, having run nothing, when the pool is busy.
  bool run(unsigned helpers, FunctionRef<void()> work) {
    const std::unique_lock<std::mutex> running(running_, std::try_to_lock);
    if (!running.owns_lock()) return false;
    start_threads();
    if (!usable_) return false;
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      work_ = &work;
      wanted_ = std::min(helpers, threads_ ? threads_->started() : 0U);
      joined_ = finished_ = 0;
      ++generation_;
    }
    if (wanted_ > 0) work_changed_.notify_all();
    const HelpersAwaited awaited{this};
    work();
    return true;
  }

  // A fork waits for the helpers to let go of the pool's state; the child has none of the
  // threads and runs every task on the thread that forked (threads started after a fork of a
  // process with threads are not safe everywhere).
  void before_fork() { mutex_.lock(); }
  void after_fork_in_parent() { mutex_.unlock(); }
  void after_fork_in_child() {
    (void)threads_.release();  // the threads are the parent's: nothing of them is freed here
    started_ = true;
    usable_ = true;
    mutex_.unlock();
  }

 private:
  // Under an address-space limit (ulimit -v) no threads are kept: their stacks would take room
  // that what the program allocates next may need; each run then starts its own.
  void start_threads() {
    if (started_) return;
    started_ = true;
    usable_ = !address_space_headroom().has_value();
    const unsigned workers = worker_count();
    if (usable_ && workers > 1)
      threads_ = std::make_unique<WorkerThreads>(workers - 1, FunctionRef<void()>(help_loop_));
  }

  void help() {
    std::uint64_t seen = 0;
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
      work_changed_.wait(lock, [&] { return generation_ != seen; });
      seen = generation_;
      if (joined_ >= wanted_) continue;
      ++joined_;
      const FunctionRef<void()>& work = *work_;
      lock.unlock();
      work();
      lock.lock();
      if (++finished_ == joined_) helpers_done_.notify_one();
    }
  }

  // No helper joins once the caller's share of the work is done (all of it is taken by then);
  // those that joined are waited for, since the work's state lives in the caller: also when it
  // leaves by an exception.
  struct HelpersAwaited {
    explicit HelpersAwaited(TaskPool* awaiting) : pool(awaiting) {}
    HelpersAwaited(const HelpersAwaited&) = delete;
    HelpersAwaited& operator=(const HelpersAwaited&) = delete;
    ~HelpersAwaited() {
      std::unique_lock<std::mutex> lock(pool->mutex_);
      pool->wanted_ = pool->joined_;
      pool->helpers_done_.wait(lock, [&] { return pool->finished_ == pool->joined_; });
      pool->work_ = nullptr;
    }
    TaskPool* pool;
  };

  struct HelpLoop {
    TaskPool* pool;
    void operator()() const { pool->help(); }
  };

  std::mutex running_;  // held by the run in progress
  std::mutex mutex_;    // guards what follows
  std::condition_variable work_changed_;
  std::condition_variable helpers_done_;
  std::uint64_t generation_ = 0;
  const FunctionRef<void()>* work_ = nullptr;
  unsigned wanted_ = 0;  // helpers the run takes
  unsigned joined_ = 0;
  unsigned finished_ = 0;
  bool started_ = false;  // the threads were asked for (only ever by a run, under running_)
  bool usable_ = false;   // and may be kept
  HelpLoop help_loop_{this};
  std::unique_ptr<WorkerThreads> threads_;
};

TaskPool& task_pool() {
  // Made once and never destroyed: its threads wait until the process ends.
  static TaskPool* const pool = [] {
    auto* made = new TaskPool;
    ::pthread_atfork([] { task_pool().before_fork(); }, [] { task_pool().after_fork_in_parent(); },
                     [] { task_pool().after_fork_in_child(); });
    return made;
  }();
  return *pool;
}

}  // namespace

void run_tasks(std::size_t count, unsigned workers, FunctionRef<void(std::size_t)> task) {
  std::atomic<std::size_t> next{0};
  const auto take_tasks = [&] {
    for (std::size_t index = next.fetch_add(1); index < count; index = next.fetch_add(1)) task(index);
  };
  const unsigned helpers =
      count < 2 || workers < 2 ? 0 : static_cast<unsigned>(std::min<std::size_t>(workers, count) - 1);
  if (helpers == 0) {
    take_tasks();
    return;
  }
  if (task_pool().run(helpers, take_tasks)) return;
  const WorkerThreads threads(helpers, take_tasks);
  take_tasks();
}  // the helpers are joined here

WorkerThreads::~WorkerThreads() {
  for (unsigned i = 0; i < started_; ++i) pthread_join(threads_[i], nullptr);
  if (stacks_ != nullptr) ::munmap(stacks_, stacks_bytes_);
}

}  // namespace plots
