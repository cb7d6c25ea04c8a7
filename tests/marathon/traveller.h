#pragma once

#include <set>

#include "support/driven_game.h"

namespace pendrake {

/// A player who answers whatever the screen shows, with nothing but the pointer, and keeps their own account of what
/// they own. Throws when the game's account differs, or when the way is barred.
class Traveller {
public:
    struct Habits {
        /// Closes the game now and then, and whenever lives have run out.
        bool restarts = false;
    };

    /// The game must have been started.
    Traveller(DrivenGame& game, Habits habits);

    /// Goes on until the map is at rest with that many levels passed.
    void travel_to(int levels_passed);
    /// Goes on until the closing story is told, and the game has been begun again.
    void travel_to_the_reset();

    /// How often each thing happened on the way.
    std::map<std::string, int> diary;

private:
    void travel_until(const std::function<bool()>& arrived);
    /// Returns false when there is nothing to answer, and the map is at rest.
    bool answer_screen();
    void answer_dialog(const std::string& window_id);
    void set_out();
    void enter(int level_id);
    void play();
    void restart(Duration pause);

    void take_result();
    void take_defeat();
    void take_present();
    void face_lock();
    void buy_coins();
    void answer_offer();
    void wait_for_lives();

    void check_account();
    void check_lives(int fewest, int most);
    int lives();
    int passed();
    Game& game() { return game_.session->game(); }

    DrivenGame& game_;
    Habits habits_;
    Random random_{7};

    Coins coins_ = 0;
    /// The best of each level passed.
    std::vector<int> stars_;
    int stars_bought_ = 0;
    /// As they were when the level was entered.
    int lives_before_ = 0;
    DeviceTime entered_;
    int level_id_ = 0;
    /// The counts of levels passed at which the square has been shown.
    std::set<int> squares_;
    /// While it is more than the player has, they replay old levels.
    int stars_wanted_ = 0;
};

}  // namespace pendrake
