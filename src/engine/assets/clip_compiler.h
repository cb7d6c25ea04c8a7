#pragma once

#include <string_view>

#include "engine/display/timeline.h"

namespace pendrake {

class ClipLibrary;

/// Works out a clip's parameters, repeats and uses, and checks all of it. A DataError names the clip and the fault.
TimelinePtr compile_clip(ClipLibrary& library, std::string_view name);

}  // namespace pendrake
