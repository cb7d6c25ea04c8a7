#pragma once

#include "shell/services/texts.h"
#include "shell/services/widget.h"

namespace pendrake {

class DataManager;

/// Tells the player at the top of the stage what became of their progress: that it cannot be saved, or cannot reach the
/// game server, that it is saved again, or where a damaged record went. The line leaves by itself, and every click goes
/// through it. While saves fail or wait for the game server, a small sign beside it stays, and a click on the sign
/// brings the line back.
class StoreNotice : public Widget {
public:
    StoreNotice(const UiKit& ui, DataManager& store, Clip& holder);

private:
    void show(const TextKey& key);
    /// The sign is up exactly while something is not kept, and tells the worse of the two.
    void update_sign();

    const UiKit ui_;
    DataManager& store_;
    Clip& holder_;
    ClipPtr sign_;
    /// The last word on the device's writes, which the sign says again.
    TextKey cannot_save_;
    /// What the store tells, and the sign's clicks, for as long as the notice lives.
    Scope listeners_;
    /// The word on show: its fading in, its time and its fading out.
    Scope showing_;
};

}  // namespace pendrake
