#include "parallel_writer.h"

#include <sched.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

namespace plots {
namespace {

// The hand-over between the workers and the writing thread: a ring of batch buffers, each
// filled by one worker and emptied, in batch order, by the writer.
struct BatchRing {
  explicit BatchRing(std::size_t slots) : texts(slots), ready(slots, false) {}

  std::mutex mutex;
  std::condition_variable changed;
  std::vector<std::string> texts;
  std::vector<bool> ready;
  std::size_t next_batch = 0;       // the next batch a worker takes
  std::size_t written_batches = 0;  // batches the writer has handed on
  bool stopped = false;             // the output failed: nothing more is worth formatting
};

}  // namespace

unsigned usable_cores() {
  cpu_set_t cores;
  CPU_ZERO(&cores);
  if (sched_getaffinity(0, sizeof cores, &cores) == 0) return static_cast<unsigned>(CPU_COUNT(&cores));
  return std::thread::hardware_concurrency();
}

unsigned worker_count() {
  constexpr unsigned kMaxWorkers = 8;
  return std::min(usable_cores(), kMaxWorkers);
}

void write_in_batches(ScriptOutput& out, std::size_t count, const BatchFormatter& format) {
  const std::size_t batches = (count + kItemsPerBatch - 1) / kItemsPerBatch;
  const unsigned workers = static_cast<unsigned>(std::min<std::size_t>(worker_count(), batches));
  if (workers < 2) {
    format(0, count, out);
    return;
  }

  BatchRing ring(2 * workers);
  const std::size_t slots = ring.texts.size();
  const auto work = [&] {
    std::string text;
    for (;;) {
      std::size_t batch = 0;
      {
        std::unique_lock lock(ring.mutex);
        if (ring.stopped || ring.next_batch == batches) return;
        batch = ring.next_batch++;
        // A batch waits until the writer has emptied its slot.
        ring.changed.wait(lock, [&] { return ring.stopped || batch < ring.written_batches + slots; });
        if (ring.stopped) return;
      }
      text.clear();
      {
        ScriptOutput batch_out(text);
        const std::size_t begin = batch * kItemsPerBatch;
        format(begin, std::min(count, begin + kItemsPerBatch), batch_out);
        batch_out.flush();
      }
      std::lock_guard lock(ring.mutex);
      ring.texts[batch % slots].swap(text);
      ring.ready[batch % slots] = true;
      ring.changed.notify_all();
    }
  };

  std::vector<std::thread> threads;
  try {
    for (unsigned i = 0; i < workers; ++i) threads.emplace_back(work);
  } catch (const std::system_error&) {  // no more threads to be had: the ones started do all
  }
  if (threads.empty()) {
    format(0, count, out);
    return;
  }
  std::string text;
  for (std::size_t batch = 0; batch < batches; ++batch) {
    {
      std::unique_lock lock(ring.mutex);
      ring.changed.wait(lock, [&] { return ring.ready[batch % slots]; });
      text.swap(ring.texts[batch % slots]);
      ring.ready[batch % slots] = false;
      ring.written_batches = batch + 1;
      ring.stopped = out.error != 0;
      ring.changed.notify_all();
    }
    if (ring.stopped) break;
    out.write_block(text);
  }
  {
    std::lock_guard lock(ring.mutex);
    ring.stopped = true;
    ring.changed.notify_all();
  }
  for (std::thread& thread : threads) thread.join();
}

}  // namespace plots
