#pragma once

#include <gmock/gmock.h>

#include "drawing.h"
#include "gems/playing_field.h"
#include "support/services_fixture.h"

namespace pendrake {

/// Stands in for the level screen's two panels.
struct FakePanels : TargetCounter, BoosterButtons {
    bool check_target_gem(const GemState& gem) const override { return gem == wanted && amount > 0; }
    void move_gem(const CollectedGem& item) override;
    void tile_destroyed() override { ++tiles; }
    BoosterInfo get_booster_info(BonusId booster) const override;
    bool any_in_hand() const override { return booster_in_hand; }

    GemKind wanted;
    int amount = 0;
    std::vector<GemState> collected;
    int tiles = 0;
    bool booster_in_hand = false;
};

/// The real board on a stage, played with the pointer, and a record of what it has said.
struct TestBoard : ServicesFixture {
    explicit TestBoard(std::uint64_t seed = 1);

    /// Starts the level and waits until its gems rest.
    void start_level(Level level, int level_id = 0);
    /// The same, but with a spare move on an island of its own, so that the board is never reshuffled.
    void start(const Drawing& drawing, std::vector<int> possible_bonus = {});
    static Level with_spare_move(Level level);

    Point at(Pos pos) const { return field.get_field_item_pt(pos).value(); }
    void drag(Point from, Point to);
    void swap(Pos from, Pos to) { drag(at(from), at(to)); }
    /// Presses the booster's button and carries it to the point, without letting go.
    void carry(BonusId booster, Point to);
    void drop(BonusId booster, Pos pos);
    /// Waits until the board is quiet, and expects its invariants to hold.
    void settle();
    /// Swaps, settles, and waits for the obstacles to spread.
    void play(Pos from, Pos to);

    /// Whether the top left part of the board looks like this.
    testing::AssertionResult shows(const Drawing& expected) const;
    std::size_t count_in(std::string_view layer) const;
    int times_heard(std::string_view sound) const;

    FakePanels panels;
    ClipPtr tutorial_holder = Clip::create();
    ClipPtr hand_holder = Clip::create();
    PlayingField field{{game_data.ui(), *game_data.clip_pool, game_data.config, game_data.random, game_data.stage,
                        game_data.user_data, *game_data.boosters, game_data.tutorial},
                       {panels, panels, *tutorial_holder, *hand_holder}};

    std::vector<std::string> sounds;
    std::vector<int> scores;
    std::vector<CursorEnd> cursor_ends;
    int moves = 0;
    int coins = 0;
    Scope listeners{scheduler};
};

}  // namespace pendrake
