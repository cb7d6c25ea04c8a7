#pragma once

#include "bot/strategy.h"
#include "engine/geometry.h"
#include "engine/random.h"
#include "engine/time.h"
#include "gems/rules/swaps.h"

namespace pendrake {

class GamePlay;
class HeadlessGame;
struct TutorialStep;

/// How a bot plays.
struct BotHabits {
    PlayStyle style = PlayStyle::seasoned;
    /// The time from one swap to the next, where the board lets it. Without one, the bot thinks for a second once the
    /// board has come to rest.
    std::optional<Duration> pace;
};

/// Plays the running level or room with the pointer, as a decent player would. It knows only what is on the screen, and
/// uses no booster but those that a tutorial asks for.
class Bot {
public:
    enum class Outcome {
        won,
        lost,
        /// Some other dialog is in the way, or no level is running.
        interrupted,
        /// Its patience has run out, and nothing is decided.
        stuck,
    };

    /// The chance is the bot's own, so that its choices do not disturb the game's.
    Bot(HeadlessGame& game, Random& random, BotHabits habits = {}) : game_(game), random_(random), habits_(habits) {}

    /// Plays until a dialog is open.
    Outcome play(Duration patience = 20min);
    /// Drags from one cell to the other. Throws when either is not there.
    void swap(Swap move);
    /// Drags the map until that level's marker is at mid-height, clear of the panels, and clicks it.
    void enter_level(int level_id);

    /// What was left when the level was won, before the bonus took them.
    int moves_left() const { return moves_left_; }

private:
    std::optional<Outcome> outcome() const;
    void act_in_level(const GamePlay& scene);
    void act_in_room();
    void follow_step(const GamePlay& scene, const TutorialStep& step);
    void make_move(const GamePlay& scene);
    void read_story();
    bool has_thought() const;

    HeadlessGame& game_;
    Random& random_;
    BotHabits habits_;
    /// Since when the board has been waiting for a move.
    std::optional<Duration> ready_since_;
    /// When it last swapped, or when the board first took a move.
    std::optional<Duration> last_swap_;
    int moves_left_ = 0;
};

/// The middle of a cell on the stage. Throws when the level has no such cell.
Point cell_point(const GamePlay& scene, Pos pos);

}  // namespace pendrake
