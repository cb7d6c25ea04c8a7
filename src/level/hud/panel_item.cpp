/*
 * Runs one slot of the targets panel: an icon, a number and a check mark. The amount in `target_`
 * can run ahead of the number on show, because a gem is counted when it is taken and displayed
 * when it lands. `display_amount` closes that gap and ticks the slot off at zero.
 */
#include "level/hud/panel_item.h"

#include "engine/display/clip.h"
#include "engine/display/text_field.h"
#include "level/target_icon.h"
#include "shell/services/game_events.h"

namespace pendrake {
namespace {

/// The kind of target that the gem can count for, if any.
std::optional<TargetType> target_type(const GemState& gem) {
    switch (gem.type) {
        case GemType::normal: return TargetType::normal;
        // A gem of this type counts only while it still bears its mark.
        case GemType::mark: return gem.marked ? std::optional(TargetType::mark) : std::nullopt;
        case GemType::bonus: return TargetType::bonus;
        case GemType::bottom: return TargetType::bottom;
        case GemType::fireball: return TargetType::fireball;
        default: return std::nullopt;
    }
}

}  // namespace

PanelItem::PanelItem(const LevelContext& context, Clip& clip)
    : context_(context),
      clip_(clip),
      icon_holder_(clip.clip("icon_holder")),
      amount_txt_(clip.text("amount_txt")),
      check_mark_(clip.clip("check_mark")),
      icon_size_(icon_holder_.local_bounds()) {}

void PanelItem::update(const Target& target, bool alone) {
    target_ = target;
    clip_.go_to_and_stop(alone ? "alone" : "row");
    clip_.set_visible(true);
    show_target_icon(icon_holder_, icon_size_, context_.ui.bundle, target);
    icon_holder_.set_scale(1);
    hide();
    check_mark_.go_to_and_stop(1);
    // Has to come before `display_amount`, which takes a visible mark to mean that the slot is
    // already ticked off.
    check_mark_.set_visible(false);
    display_amount();
}

void PanelItem::clear() {
    // An empty target must count as finished, since `TargetsPanel::finished` asks unused slots
    // too.
    target_ = {};
    clip_.set_visible(false);
}

void PanelItem::hide() {
    icon_holder_.set_visible(false);
    amount_txt_.set_visible(false);
}

void PanelItem::show() {
    icon_holder_.set_visible(true);
    amount_txt_.set_visible(!check_mark_.visible());
}

bool PanelItem::check_target_gem(const GemState& gem) const {
    // A gem without a target type gives an empty optional, which equals no type.
    return !finished() && target_type(gem) == target_.type && gem.id == target_.id;
}

void PanelItem::display_amount() {
    amount_txt_.set_text(std::to_string(target_.amount));
    // The tick plays once. If the last two gems are in the air, the amount is already 0: the first
    // landing ticks the slot off and the second stops here.
    if (!finished() || check_mark_.visible()) return;
    amount_txt_.set_visible(false);
    check_mark_.set_visible(true);
    check_mark_.go_to_and_play(1);
    send(SOUND_EVENT, sound_effect("task_done"));
}

Node& PanelItem::icon() const { return icon_holder_; }
Node& PanelItem::amount() const { return amount_txt_; }

}  // namespace pendrake
