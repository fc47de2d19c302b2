#pragma once

#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <optional>

#include "common/output/output_buffer.h"
#include "common/parallel/usable_cores.h"
#include "common/parallel/worker_threads.h"
#include "common/system/function_ref.h"

namespace plots {

// Formats items [begin, end) of a sequence into an output.
using BatchFormatter = FunctionRef<void(std::size_t begin, std::size_t end, OutputBuffer& out)>;

// Writes the sequences of a script body (labels, data lines). Formatting numbers is most of the
// work of writing a script, so a sequence is cut into batches that a few worker threads format
// at once, each into a block of memory of its own, and that are handed on in order. The
// threads and blocks are obtained when the writer is made, before the first byte of the script
// goes out, as many as memory allows (none on one core or for few items); writing allocates
// nothing, so running out of memory can only come before the script.
class BatchWriter {
 public:
  // Items a batch holds: large enough to be worth a hand-over, small enough that the blocks in
  // flight take little memory.
  static constexpr std::size_t kItemsPerBatch = 4096;
  // The bytes of a block, room for a batch of ordinary lines; a batch that does not fit (very
  // long names) is formatted straight into the output when its turn comes.
  static constexpr std::size_t kBlockBytes = std::size_t{512} << 10;

  // Writes to out sequences of at most largest_count items.
  BatchWriter(OutputBuffer& out, std::size_t largest_count);
  ~BatchWriter();
  BatchWriter(const BatchWriter&) = delete;
  BatchWriter& operator=(const BatchWriter&) = delete;

  // Writes the text of count items, in order: the same as format(0, count, out).
  void write(std::size_t count, BatchFormatter format);

  OutputBuffer& output() { return out_; }
  // Threads that format; 0 when everything is written directly.
  unsigned workers() const { return threads_ ? threads_->started() : 0; }

 private:
  struct Slot {
    std::size_t bytes = 0;
    bool ready = false;
    bool overflowed = false;
    // Waited on by the output for this slot's batch and by the worker whose batch comes next in
    // this slot: each change wakes those two at most, not every thread.
    std::condition_variable changed;
  };
  void work();

  // What each worker thread runs; it lives as long as the threads.
  struct WorkLoop {
    BatchWriter* writer;
    void operator()() const { writer->work(); }
  };

  OutputBuffer& out_;
  char* blocks_ = nullptr;
  std::size_t slots_ = 0;
  Slot slot_states_[2 * kMaxWorkers];

  std::mutex mutex_;
  std::condition_variable work_changed_;    // a sequence to write, or the end
  const BatchFormatter* format_ = nullptr;  // of the sequence being written
  std::size_t count_ = 0;
  std::size_t batches_ = 0;
  std::size_t next_batch_ = 0;       // the next batch a worker takes
  std::size_t written_batches_ = 0;  // batches handed on
  bool abandoned_ = false;           // the output failed: nothing more is worth formatting
  bool stopping_ = false;
  WorkLoop work_loop_{this};
  std::optional<WorkerThreads> threads_;
};

}  // namespace plots
