#pragma once

#include "engine/json_fwd.h"

namespace pendrake {

/// The built-in configuration record.
Json default_configuration();

}  // namespace pendrake
