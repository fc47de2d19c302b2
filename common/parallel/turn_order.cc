/*
 * Lets threads proceed in number order, with the turn and the stop flag guarded by one mutex.
 */
#include "turn_order.h"

namespace plots {

bool TurnOrder::wait_for(std::size_t number) {
  std::unique_lock lock(mutex_);
  waiting_for(number).wait(lock, [&] { return stopped_ || turn_ == number; });
  return !stopped_;
}

void TurnOrder::pass_on() {
  std::size_t next = 0;
  {
    std::lock_guard lock(mutex_);
    next = ++turn_;
  }
  // Numbers kMaxWorkers apart share this variable, so waking just one thread could miss the right
  // one.
  waiting_for(next).notify_all();
}

void TurnOrder::stop() {
  {
    std::lock_guard lock(mutex_);
    stopped_ = true;
  }
  for (std::condition_variable& waiting : waiting_) waiting.notify_all();
}

bool TurnOrder::stopped() {
  std::lock_guard lock(mutex_);
  return stopped_;
}

}  // namespace plots
