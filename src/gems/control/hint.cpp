/*
 * After a wait of hint_delay, a clip is laid halfway between the two gems of a possible move and
 * fades in and out. One scope holds the wait and the fades, so hiding the hint also drops a wait
 * under way.
 */
#include "gems/control/hint.h"

#include "config/config.h"
#include "engine/display/clip.h"
#include "gems/field/board.h"

namespace pendrake {
namespace {

constexpr Duration SHOWING_TIME = 3s;
constexpr Duration FADE = 500ms;

}  // namespace

Hint::Hint(Board& board, std::function<bool()> welcome)
    : board_(board), welcome_(std::move(welcome)), scope_(board.scope.scheduler()) {}

void Hint::reset_hint() {
    hide_hint();
    scope_.after(board_.config->hint_delay, [this] {
        if (!welcome_()) return;
        if (const auto pair = get_hint_pair(board_.state(), board_.random)) display_hint(*pair);
    });
}

void Hint::hide_hint() {
    scope_.cancel();
    board_.layers.hint_holder.remove_children();
}

void Hint::display_hint(Swap pair) {
    const Point between = mix(board_.point_of(pair.from), board_.point_of(pair.to), 0.5);
    Clip& hint = *board_.layers.hint_holder.add(board_.make("HintAnim"), between);
    if (pair.from.pos_x == pair.to.pos_x) hint.set_rotation(90);
    hint.set_alpha(0);
    scope_.tween(hint, FADE).alpha(1);
    // The delay runs alongside the fade in, so the clip is gone 3.5 s after it was added.
    scope_.tween(hint, FADE).delay(SHOWING_TIME).alpha(0).then([this] { hide_hint(); });
}

}  // namespace pendrake
