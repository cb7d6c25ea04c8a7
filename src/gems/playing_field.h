#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "gems/board_events.h"
#include "gems/board_services.h"
#include "gems/rules/swaps.h"
#include "gems/rules/tutorial_step.h"

namespace pendrake {

/// The match-3 board as the level screen sees it. It sends the events of board_events.h.
///
/// Everything that belongs to a level is made by `start_level` and ends with `destroy_field`, so nothing of one level
/// can reach the next; in between the two, the other operations do nothing. Those two may be called from the callbacks
/// that are given here, but not from inside an event or a call to a panel, where the board is in the middle of a step.
class PlayingField : public Emitter {
public:
    using Callback = std::function<void()>;

    PlayingField(const BoardServices& services, const BoardSurroundings& surroundings);
    ~PlayingField() override;

    /// For the level screen to place and scale. Its origin is the centre of the top left cell.
    const ClipPtr& clip() const { return clip_; }

    /// Builds the first field and lets its gems fall in; FIELD_APPEARED follows when they rest.
    void start_level(LevelPtr level, int level_id);
    /// The mark of the next tutorial gem that takes its mark by turns. The turns go on over every field and level
    /// that the board plays.
    void set_forced_mark(bool marked) { forced_mark_ = marked; }
    void destroy_field();
    /// Moves on to the level's next field, if it has one.
    void monster_hurt();

    /// Coins can be collected even while moves are blocked.
    void block_moves();
    void unblock_moves();
    /// A dialog has opened: the hint goes, and whatever is being dragged is put back. Nothing else pauses.
    void game_pause();
    void game_resume();

    /// Opens the level's tutorial, if it has one that was never shown. `field_scale` is the scale of the clip.
    void start_tutorial(double field_scale);
    void finish_tutorial();

    /// Starts dragging the hammer, the broom or the colour booster from a stage point. The board pays for it if it is
    /// dropped where it applies, and sends UNSET_CURSOR in any case.
    void set_cursor(BonusId bonus_id, Point pt);
    void apply_candies();
    void apply_dracula();
    /// Is never refused on a quiet board.
    void apply_reshuffle();
    /// The show of special gems at the end of a level that was won.
    void apply_post_level_candies(Callback callback);

    /// Reports, as UPDATE_SCORE, the points that the setting `gems_score` gives at that index, or at its nearest one.
    void set_score(int index);

    /// Whether the board is quiet: no gem is under way, no cell is frozen, and no effect, match or refill is still due.
    bool check_no_activity() const;
    /// Looks every 200 ms, and calls back once.
    void wait_for_quiet(Callback callback);

    // What a script or a bot needs in order to play.

    /// The centre of a cell on the stage; none where there is no cell.
    std::optional<Point> get_field_item_pt(Pos pos) const;
    /// What each cell holds now. rules/codes.h writes a cell in the codes of the levels file.
    BoardState state() const;
    /// Whether it is quiet and would take a swap.
    bool takes_moves() const;
    /// The swaps that would be accepted now, as far as the rules and the tutorial are concerned.
    std::vector<Swap> valid_swaps() const;
    /// Null unless a step of the tutorial is waiting for the player.
    const TutorialStep* tutorial_step() const;
    /// Names the first broken one of the board's invariants. It may be asked at any time: those that only hold at rest
    /// are only checked then.
    std::optional<std::string> broken_invariant() const;

private:
    struct Play;

    const BoardServices services_;
    BoardSurroundings surroundings_;
    ClipPtr clip_;
    bool forced_mark_ = true;
    std::unique_ptr<Play> play_;
};

}  // namespace pendrake
