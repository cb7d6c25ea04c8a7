#pragma once

#include <optional>

#include "shell/services/widget.h"

namespace pendrake {

/// Blocks the pointer as soon as a wait begins, but is seen only if the wait lasts.
class WaitingOverlay : public GameWidget {
public:
    WaitingOverlay(GameData& game_data, Clip& holder);

    void show(std::optional<int> percents);
    void hide();

private:
    void reveal();

    Clip& holder_;
};

}  // namespace pendrake
