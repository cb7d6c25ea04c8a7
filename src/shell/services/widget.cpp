#include "shell/services/widget.h"

#include "engine/assets/bundle.h"
#include "shell/services/game_data.h"

namespace pendrake {

Widget::Widget(Bundle& bundle, std::string_view clip_name) : Widget(*bundle.make(clip_name)) {}

GameWidget::GameWidget(GameData& game_data, std::string_view clip_name)
    : GameWidget(game_data, *game_data.bundle.make(clip_name)) {}

GameWidget::GameWidget(GameData& game_data, Clip& clip)
    : Widget(clip), game_data_(game_data), scope_(game_data.scheduler) {}

}  // namespace pendrake
