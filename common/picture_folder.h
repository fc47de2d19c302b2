#pragma once

#include <string_view>

#include "common/tool_profile.h"

namespace plots {

// A picture named in a folder that does not exist makes gnuplot write it to its standard
// output instead: a picture name given with -output is refused, with the profile's program
// name, when its folder (relative to where the program runs) is none now.
void check_picture_folder_or_fail(const ToolProfile& profile, std::string_view picture);

}  // namespace plots
