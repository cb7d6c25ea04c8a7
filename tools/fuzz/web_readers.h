#pragma once

#include "fuzz/readers.h"

namespace pendrake {

/// What the web front ends, the device's login and the friends' dialogs read from the networks.
std::span<const Reader> web_readers();

}  // namespace pendrake
