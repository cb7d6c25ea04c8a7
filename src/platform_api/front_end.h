#pragma once

#include "platform_api/outside_services.h"
#include "shell/services/loading_params.h"

namespace pendrake {

/// On the web, the start parameters tell which network's page it is.
enum class FrontEndKind { android, web };
inline constexpr EnumNames<FrontEndKind, 2> FRONT_END_KINDS{"android", "web"};

/// Sets `platformApi` and `loading_params`. The caller attaches its listeners, and then calls the front end's `init`.
void create_front_end(GameData& game_data, FrontEndKind kind, const StartParams& params,
                      const OutsideServices& services);

}  // namespace pendrake
