#pragma once

#include <string>

#include "common/cli/tool_profile.h"

namespace plots {

// The bash completion of a program, made from its option table: its options after a "-", the
// words an option takes where its value is one of them, file names where a value or the input
// names a file, and nothing where a value is a number or a point's name.
std::string bash_completion(const ToolProfile& profile);

}  // namespace plots
