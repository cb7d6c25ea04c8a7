#pragma once

#include <functional>

#include "engine/display/fwd.h"

namespace pendrake {

/// Hands out a clip when asked, so that none is made before it is needed.
using ClipSource = std::function<ClipPtr()>;

}  // namespace pendrake
