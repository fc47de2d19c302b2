#pragma once

#include "common/cli/tool_profile.h"

namespace plots {

// The texts and defaults of imgplot; its build date and time are those of this build.
extern const ToolProfile kImgplotProfile;

}  // namespace plots
