#pragma once

// Compares the quick paths of number reading and writing with the exact library routines on
// random and adversarial values. Used by the unit tests on a million values and by
// bench/fast_path_check for longer runs.

#include <cstdint>
#include <string>

#include "common/text/number_formatting.h"

namespace plots {

struct FastPathReport {
  std::uint64_t compared = 0;
  std::uint64_t mismatches = 0;
  std::string first_mismatch;  // the input and both results, when there was one
};

// Formats `count` values in format (fixed notation) both ways.
FastPathReport compare_fixed_formatting(std::uint64_t count, std::uint64_t seed, const NumberFormat& format);

// Parses `count` decimal texts both ways, and checks them without the value.
FastPathReport compare_real_parsing(std::uint64_t count, std::uint64_t seed);

}  // namespace plots
