#pragma once

#include <span>
#include <string_view>

#include "common/cli/tool_profile.h"

namespace plots {

// A picture named in a folder that does not exist makes gnuplot write it to its standard
// output instead, and one in a folder it may not write in is lost: a picture name given with
// -output is refused, with the profile's program name, when its folder (relative to where the
// program runs) is none now, or is one this user cannot write in.
void check_picture_folder_or_fail(const ToolProfile& profile, std::string_view picture);

// gnuplot cannot write a picture whose name is a folder, and would write one over the input or
// over the script it reads when its name is that file (by another name or a link, too): such a
// picture name is refused. input_fd is the open input; the script is standard output, when it
// is a regular file.
void check_picture_or_fail(const ToolProfile& profile, int input_fd, std::string_view picture);

// The same for many pictures at once (names ending in a NUL), looked at on every core; the
// first of them in order that cannot be written is the one refused.
void check_pictures_or_fail(const ToolProfile& profile, int input_fd, std::span<const char* const> pictures);

}  // namespace plots
