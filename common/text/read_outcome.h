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
  // The first record holding a number that does not take its whole token ("4Q", "7.5.5"): the
  // reading goes on past it as a stream reads, but with -strict it is where reading stops.
  bool partial_number = false;
  std::string partial_number_at;
  std::uint64_t partial_number_line = 0;
};

}  // namespace plots
