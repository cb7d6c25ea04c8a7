/*
 * Keeps the obstacles and the gem of one cell and works out what a hit takes away. A hit on an
 * obstacle plays a clip through the Board, changes `state_`, redraws through `draw` and sends an
 * event for the listeners. The gem's state is kept by the gem and is merged in only when `state`
 * is asked for. Work that must end with the cell runs on its own scope, while fades that must
 * outlast it run on the board's.
 */
#include "gems/field/field_item.h"

#include <fmt/core.h>

#include "engine/display/clip.h"
#include "gems/config.h"
#include "gems/field/board.h"
#include "gems/field/gem.h"
#include "gems/field/signals.h"

namespace pendrake {
namespace {

// Indexed by the tile's strength. Strength 0 has an empty name, which `draw` takes as no clip, and
// `at` throws for a strength above 2.
constexpr std::array<std::string_view, 3> TILE_CLIPS{"", "Tile1", "Tile2"};
constexpr Duration SPREAD_FADE = 750ms;

}  // namespace

FieldItem::FieldItem(Board& board, Pos pos, const CellState& start)
    : board_(board), pos_(pos), state_(start), scope_(board.scope.scheduler()) {
    draw(ground_, board.layers.field_items_holder, "FieldItem");
    // Makes a chequered ground: cell (0, 0) stops at frame 1, (1, 0) at frame 2 and (1, 1) at
    // frame 1 again.
    ground_->go_to_and_stop(1 + (pos.pos_x + pos.pos_y) % 2);
    update_tile();
    update_block();
    if (state_.locked()) draw(lock_, board.layers.locks_holder, "Lock");
}

CellState FieldItem::state() const {
    CellState state = state_;
    if (gem_) state.gem = gem_->state();
    return state;
}

bool FieldItem::active() const { return state_.freezed || hits_playing_ > 0 || state().dynamical(); }

Point FieldItem::get_center_pt() const { return board_.stage_point_of(pos_); }

Point FieldItem::get_gem_pt() const { return gem_ ? gem_->get_location() : board_.point_of(pos_); }

bool FieldItem::check_hit(Point pt) const {
    const Point away = pt - get_center_pt();
    return std::abs(away.x) < board_.cell_size.x / 2 && std::abs(away.y) < board_.cell_size.y / 2;
}

void FieldItem::add_gem(std::shared_ptr<Gem> gem) {
    // The gem must not be null. It learns its new cell but is not moved, and it is hidden at once
    // if the block here hides gems.
    gem_ = std::move(gem);
    gem_->update_pos(pos_);
    update_gem_visibility();
}

void FieldItem::destroy_gem() {
    // The cell is already empty while the gem is destroyed, and the local pointer keeps the gem
    // alive during the call.
    if (const auto gem = remove_gem()) gem->destroy();
}

bool FieldItem::check_obstacle_remove() {
    // The block shields the lock: a cell that has both loses only a layer of its block to this
    // hit.
    if (state_.blocked()) {
        explode_block();
    } else if (state_.locked()) {
        remove_lock();
    } else {
        return false;
    }
    return true;
}

void FieldItem::explode_neighbour_block() {
    if (state_.block.is(&BlockKind::neighbour_explosive)) {
        explode_block();
    } else if (state_.locked()) {
        remove_lock();
    }
}

void FieldItem::explode_block() {
    // Needs a block to be there. The copy keeps the kind that was hit, since `state_.block` is
    // replaced before the event goes out.
    const Block hit = state_.block;
    board_.play_sound(hit.kind->sound);
    Clip& animation = board_.play_clip(fmt::format("{}Anim", hit.clip()), pos_);
    // A count and not a flag, because a second hit can land while the first clip plays. The cell
    // stays active until the last one ends, and a freed gem is offered for matching only then or
    // at an earlier ending that finds the block gone.
    ++hits_playing_;
    scope_.listen(animation, CLIP_STOPPED, [this] {
        --hits_playing_;
        if (gem_ && !state_.blocked()) gem_->update_candidate();
    });
    state_.block = hit.after_hit();
    update_block();
    board_.send(BLOCK_DESTROYED, char{hit.kind->id});
}

void FieldItem::remove_lock() {
    board_.play_clip("LockDestroy", pos_);
    draw(lock_, board_.layers.locks_holder, {});
    // The id is cleared before the event is sent, so listeners find the cell unlocked while the
    // event still carries the old id.
    board_.send(LOCK_DESTROYED, std::exchange(state_.lock_id, 0));
}

void FieldItem::remove_tile() {
    if (!state_.tiled()) return;
    // Uses the strength before the hit. A tile of 2 plays "TileDestroy2" and becomes "Tile1"; the
    // next hit plays "TileDestroy1", leaves 0 and only then reports the tile destroyed.
    board_.play_clip(fmt::format("TileDestroy{}", state_.tile), pos_);
    --state_.tile;
    update_tile();
    if (!state_.tiled()) board_.send(TILE_DESTROYED);
    board_.play_sound("tile_destroyed");
}

void FieldItem::infect(const BlockKind& kind) {
    // The picture must be taken before an extrusive block destroys the gem below. It fades over
    // the same 750 ms in which the block appears.
    if (gem_) gem_->leave_afterimage(SPREAD_FADE);
    state_.block = {&kind, kind.highest_strength};
    update_block();
    block_->set_alpha(0);
    scope_.tween(*block_, SPREAD_FADE).alpha(1);
    if (kind.extrusive) destroy_gem();
    board_.play_sound("reproduct");
}

void FieldItem::freeze() {
    // Freezing a frozen cell keeps the first moment, so `frozen_for` counts from there.
    if (!std::exchange(state_.freezed, true)) frozen_at_ = scope_.now();
}

void FieldItem::freeze(Duration timeout, Scope::Action then) {
    if (state_.freezed) return;
    freeze();
    thaw_ = scope_.after(timeout, [this, then = std::move(then)] {
        state_.freezed = false;
        then();
    });
}

void FieldItem::unfreeze() {
    state_.freezed = false;
    // Without this, the timer of an ended freeze could thaw a later one too early.
    thaw_.cancel();
}

Duration FieldItem::frozen_for() const { return state_.freezed ? scope_.now() - frozen_at_ : 0ms; }

void FieldItem::add_explosion(GemKind kind) {
    const ClipPtr bursts = board_.make(kind.type == GemType::normal ? "ExplosionMult" : "ExplosionMultMark");
    if (kind.id <= bursts->frame_count()) bursts->go_to_and_stop(kind.id);
    board_.play_clip(share(bursts->clip("burst")), pos_, board_.layers.explosion_holder);
}

void FieldItem::show_candy_light() { board_.play_clip(board_.make("CandyLight"), pos_, board_.layers.light_holder); }

void FieldItem::add_lightning() {
    // The marks remove themselves when they stop, so the list holds them weakly and drops the dead
    // ones here to keep from growing.
    std::erase_if(lightning_, [](const std::weak_ptr<Clip>& mark) { return mark.expired(); });
    const ClipPtr mark = board_.make("LightningPoint");
    board_.play_clip(mark, pos_, board_.layers.lightning_holder);
    lightning_.push_back(mark);
}

void FieldItem::hide_lightning() {
    for (const std::weak_ptr<Clip>& mark : std::exchange(lightning_, {})) {
        if (const ClipPtr shown = mark.lock()) shown->remove();
    }
}

void FieldItem::fade_away() {
    for (const ClipPtr& clip : {gem_ ? gem_->abandon() : nullptr, block_, lock_, tile_, ground_}) {
        if (!clip) continue;
        // The cell may be replaced at once after this call, so the tween runs on the board's scope
        // and the closure holds the clip.
        board_.scope.tween(*clip, gems::Config::DISAPPEAR_TIMEOUT).alpha(0).then([clip] { clip->remove(); });
    }
}

void FieldItem::update_tile() { draw(tile_, board_.layers.tiles_holder, TILE_CLIPS.at(state_.tile)); }

void FieldItem::update_block() {
    draw(block_, board_.layers.blocks_holder, state_.blocked() ? state_.block.clip() : "");
    update_gem_visibility();
}

void FieldItem::update_gem_visibility() {
    if (gem_) gem_->set_hidden(state_.block.is(&BlockKind::hide_gem));
}

void FieldItem::draw(ClipPtr& clip, Clip& layer, std::string_view name) {
    if (clip) clip->remove();
    clip = name.empty() ? nullptr : layer.add(board_.make(name), board_.point_of(pos_));
}

}  // namespace pendrake
