#pragma once

#include "common/cli/tool_profile.h"

namespace plots {

// The texts and defaults of objplot; its build date and time are those of this build.
extern const ToolProfile kObjplotProfile;

}  // namespace plots
