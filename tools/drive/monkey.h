#pragma once

#include <map>
#include <optional>
#include <stdexcept>

#include "launch/headless_game.h"

namespace pendrake {

class GamePlay;

/// Prods the game at random, mostly where something takes input, and watches that its rules hold.
class Monkey {
public:
    struct BrokenRule : std::runtime_error {
        explicit BrokenRule(const std::string& rule) : std::runtime_error("broken rule: " + rule) {}
    };

    Monkey(HeadlessGame& game, Random& random) : game_(game), random_(random) {}

    /// One input and a pause. Throws a BrokenRule.
    void act();
    /// How many inputs went to each scene and dialog, and to the editor; and how often each booster was used.
    const std::map<std::string, int>& tally() const { return tally_; }

private:
    void click_something();
    void drag_something();
    void make_a_move();
    void enter_a_level();
    void use_a_booster();
    void call_the_bot();
    void fumble();
    void press_a_key();
    void come_and_go();
    void let_the_board_settle();
    void count_input();
    Duration pause();

    /// A point at which the pointer reaches something that listens to it.
    std::optional<Point> find_target();
    Point target();
    Point anywhere();
    /// Null unless a match-3 level is running.
    const GamePlay* level() const;
    std::string screen() const;
    std::map<BonusId, int> stocks() const;
    void check_rules() const;

    HeadlessGame& game_;
    Random& random_;
    std::map<std::string, int> tally_;
    std::string last_screen_;
    int inputs_on_screen_ = 0;
};

}  // namespace pendrake
