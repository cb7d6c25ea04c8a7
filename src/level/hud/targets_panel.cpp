/*
 * Matches what the board gives up against the level's targets and reports when all are met. A gem
 * is counted in its slot as soon as `move_gem` takes it, while the number, the monster's hurt and
 * the check for the end wait for its landing. Tiles have no flight, so `tile_destroyed` does it
 * all at once. At the start `move_targets` flies the icons and numbers of the target list into the
 * slots, which `update_panel` must have filled before.
 */
#include "level/hud/targets_panel.h"

#include "engine/display/clip.h"
#include "engine/display/sprite.h"
#include "shell/services/clip_tools.h"
#include "shell/services/game_events.h"

namespace pendrake {
namespace {

/// Of a marked gem only the mark flies.
ClipPtr flying_picture(const CollectedGem& collected) {
    if (!collected.gem.marked) return copy_bitmap(collected.content.part("gem"), collected.content);
    const Node& mark = collected.content.part("gem/mark");
    const ClipPtr picture = Clip::create();
    picture->add(Sprite::snapshot(mark, mark.local_bounds()));
    return picture;
}

}  // namespace

TargetsPanel::TargetsPanel(const LevelContext& context, Clip& clip) : context_(context), clip_(clip) {
    for (std::size_t number = 1; number <= Target::MAX_ITEMS; ++number) {
        // The clips are numbered from 1. Flights hold references to these slots, so the slots must
        // stay in place while one is under way.
        relay(slots_.emplace_back(context, clip.clip("panel_item" + std::to_string(number))), SOUND_EVENT);
    }
}

void TargetsPanel::update_panel(const Level& level) {
    targets_ = list_targets(level);
    level_complete = false;
    // The frame number is the number of targets.
    clip_.go_to_and_stop(static_cast<int>(targets_.size()));
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        if (i < targets_.size()) {
            slots_[i].update(targets_[i], targets_.size() == 1);
        } else {
            slots_[i].clear();
        }
    }
}

// Takes the amounts from the slots, which count down, and leaves out those that the level doesn't
// use.
std::vector<Target> TargetsPanel::targets_left() const {
    std::vector<Target> left;
    for (std::size_t i = 0; i < std::min(slots_.size(), targets_.size()); ++i) left.push_back(slots_[i].target());
    return left;
}

void TargetsPanel::move_targets(const TargetItems& rows, std::function<void()> on_complete) {
    for (std::size_t i = 0; i < std::min(slots_.size(), rows.target_items.size()); ++i) {
        PanelItem& slot = slots_[i];
        // The exchange gives `on_complete` to the first row and leaves the later ones an empty
        // function, so it runs once, when the first icon lands. It takes at least one row for it
        // to run.
        fly_into_slot(rows.target_items[i].get_icon_mc(), slot.icon(), [&slot, then = std::exchange(on_complete, {})] {
            slot.show();
            if (then) then();
        });
        fly_into_slot(rows.target_items[i].get_amount_mc(), slot.amount(), [] {});
    }
}

void TargetsPanel::fly_into_slot(Node& part, const Node& place, std::function<void()> on_landing) {
    // The part changes holder first, so that its own position and `end` are in the same
    // coordinates.
    move_to(context_.moving_holder, part);
    const Point end = context_.moving_holder.from_stage(place.to_stage());
    // The flight bends through a point halfway across and 50 above the start: from (100, 400) to
    // (300, 100) it passes (200, 350).
    const Point middle{(part.x() + end.x) / 2, part.y() - 50};
    Tween& flight = context_.level_scope.tween(part, 1s);
    flight.through({middle, end}).width(place.stage_bounds().w).height(place.stage_bounds().h);
    flight.then([&part, on_landing = std::move(on_landing)] {
        part.remove();
        on_landing();
    });
}

bool TargetsPanel::check_target_gem(const GemState& gem) const {
    return std::ranges::any_of(slots_, [&](const PanelItem& slot) { return slot.check_target_gem(gem); });
}

void TargetsPanel::move_gem(const CollectedGem& collected) {
    // The first unfinished slot that matches takes the gem. A gem that no slot wants is neither
    // counted nor flown.
    const auto taker =
        std::ranges::find_if(slots_, [&](const PanelItem& slot) { return slot.check_target_gem(collected.gem); });
    if (taker == slots_.end()) return;
    PanelItem& slot = *taker;
    // The count drops now, not when the flight lands, so one cascade cannot collect too many.
    slot.update_amount();
    context_.collect(flying_picture(collected), collected.pt, slot.icon().to_stage(), [this, &slot] {
        slot.display_amount();
        context_.pulse(slot.icon(), 1.25, 90ms);
        if (slot.target().type == TargetType::fireball) send(MONSTER_HURT);
        // Gems still in the air are already counted, so the first landing after the last count
        // completes the level.
        check_completion();
    });
}

void TargetsPanel::tile_destroyed() {
    const auto slot = std::ranges::find(slots_, TargetType::tiles, [](const auto& item) { return item.target().type; });
    if (slot != slots_.end()) {
        slot->update_amount();
        slot->display_amount();
    }
    // Runs even if no slot wants tiles; `check_completion` itself decides whether there is
    // anything to send.
    check_completion();
}

bool TargetsPanel::finished() const { return std::ranges::all_of(slots_, &PanelItem::finished); }

void TargetsPanel::check_completion() {
    // The flag lets one event through per level, until `update_panel` clears it.
    // `LeftPanel::set_level_complete` sets it too, and so silences later landings.
    if (!finished() || level_complete) return;
    // The level screen takes the event only while the flag is still clear.
    send(LEVEL_COMPLETE);
    level_complete = true;
}

}  // namespace pendrake
