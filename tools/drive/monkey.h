#pragma once

#include <optional>
#include <vector>

#include "launch/headless_game.h"

namespace pendrake {

class GamePlay;

/// Prods the game at random, mostly where something takes input, and watches that its rules hold.
class Monkey {
public:
    Monkey(HeadlessGame& game, Random& random) : game_(game), random_(random) {}

    /// One input and a pause. Throws a runtime_error that names the rule when one is broken.
    void act();

private:
    void click_something();
    void drag_something();
    void make_a_move();
    void fumble();
    void press_a_key();
    void come_and_go();
    void let_the_board_settle();
    Duration pause();

    /// A point at which the pointer reaches something that listens to it.
    std::optional<Point> find_target();
    Point target();
    Point anywhere();
    /// Null unless a match-3 level is running.
    const GamePlay* level() const;
    void check_rules() const;

    HeadlessGame& game_;
    Random& random_;
};

}  // namespace pendrake
