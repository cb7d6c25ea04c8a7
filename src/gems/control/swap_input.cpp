/*
 * A press either selects a gem or, next to the selected one, swaps the two. While the pointer is
 * down, drag_ listens to the stage and pulls the selected gem along until it reaches a neighbour.
 * Both ways end in swap_gems, which asks the match rules and the tutorial before it touches the
 * cells. Blocking moves stops new presses and swaps, but does not clear the selection.
 */
#include "gems/control/swap_input.h"

#include "engine/display/stage.h"
#include "gems/board_events.h"
#include "gems/control/tutorial_manager.h"
#include "gems/field/board.h"
#include "gems/field/gem.h"

namespace pendrake {
namespace {

/// The neighbour that a drag has reached, once it has gone half a cell.
std::optional<Pos> reached_side(Point offset, Point cell_size) {
    // The horizontal side is tried first: with cells of 60 by 60, an offset of (35, -40) gives
    // RIGHT, and (20, -30) gives UP.
    if (std::abs(offset.x) >= cell_size.x / 2) return offset.x > 0 ? RIGHT : LEFT;
    if (std::abs(offset.y) >= cell_size.y / 2) return offset.y > 0 ? DOWN : UP;
    return std::nullopt;
}

Point along_one_axis(Point offset) {
    return std::abs(offset.x) > std::abs(offset.y) ? Point{offset.x, 0} : Point{0, offset.y};
}

}  // namespace

SwapInput::SwapInput(Board& board, const TutorialManager& tutorial)
    : board_(board), tutorial_(tutorial), drag_(board.scope.scheduler()) {}

void SwapInput::press(Gem& gem, Point pt) {
    if (!can_press(gem)) return;
    Gem* selected = selected_gem();
    if (selected && neighbours(selected->get_pos(), gem.get_pos())) return swap_gems(gem, *selected);
    select(gem, pt);
}

void SwapInput::release() {
    drag_.cancel();
    if (Gem* selected = selected_gem()) selected->pull({});
}

Gem* SwapInput::selected_gem() const {
    // The returned pointer does not keep the gem alive, so it is for use at once and not for
    // storing.
    const auto gem = selected_gem_.lock();
    return gem && gem->selected() ? gem.get() : nullptr;
}

bool SwapInput::can_press(const Gem& gem) const {
    return !moves_blocked_ && board_.field_items.at(gem.get_pos())->state().movable();
}

void SwapInput::select(Gem& gem, Point pt) {
    // The former gem is put back and its listeners end before the new ones start. Otherwise one
    // pointer move would be handled twice.
    release();
    if (Gem* former = selected_gem()) former->hide_selection();
    selected_gem_ = gem.weak_from_this();
    gem.bring_to_front();
    gem.show_selection();
    board_.play_sound("gem_click");

    Stage& stage = board_.stage;
    drag_.listen(stage, POINTER_UP, [this] { release(); });
    drag_.listen(stage, POINTER_CANCEL, [this] { release(); });
    // Both points are converted before they are subtracted, so the offset is in the board's own
    // units, like cell_size, whatever the scale on the stage.
    drag_.listen(stage, POINTER_MOVE,
                 [this, pt](const PointerEvent& event) { drag(board_.from_stage(event.pt) - board_.from_stage(pt)); });
}

/// A neighbour that cannot be pressed yet is tried again with every move of the pointer.
void SwapInput::drag(Point offset) {
    Gem* selected = selected_gem();
    if (!selected) return release();
    const auto side = reached_side(offset, board_.cell_size);
    if (!side) return selected->pull(along_one_axis(offset));

    Gem* target = board_.gem_at(selected->get_pos() + *side);
    if (!target) return release();
    if (can_press(*target)) swap_gems(*target, *selected);
}

void SwapInput::swap_gems(Gem& pressed, Gem& selected) {
    drag_.cancel();
    // The gem in the player's hand passes over the other.
    pressed.bring_to_front();
    selected.bring_to_front();

    const Swap swap{selected.get_pos(), pressed.get_pos()};
    if (!is_move(board_.state(), swap) || !tutorial_.allow_swap(swap)) {
        // A refused swap only plays the move: the cells keep their gems, and no UPDATE_MOVES is
        // sent, so it costs nothing.
        pressed.move_fail(swap.from);
        selected.move_fail(swap.to);
        return board_.play_sound("bad_move");
    }

    FieldItem& from = *board_.field_items.at(swap.from);
    FieldItem& to = *board_.field_items.at(swap.to);
    // Both cells are emptied before either is filled again. Until the last line in_hand owns the
    // selected gem, which keeps the reference to it valid.
    auto in_hand = from.remove_gem();
    from.add_gem(to.remove_gem());
    to.add_gem(std::move(in_hand));
    selected.move_swap();
    pressed.move_swap();
    board_.send(UPDATE_MOVES);
}

}  // namespace pendrake
