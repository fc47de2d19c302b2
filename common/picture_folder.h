#pragma once

#include <span>
#include <string_view>

#include "common/tool_profile.h"

namespace plots {

// A picture named in a folder that does not exist makes gnuplot write it to its standard
// output instead: a picture name given with -output is refused, with the profile's program
// name, when its folder (relative to where the program runs) is none now.
void check_picture_folder_or_fail(const ToolProfile& profile, std::string_view picture);

// gnuplot would write the picture over the input when its name is the input file (by another
// name or a link, too): such a picture name is refused. input_fd is the open input.
void check_picture_spares_input_or_fail(const ToolProfile& profile, int input_fd, std::string_view picture);

// The same for many pictures at once (names ending in a NUL), looked at on every core; the
// first of them in order that is the input is the one refused.
void check_pictures_spare_input_or_fail(const ToolProfile& profile, int input_fd,
                                        std::span<const char* const> pictures);

}  // namespace plots
