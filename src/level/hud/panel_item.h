#pragma once

#include "engine/event.h"
#include "gems/rules/gem_state.h"
#include "level/level_context.h"
#include "shell/services/targets.h"

namespace pendrake {

/// A slot of the targets panel. Sends SOUND_EVENT when it is ticked off.
class PanelItem : public Emitter {
public:
    PanelItem(const LevelContext& context, Clip& clip);

    /// Takes a new target, whose icon and number stay hidden until `show`.
    void update(const Target& target, bool alone);
    /// Leaves the slot empty and out of sight.
    void clear();
    /// These two leave the check mark as it is.
    void hide();
    void show();

    /// With the amount that is still to collect.
    const Target& target() const { return target_; }
    bool finished() const { return target_.amount <= 0; }
    bool check_target_gem(const GemState& gem) const;
    /// Counts one more as collected; the number on show waits for `display_amount`.
    void update_amount() { target_.amount = std::max(target_.amount - 1, 0); }
    void display_amount();

    /// Where flights land.
    Node& icon() const;
    Node& amount() const;

private:
    LevelContext context_;
    Clip& clip_;
    Clip& icon_holder_;
    TextField& amount_txt_;
    Clip& check_mark_;
    Rect icon_size_;
    Target target_;
};

}  // namespace pendrake
