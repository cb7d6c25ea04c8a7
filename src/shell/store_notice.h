#pragma once

#include "shell/services/texts.h"
#include "shell/services/widget.h"

namespace pendrake {

class DataManager;

/// Tells the player at the top of the stage what became of their progress: that it cannot be saved, or cannot reach the
/// game server, that it is saved again, or where a damaged record went. It leaves by itself, and every click goes
/// through it.
class StoreNotice : public GameWidget {
public:
    StoreNotice(GameData& game_data, Clip& holder);

private:
    void show(const TextKey& key);

    Clip& holder_;
};

}  // namespace pendrake
