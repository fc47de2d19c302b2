#include "batch_writer.h"

#include <algorithm>
#include <cstdlib>

namespace plots {

BatchWriter::BatchWriter(OutputBuffer& out, std::size_t largest_count) : out_(out) {
  const std::size_t batches = (largest_count + kItemsPerBatch - 1) / kItemsPerBatch;
  if (batches < 2) return;  // written directly: no need to count the cores, which takes a while
  unsigned workers = static_cast<unsigned>(std::min<std::size_t>(worker_count(), batches));
  if (workers < 2) return;
  // Two blocks a worker keep every worker busy while the output takes the oldest. Fewer
  // workers when memory is short: malloc says so rather than ending the process.
  for (; workers >= 2; workers /= 2) {
    blocks_ = static_cast<char*>(std::malloc(std::size_t{2} * workers * kBlockBytes));
    if (blocks_ != nullptr) break;
  }
  if (blocks_ == nullptr) return;
  slots_ = std::size_t{2} * workers;
  threads_.emplace(workers, work_loop_);
}

BatchWriter::~BatchWriter() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  work_changed_.notify_all();
  for (std::size_t slot = 0; slot < slots_; ++slot) slot_states_[slot].changed.notify_all();
  threads_.reset();  // joins
  std::free(blocks_);
}

void BatchWriter::work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    work_changed_.wait(lock, [&] { return stopping_ || next_batch_ < batches_; });
    if (stopping_) return;
    const std::size_t batch = next_batch_++;
    Slot& slot = slot_states_[batch % slots_];
    // A batch waits until the output has taken the one before it in its block.
    slot.changed.wait(lock, [&] { return stopping_ || batch < written_batches_ + slots_; });
    if (stopping_) return;
    std::size_t bytes = 0;
    bool overflowed = false;
    if (!abandoned_) {
      const BatchFormatter& format = *format_;
      const std::size_t count = count_;
      lock.unlock();
      OutputBuffer block({blocks_ + (batch % slots_) * kBlockBytes, kBlockBytes});
      const std::size_t begin = batch * kItemsPerBatch;
      format(begin, std::min(count, begin + kItemsPerBatch), block);
      bytes = block.text().size();
      overflowed = block.error != 0;
      lock.lock();
    }
    slot.bytes = bytes;
    slot.ready = true;
    slot.overflowed = overflowed;
    slot.changed.notify_all();
  }
}

void BatchWriter::write(std::size_t count, BatchFormatter format) {
  if (out_.error != 0) return;
  const std::size_t batches = (count + kItemsPerBatch - 1) / kItemsPerBatch;
  if (workers() == 0 || batches < 2) {
    format(0, count, out_);
    return;
  }
  {
    std::lock_guard lock(mutex_);
    format_ = &format;
    count_ = count;
    batches_ = batches;
    next_batch_ = written_batches_ = 0;
    abandoned_ = false;
  }
  work_changed_.notify_all();
  for (std::size_t batch = 0; batch < batches; ++batch) {
    Slot& slot = slot_states_[batch % slots_];
    std::size_t bytes = 0;
    bool overflowed = false;
    {
      std::unique_lock lock(mutex_);
      slot.changed.wait(lock, [&] { return slot.ready; });
      bytes = slot.bytes;
      overflowed = slot.overflowed;
      slot.ready = false;
    }
    if (out_.error == 0) {
      if (overflowed) {
        const std::size_t begin = batch * kItemsPerBatch;
        format(begin, std::min(count, begin + kItemsPerBatch), out_);
      } else {
        out_.write_block({blocks_ + (batch % slots_) * kBlockBytes, bytes});
      }
    }
    {
      std::lock_guard lock(mutex_);
      written_batches_ = batch + 1;
      abandoned_ = out_.error != 0;
    }
    slot.changed.notify_all();  // the batch slots_ later may go into this slot now
  }
  // Every batch has been taken and handed on: the workers wait for the next sequence.
  std::lock_guard lock(mutex_);
  batches_ = 0;
  format_ = nullptr;
}

}  // namespace plots
