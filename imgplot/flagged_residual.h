#pragma once

#include <cstddef>
#include <string>

namespace plots {

// A residual flagged by -worst or -threshold: its point and the name drawn beside it.
struct FlaggedResidual {
  std::size_t point = 0;
  std::size_t block = 0;   // its image's
  std::string point_name;  // as the file gives it
  std::string name;        // as drawn: "573 (img00002)", or "573" on a picture of its image alone
  bool named = true;       // its name is drawn (not at a coordinate beyond a text box)
  bool to_left = false;    // its name stands left of it, clear of the graph's right edge
};

}  // namespace plots
