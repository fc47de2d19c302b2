// The long run of the quick-path check: compares the quick number paths with the exact
// library routines on COUNT values each (the unit tests run a million).
//   fast_path_check [COUNT] [SEED]

#include <cstdio>
#include <cstdlib>

#include "tests/support/fast_path_check.h"

int main(int argc, char** argv) {
  const std::uint64_t count = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 100'000'000;
  const std::uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 12345;
  const plots::FastPathReport fixed = plots::compare_fixed_formatting(count, seed, plots::fixed_9_3);
  std::printf("fixed_9_3 output: %llu values, %llu mismatches %s\n", static_cast<unsigned long long>(fixed.compared),
              static_cast<unsigned long long>(fixed.mismatches), fixed.first_mismatch.c_str());
  const plots::FastPathReport two = plots::compare_fixed_formatting(count, seed + 2, {2, 0, std::chars_format::fixed});
  std::printf("two decimals: %llu values, %llu mismatches %s\n", static_cast<unsigned long long>(two.compared),
              static_cast<unsigned long long>(two.mismatches), two.first_mismatch.c_str());
  const plots::FastPathReport parsing = plots::compare_real_parsing(count, seed + 1);
  std::printf("real parsing: %llu texts, %llu mismatches %s\n", static_cast<unsigned long long>(parsing.compared),
              static_cast<unsigned long long>(parsing.mismatches), parsing.first_mismatch.c_str());
  return fixed.mismatches == 0 && two.mismatches == 0 && parsing.mismatches == 0 ? 0 : 1;
}
