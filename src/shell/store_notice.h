#pragma once

#include "shell/services/texts.h"
#include "shell/services/widget.h"

namespace pendrake {

class DataManager;

/// Tells the player at the top of the stage what became of their progress: that it cannot be saved, or cannot reach the
/// game server, that it is saved again, or where a damaged record went. It leaves by itself, and every click goes
/// through it.
class StoreNotice : public Widget {
public:
    StoreNotice(const UiKit& ui, DataManager& store, Clip& holder);

private:
    void show(const TextKey& key);

    const UiKit ui_;
    Clip& holder_;
    /// What the store tells, for as long as the notice lives.
    Scope listeners_;
    /// The word on show: its fading in, its time and its fading out.
    Scope showing_;
};

}  // namespace pendrake
