#pragma once

#include "platform_api/outside_services.h"

namespace pendrake {

/// The outside services as stand-ins that need no account, no network and no money.
struct Sandbox : OutsideServices {
    Sandbox();
};

}  // namespace pendrake
