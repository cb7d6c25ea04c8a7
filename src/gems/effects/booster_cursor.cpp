/*
 * Takes each use of a booster through two stages: dragged_ holds the one under the pointer, and
 * dropped_ those whose clips are still playing. The pointer listeners live in drag_ and the clip
 * listeners in scope_, so ending or starting a drag leaves earlier drops running. Both paths meet
 * in finish, which takes the cursor away and sends UNSET_CURSOR.
 */
#include "gems/effects/booster_cursor.h"

#include <algorithm>
#include <utility>

#include "engine/display/stage.h"
#include "gems/board_events.h"
#include "gems/effects/strikes.h"
#include "gems/field/board.h"
#include "gems/field/gem.h"
#include "gems/field/signals.h"
#include "gems/rules/boosters.h"
#include "shell/services/boosters.h"

namespace pendrake {
namespace {

struct CursorLook {
    BonusId bonus_id;
    std::string_view clip;
    std::string_view sound;
};

constexpr CursorLook LOOKS[] = {
    {BonusId::hammer, "HammerCursor", "paid_bonus1"},
    {BonusId::broom, "BroomCursor", "paid_bonus2"},
    {BonusId::color, "ColorCursor", "paid_bonus4"},
};

// The id must have a row in LOOKS; there is no fallback look.
const CursorLook& look_of(BonusId bonus_id) { return *std::ranges::find(LOOKS, bonus_id, &CursorLook::bonus_id); }

}  // namespace

BoosterCursor::BoosterCursor(Board& board, Allowed allowed)
    : board_(board), allowed_(std::move(allowed)), drag_(board.scope.scheduler()), scope_(board.scope.scheduler()) {}

void BoosterCursor::set_cursor(BonusId bonus_id, Point pt) {
    // An earlier drag ends first, with its own UNSET_CURSOR, even if the new booster is not a
    // dragged one.
    cancel_drag();
    if (!is_dragged(bonus_id)) return;
    const ClipPtr cursor = board_.layers.moving_holder.add(board_.make(look_of(bonus_id).clip), board_.from_stage(pt));
    cursor->go_to_and_stop("passive");
    dragged_ = Use{bonus_id, cursor};

    Stage& stage = board_.stage;
    drag_.listen(stage, POINTER_MOVE, [this](const PointerEvent& event) { follow(event.pt); });
    drag_.listen(stage, POINTER_UP, [this] { drop(); });
    drag_.listen(stage, POINTER_CANCEL, [this] { cancel_drag(); });
}

void BoosterCursor::cancel_drag() {
    if (dragged_) finish(end_drag(), false);
}

void BoosterCursor::abort() {
    cancel_drag();
    // The clip listeners go before the uses, since apply_cursor_bonus expects to find its use in
    // dropped_. The uses finish as successes because bonus_use was already called for them at the
    // drop.
    scope_.cancel();
    for (const Use& use : std::exchange(dropped_, {})) finish(use, true);
}

bool BoosterCursor::previews(Pos pos) const { return dragged_ && std::ranges::count(dragged_->anim_items, pos) > 0; }

void BoosterCursor::follow(Point pt) {
    dragged_->cursor->set_position(board_.from_stage(pt));
    const std::optional<Pos> cell = cell_under(pt);
    // The exchange stores the new cell and yields the old one, so moves within a cell stop here
    // and the targets are worked out only on entering another.
    if (cell == std::exchange(dragged_->current_item, cell)) return;
    // anim_items still lists the old targets here; replacing them first would leave those gems
    // shaking.
    set_shaking(false);
    const bool allowed = cell && allowed_(dragged_->bonus_id, *cell);
    dragged_->anim_items = allowed ? booster_targets(board_.state(), dragged_->bonus_id, *cell) : std::vector<Pos>();
    set_shaking(true);
}

/// On a small board the cells' reaches overlap, and the nearest cell is meant.
std::optional<Pos> BoosterCursor::cell_under(Point pt) const {
    const std::vector<Pos> near = board_.field_items.where([pt](const FieldItem& cell) { return cell.check_hit(pt); });
    if (near.empty()) return std::nullopt;
    return std::ranges::min(near, {}, [&](Pos pos) { return distance(board_.stage_point_of(pos), pt); });
}

void BoosterCursor::set_shaking(bool shaking) {
    for (const Pos pos : dragged_->anim_items) {
        if (Gem* gem = board_.gem_at(pos)) shaking ? gem->add_shake() : gem->remove_shake();
    }
}

BoosterCursor::Use BoosterCursor::end_drag() {
    drag_.cancel();
    // This reads dragged_, so it has to come before the exchange.
    set_shaking(false);
    return *std::exchange(dragged_, std::nullopt);
}

void BoosterCursor::drop() {
    if (dragged_->anim_items.empty()) return cancel_drag();
    Use& use = dropped_.emplace_back(end_drag());
    Clip& cursor = *use.cursor;
    cursor.go_to_and_play("active");
    // The clip is captured rather than the use, as dropped_ is a vector and its elements shift
    // when others are added or erased.
    scope_.listen(cursor, CLIP_STOPPED, [this, &cursor] { apply_cursor_bonus(cursor); });
    board_.boosters.bonus_use({.bonus_id = use.bonus_id}, [this](const RuleResult& result) {
        if (result.success) board_.send(UPDATE_MONEY);
    });
}

std::vector<BoosterCursor::Use>::iterator BoosterCursor::dropped(const Clip& cursor) {
    return std::ranges::find(dropped_, &cursor, [](const Use& use) { return use.cursor.get(); });
}

void BoosterCursor::apply_cursor_bonus(const Clip& cursor) {
    const auto entry = dropped(cursor);
    const Use use = std::move(*entry);
    // Erased before the hit, so that applying() no longer counts this use when the signals go out.
    // The local use keeps the cursor alive until finish.
    dropped_.erase(entry);
    strike(use);
    finish(use, true);
}

void BoosterCursor::strike(const Use& use) {
    soft_hit(board_, use.anim_items);
    board_.play_sound(look_of(use.bonus_id).sound);
    board_.send(BONUS_USED);
}

void BoosterCursor::finish(const Use& use, bool success) {
    const Point pt = use.cursor->to_stage();
    use.cursor->remove();
    board_.send(UNSET_CURSOR, {success, use.bonus_id, pt});
}

}  // namespace pendrake
