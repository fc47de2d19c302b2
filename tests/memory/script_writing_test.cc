// Writing a script allocates nothing once its first byte has gone out: whatever it needs is
// obtained before, so that running out of memory can never leave half a script behind. Every
// allocation through operator new in this test program is counted while a script is written
// to a pipe, and those that come after the pipe has seen the script's first byte must be none.

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>
#include <thread>

#include "common/output/output_buffer.h"
#include "common/plan/picture_names.h"
#include "imgplot/profile.h"
#include "imgplot/residual_plot.h"
#include "imgplot/residual_statistics.h"
#include "objplot/object_plot.h"
#include "objplot/object_statistics.h"
#include "objplot/profile.h"

namespace {

std::atomic<bool> script_has_begun{false};
std::atomic<int> allocations_after_the_first_byte{0};

void* allocate(std::size_t size) {
  if (script_has_begun.load(std::memory_order_relaxed)) ++allocations_after_the_first_byte;
  if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
  throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) {
  return allocate(size);
}
void* operator new[](std::size_t size) {
  return allocate(size);
}
void operator delete(void* memory) noexcept {
  std::free(memory);
}
void operator delete[](void* memory) noexcept {
  std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
  std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
  std::free(memory);
}
// The nothrow forms too (std::stable_sort takes its buffer so): freed by the forms above, they
// must come from the same malloc.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  if (script_has_begun.load(std::memory_order_relaxed)) ++allocations_after_the_first_byte;
  return std::malloc(size == 0 ? 1 : size);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
  return operator new(size, tag);
}
void operator delete(void* memory, const std::nothrow_t&) noexcept {
  std::free(memory);
}
void operator delete[](void* memory, const std::nothrow_t&) noexcept {
  std::free(memory);
}

namespace plots {
namespace {

// Writes a script into a pipe, which a thread empties; the flag goes up with its first byte.
template <typename Write>
int allocations_once_the_script_has_begun(Write write) {
  int ends[2];
  EXPECT_EQ(::pipe(ends), 0);
  script_has_begun = false;
  allocations_after_the_first_byte = 0;
  std::thread reader([fd = ends[0]] {
    char block[65536];
    for (ssize_t got; (got = ::read(fd, block, sizeof block)) > 0;) script_has_begun = true;
  });
  {
    OutputBuffer out(ends[1]);
    write(out);
    EXPECT_TRUE(out.close());
  }
  reader.join();
  script_has_begun = false;
  ::close(ends[0]);
  return allocations_after_the_first_byte;
}

std::string opa_records(int count) {
  std::string text;
  char record[200];
  for (int i = 0; i < count; ++i) {
    std::snprintf(record, sizeof record, "P%d %d.25 %d.5 0 0 0 0 %d a 0 0 0 b 0.001 -0.002 0.003\n", i, 1000 + i,
                  5000 - i, 1 + i % 3);
    text += record;
  }
  return text;
}

TEST(ScriptWritingTest, ObjplotAllocatesNothingOnceTheScriptHasBegun) {
  for (const int count : {10, 300000}) {
    const std::string text = opa_records(count);
    TokenReader input(text);
    const OpaReadResult read = read_object_points(input);
    const ObjectStatistics statistics = compute_object_statistics(read.list);
    // Each label mode, the overview's density image, grid and flags, and the hover texts of
    // both.
    for (const int mode : {0, 1, 2, 3, 4, 5}) {
      SCOPED_TRACE(std::to_string(count) + " points, mode " + std::to_string(mode));
      PlotOptions options;
      options.input_name = "net.opa";
      options.labels = mode == 1                ? LabelMode::all
                       : mode == 2 || mode == 4 ? LabelMode::automatic
                                                : LabelMode::label_lines;
      options.legend = options.automatic_scale = mode != 0;
      if (mode == 3 || mode == 5) {
        options.density = true;
        options.grid_columns = 40;
        options.worst = 20;
      }
      if (mode >= 4) {
        options.hover = true;
        options.terminal = TerminalKind::svg;
        options.worst = 20;
      }
      EXPECT_EQ(allocations_once_the_script_has_begun([&](OutputBuffer& out) {
                  const ObjectScriptPlan plan =
                      plan_object_script(read.list, {kObjplotProfile, options, "net_opa"}, &statistics);
                  ScriptOutput writer{out, kObjplotProfile, options};
                  write_object_script(writer, plan, read.list);
                }),
                0);
    }
  }
}

TEST(ScriptWritingTest, ImgplotAllocatesNothingOnceTheScriptHasBegun) {
  for (const int count : {10, 300000}) {
    std::string text = "img 36000 24000\n";
    for (int i = 0; i < count; ++i) text.append("p ").append(std::to_string(i % 300)).append(".5 -20.25 1.5 -2\n");
    text += "stop-dep\nimg2 100 100\nq 1 2 3 4\nstop-dep\n";
    TokenReader input(text);
    const ResidualReadResult read = read_residuals(input, 0, {.point_names = true});
    const ResidualStatistics statistics = compute_residual_statistics(read.file);
    for (const int mode : {0, 1, 2, 3, 4}) {
      SCOPED_TRACE(std::to_string(count) + " points, mode " + std::to_string(mode));
      PlotOptions options;
      options.input_name = "img.res";
      // One picture; one for each image with a key and a scale; those as overviews; and both
      // with hover texts.
      options.per_image = options.legend = options.automatic_scale = mode != 0;
      if (mode == 2 || mode == 4) {
        options.density = true;
        options.grid_columns = 40;
        options.worst = 20;
      }
      if (mode >= 3) {
        options.hover = true;
        options.terminal = TerminalKind::svg;
        options.worst = 20;
      }
      EXPECT_EQ(allocations_once_the_script_has_begun([&](OutputBuffer& out) {
                  const ResidualScriptPlan plan =
                      plan_residual_script(read.file, {kImgplotProfile, options, "img_res"}, &statistics);
                  ScriptOutput writer{out, kImgplotProfile, options};
                  write_residual_script(writer, plan, read.file);
                }),
                0);
    }
  }
}

}  // namespace
}  // namespace plots
