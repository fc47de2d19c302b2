#pragma once

#include <string>

namespace plots {

// How the reading of an input file ended, when it did not simply reach the end of its data.
struct ReadOutcome {
  bool stopped_early = false;  // at a malformed or truncated record
  std::string stopped_at;      // the name of that record
  int read_error = 0;          // errno when the input could not be read
};

}  // namespace plots
