#include "common/parallel/worker_threads.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <thread>
#include <vector>

namespace plots {
namespace {

// Runs `count` tasks and tells whether each ran exactly once.
bool each_ran_once(std::size_t count, unsigned workers) {
  std::vector<std::atomic<int>> runs(count);
  run_tasks(count, workers, [&](std::size_t task) { runs[task].fetch_add(1); });
  for (const std::atomic<int>& ran : runs)
    if (ran.load() != 1) return false;
  return true;
}

// The threads kept from one run to the next take each run's tasks once, however many there
// are and however many threads are asked for, one run after another.
TEST(RunTasksTest, EveryTaskRunsOnceInRunAfterRun) {
  for (int round = 0; round < 50; ++round) {
    for (const std::size_t count : {0U, 1U, 2U, 7U, 8U, 9U, 1000U}) {
      for (const unsigned workers : {1U, 2U, 8U}) {
        SCOPED_TRACE(testing::Message() << round << ": " << count << " tasks, " << workers << " workers");
        ASSERT_TRUE(each_ran_once(count, workers));
      }
    }
  }
}

// A run inside a task of another, and runs on two threads at once, find the kept threads busy
// and start their own.
TEST(RunTasksTest, RunsInsideATaskAndOnTwoThreadsAtOnce) {
  std::atomic<int> inner_failures{0};
  run_tasks(16, 8, [&](std::size_t) {
    if (!each_ran_once(64, 8)) inner_failures.fetch_add(1);
  });
  EXPECT_EQ(inner_failures.load(), 0);

  std::atomic<int> failures{0};
  const auto runs = [&] {
    for (int round = 0; round < 200; ++round)
      if (!each_ran_once(100, 8)) failures.fetch_add(1);
  };
  std::thread other(runs);
  runs();
  other.join();
  EXPECT_EQ(failures.load(), 0);
}

// A forked child has none of the parent's kept threads; its runs still take every task, on
// the one thread it has.
TEST(RunTasksDeathTest, AForkedChildRunsItsTasks) {
  GTEST_FLAG_SET(death_test_style, "fast");
  ASSERT_TRUE(each_ran_once(1000, 8));  // the threads are kept before the fork
  EXPECT_EXIT(std::_Exit(each_ran_once(1000, 8) && each_ran_once(5, 8) ? 0 : 1), testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace plots
