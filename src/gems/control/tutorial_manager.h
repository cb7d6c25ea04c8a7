#pragma once

#include <deque>

#include "engine/display/fwd.h"
#include "engine/scope.h"
#include "gems/rules/tutorial_step.h"

namespace pendrake {

class Board;

/// A level's tutorial. It opens the story overlay and walks the player through up to two steps, each of which darkens
/// all but its cells and buttons, shows the move with a hand, and lets no other through.
class TutorialManager {
public:
    explicit TutorialManager(Board& board);
    ~TutorialManager();

    /// Stays inactive when the level has no tutorial, or the player has seen it.
    void start_tutorial(double field_scale);
    /// Shows the next step, or tells the overlay that none is left.
    void update_tutorial();
    /// The player has made the move: the step goes, and all input is held back until the next update.
    void hide_interactive();
    void finish_tutorial();

    bool active() const { return active_; }
    /// Null unless a step is waiting for the player.
    const TutorialStep* shown_step() const { return step_shown_ ? &*step_ : nullptr; }
    bool allow_swap(Swap swap) const;
    bool allow_click(Pos pos) const;
    /// A lesson on a booster takes it only on the cell that it shows, so that a slip does not use the booster up.
    bool allow_booster(BonusId booster, Pos pos) const;

private:
    bool can_be_followed(const TutorialStep& step) const;
    std::vector<Rect> find_holes() const;
    Node& put_up_cover(const std::vector<Rect>& holes);
    void show_tutorial_hand();
    void display_tutorial_hand(Point start, Point end);
    void clear_layers();

    Board& board_;
    /// The level screen's two layers.
    ClipPtr cover_holder_;
    ClipPtr hand_holder_;
    bool active_ = false;
    /// In the debug edition: the overlay is open, and waits to be told that there are no steps.
    bool lesson_only_ = false;
    double field_scale_ = 1;
    std::deque<const CodeMatrix*> steps_left_;
    /// The step that was shown last, which goes on gating the moves until the tutorial is finished.
    std::optional<TutorialStep> step_;
    bool step_shown_ = false;
    Scope scope_;
};

}  // namespace pendrake
