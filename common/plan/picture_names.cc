#include "picture_names.h"

#include <algorithm>

namespace plots {
namespace {

// gnuplot opens a picture name that begins with "|" as a pipe to a command, and expands a
// leading "~" to the home folder; "./" in front keeps the name the file's own.
std::string shielded_from_expansion(std::string_view name) {
  const bool shield = !name.empty() && (name.front() == '|' || name.front() == '~');
  return std::string(shield ? "./" : "").append(name);
}

std::size_t last_component_start(std::string_view name) {
  const std::size_t slash = name.rfind('/');
  return slash == std::string_view::npos ? 0 : slash + 1;
}

// The last "." of the last path component, its first character too; name.size() for none.
std::size_t last_dot_of_last_component(std::string_view name) {
  const std::size_t dot = name.rfind('.');
  return dot != std::string_view::npos && dot >= last_component_start(name) ? dot : name.size();
}

// A name of the standard input or of an inherited descriptor, such as a pipe: no folder to
// put a picture in.
bool names_an_open_descriptor(std::string_view name) {
  if (name == "/dev/stdin") return true;
  for (const std::string_view folder : {std::string_view("/dev/fd/"), std::string_view("/proc/self/fd/")}) {
    if (!name.starts_with(folder) || name.size() == folder.size()) continue;
    const std::string_view number = name.substr(folder.size());
    if (std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; })) return true;
  }
  return false;
}

}  // namespace

std::string derive_image_name(std::string_view input_name) {
  std::string base(names_an_open_descriptor(input_name) ? input_name.substr(last_component_start(input_name))
                                                        : input_name);
  if (const std::size_t dot = last_dot_of_last_component(base); dot < base.size()) base[dot] = '_';
  return shielded_from_expansion(base);
}

std::size_t extension_start(std::string_view name) {
  const std::size_t dot = last_dot_of_last_component(name);
  return dot == last_component_start(name) ? name.size() : dot;
}

std::string picture_name(const PlotOptions& options, std::string_view base_name) {
  if (!options.output_name.empty()) return shielded_from_expansion(options.output_name);
  return std::string(base_name).append(terminal_info(options.terminal).extension);
}

std::string numbered_picture_name(std::string_view picture, std::size_t number, std::size_t count) {
  const std::size_t digits = std::max<std::size_t>(3, std::to_string(count).size());
  std::string numbered = std::to_string(number);
  numbered.insert(0, digits - numbered.size(), '0');
  const std::size_t at = extension_start(picture);
  return std::string(picture.substr(0, at)).append("_").append(numbered).append(picture.substr(at));
}

}  // namespace plots
