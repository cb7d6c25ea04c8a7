#include "shell/services/widget.h"

#include "engine/assets/bundle.h"
#include "shell/services/game_data.h"

namespace pendrake {

Widget::Widget(GameData& game_data, std::string_view clip_name)
    : Widget(game_data, *game_data.bundle.make(clip_name)) {}

Widget::Widget(GameData& game_data, Clip& clip)
    : game_data_(game_data), clip_(share(clip)), scope_(game_data.scheduler) {}

}  // namespace pendrake
