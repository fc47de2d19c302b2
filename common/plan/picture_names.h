#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "common/cli/cmdline.h"

namespace plots {

// The picture's name without its extension: the input name with the last "." of its last path
// component (its first character too: .net gives _net) turned into "_" (pts.opa gives pts_opa,
// data/pts.opa gives data/pts_opa), or the whole name when that component has none. An input
// read through /dev/stdin, /dev/fd/N or /proc/self/fd/N gives its last component alone
// (stdin), so that the picture lands where gnuplot runs. A name beginning with "|" or "~" gets
// "./" in front, since gnuplot would open it as a pipe to a command or look for it in the home
// folder.
std::string derive_image_name(std::string_view input_name);

// Where the extension of a picture name's last path component starts: at the last "." in that
// component but its first character (.hidden has none), or name.size() when it has none.
std::size_t extension_start(std::string_view name);

// The picture's name: the one given with -output ("./" in front of a leading "~", as above), or
// base_name with the terminal's extension.
std::string picture_name(const PlotOptions& options, std::string_view base_name);

// The name of picture number `number` of a script of `count` pictures: the number, in at
// least three digits and as many as count needs, put before the extension of the name's last
// path component ("images_res.png", 7 of 12 gives "images_res_007.png").
std::string numbered_picture_name(std::string_view picture, std::size_t number, std::size_t count);

}  // namespace plots
