#pragma once

#include <condition_variable>
#include <cstddef>
#include <mutex>

#include "common/parallel/usable_cores.h"

namespace plots {

// Numbered turns taken one after another (chunk 0, chunk 1, ...) by threads that each wait for
// a number of their own. Passing a turn on wakes the thread waiting for the next number, not
// every waiting one, which would only go back to waiting. Waiting for numbers that lie
// kMaxWorkers or more apart is still right, only less quiet.
class TurnOrder {
 public:
  // Waits until it is turn `number`, or the order has stopped; false when it has stopped.
  bool wait_for(std::size_t number);
  // Ends the current turn: the next number's comes.
  void pass_on();
  // Ends every turn to come: all waiting and later waits return false.
  void stop();
  bool stopped();

 private:
  std::condition_variable& waiting_for(std::size_t number) { return waiting_[number % kMaxWorkers]; }

  std::mutex mutex_;
  std::condition_variable waiting_[kMaxWorkers];
  std::size_t turn_ = 0;
  bool stopped_ = false;
};

}  // namespace plots
