#pragma once

#include <cstdint>
#include <string>

namespace plots {

// How the reading of an input file ended, when it did not simply reach the end of its data.
struct ReadOutcome {
  bool stopped_early = false;      // at a malformed or truncated record
  std::string stopped_at;          // the name of that record
  std::uint64_t stopped_line = 0;  // the line it stands on, counting from 1; 0 when not known
  int read_error = 0;              // errno when the input could not be read
};

}  // namespace plots
