/*
 * Plays the game through its screen and keeps a separate ledger of coins, stars and lives to
 * compare with the game's own. Each step of the loop answers one thing that the screen asks; when
 * nothing is left to answer, the map is at rest, the ledger is checked and the next level is
 * chosen. The dialog handlers change the ledger by what their clicks should earn or cost, so an
 * amount booked wrongly comes to light at the next check. Complaints travel as exceptions, and the
 * loop puts the number of levels passed in front of them.
 */
#include "marathon/traveller.h"

#include <numeric>

#include "bot/bot.h"
#include "shell/services/game_utils.h"
#include "windows/game_windows.h"

namespace pendrake {
namespace {

/// The longest that the map or the square may take before it shows what comes next.
constexpr Duration SETTLING_TIME = 10s;
// Whole periods count as lives regrown: 90 minutes give 3, and the pauses of up to 10 minutes that
// set_out() makes give 0.
constexpr Duration LIFE_PERIOD = 30min;
constexpr int MOST_LIVES = 5;
/// Without a new level passed.
constexpr int MOST_STEPS = 3000;
constexpr const char* LANGS[] = {"en", "ru", "fr", "de"};

void require(bool holds, const std::string& complaint) {
    if (!holds) throw std::runtime_error(complaint);
}

void require_equal(std::string_view what, std::int64_t found, std::int64_t expected) {
    require(found == expected, fmt::format("{}: {} where {} were expected", what, found, expected));
}

}  // namespace

// lives() reads game_, so game_ must stay declared before lives_before_. The list of stars starts
// empty, so a player who already has levels passed would fail the first check of the account.
Traveller::Traveller(DrivenGame& game, Habits habits)
    : game_(game), habits_(habits), coins_(game.game_data().user_data.money()), lives_before_(lives()) {}

// Tests for equality, so successive calls need rising numbers: a count that is already past the
// target does not stop the journey.
void Traveller::travel_to(int levels_passed) {
    travel_until([&] { return passed() == levels_passed; });
}

// answer_dialog() writes the key when the dialog comes up, and the journey ends at the next rest
// of the map. Asking with contains() matters, as diary[...] would create the key.
void Traveller::travel_to_the_reset() {
    travel_until([this] { return diary.contains("warning_reset"); });
}

// The account is checked before arrival is tested, so a journey that ends normally has ended with
// a ledger that agrees. The step budget starts afresh with each new level passed, while replays
// and defeats use it up.
void Traveller::travel_until(const std::function<bool()>& arrived) try {
    for (int steps = 0; steps < MOST_STEPS; ++steps) {
        const int before = passed();
        if (!answer_screen()) {
            check_account();
            if (arrived()) return;
            set_out();
        }
        if (passed() > before) steps = 0;
        game_.session->audio.take_played();
    }
    throw std::runtime_error("the way is barred");
} catch (const std::runtime_error& error) {
    throw std::runtime_error(fmt::format("after {} levels: {}", passed(), error.what()));
}

// Waits until something asks for an answer, then half a second more, and looks at the screen anew,
// since it may have changed meanwhile.
bool Traveller::answer_screen() {
    const auto asks_something = [this] {
        if (game().curtain_is_up()) return false;
        const bool in_level = game().scene() == SceneId::GAMEPLAY || game().scene() == SceneId::HIDDEN;
        return in_level || game().tutorial_is_up() || game().windows().game_window();
    };
    const bool asked = game_.session->wait_until(asks_something, SETTLING_TIME);
    game_.wait(500ms);

    // The dialog comes first, because it can lie over a level that is still the current scene.
    if (const GameWindow* window = game().windows().game_window()) {
        answer_dialog(std::string(window->window_id()));
    } else if (game().scene() == SceneId::GAMEPLAY || game().scene() == SceneId::HIDDEN) {
        play();
    } else if (game().tutorial_is_up()) {
        game_.click("1020 384");
    } else if (!asked && game().scene() == SceneId::BUILDMAP) {
        // A replay won on a piece's count shows the square again.
        ++diary[squares_.insert(passed()).second ? "square" : "square again"];
        game_.click("button_back");
    } else {
        // Here nothing was left to answer. If the wait ran out, the map is at rest; if something
        // had asked but is gone by now, true makes the loop look again before it checks the
        // account.
        return asked;
    }
    return true;
}

void Traveller::answer_dialog(const std::string& window_id) {
    // Built once and shared by all travellers, so the handlers are given the traveller instead of
    // capturing one.
    static const std::map<std::string, std::function<void(Traveller&)>> answers{
        {"level_complete", &Traveller::take_result},
        {"hidden_complete", &Traveller::take_result},
        {"level_failed", &Traveller::take_defeat},
        {"unexpected_present", &Traveller::take_present},
        {"ask_unlock", &Traveller::face_lock},
        {"buy_money", &Traveller::buy_coins},
        {"super_deal", &Traveller::answer_offer},
        {"no_hearts", &Traveller::wait_for_lives},
        {"purchase_complete", [](Traveller& self) { self.game_.click("button_continue"); }},
        {"game_finished", [](Traveller& self) { self.game_.click("button_play_again"); }},
        {"warning_reset",
         [](Traveller& self) {
             self.game_.click("button_continue");
             // Levels and stars begin again from nothing, but coins_ stays: the next check expects
             // the money to have outlived the reset.
             self.stars_.clear();
             self.squares_.clear();
             self.stars_bought_ = self.stars_wanted_ = self.level_id_ = 0;
         }},
    };
    require(answers.contains(window_id), "nobody asked for the dialog " + window_id);
    // Counted before the handler runs, so answer_offer() sees 1 at the first offer.
    ++diary[window_id];
    answers.at(window_id)(*this);
}

void Traveller::set_out() {
    if (habits_.restarts && random_.chance(0.08)) return restart(from_seconds(random_.between(0, 600)));
    // Level ids start at 0, so the count of levels passed is the id of the next one: with ids 0 to
    // 11 passed, 12 is new.
    if (game_.game_data().utils->get_current_stars() >= stars_wanted_) return enter(passed());

    std::vector<int> unfinished;
    // check_account() has just found stars_ as long as passed(), which keeps the index in range.
    for (int id = 0; id < passed(); ++id) {
        if (stars_[id] < 3 && game_.game_data().levels[id]->is_match3()) unfinished.push_back(id);
    }
    ++diary["replay"];
    enter(random_.pick(unfinished));
}

void Traveller::enter(int level_id) {
    level_id_ = level_id;
    // Both notes are taken before the level opens, and the checks of lives after a win or a defeat
    // measure from them. Playing on after a defeat does not renew them.
    lives_before_ = lives();
    entered_ = game_.session->system.device_time();
    Bot(*game_.session, random_).enter_level(level_id);
}

void Traveller::play() {
    require(Bot(*game_.session, random_).play() != Bot::Outcome::stuck, "the level is neither won nor lost");
    // The ledger agreed with the game when the level was entered, and playing on has already
    // subtracted its price, so the difference is what the level itself brought.
    const Coins picked_up = game_.game_data().user_data.money() - coins_;
    require(picked_up >= 0 && picked_up < 50, fmt::format("a level has brought {} coins", picked_up));
    coins_ += picked_up;
}

/// The player comes back in another language.
void Traveller::restart(Duration pause) {
    const int before = lives();
    game_.click("button_options");
    game_.click("button_language");
    // The count is raised before it is used, so the first restart picks "ru" and the fourth comes
    // round to "en".
    game_.click(fmt::format("button_{}", LANGS[++diary["restart"] % std::size(LANGS)]));
    game_.start(pause);
    const int regrown = static_cast<int>(pause / LIFE_PERIOD);
    // One life more is allowed because a part of a period may have run before the pause. From 0
    // lives, a pause of three periods must give 3 or 4.
    check_lives(std::min(before + regrown, MOST_LIVES), before + regrown + 1);
}

void Traveller::take_result() {
    game_.wait(4s);
    const int stars = game_.shows("star1") + game_.shows("star2") + game_.shows("star3");
    // A first win adds an entry, and a replay raises the old one only if it is better. A win costs
    // no life, so the count may not be below that at the entry.
    if (level_id_ == std::ssize(stars_)) stars_.push_back(0);
    stars_.at(level_id_) = std::max(stars_.at(level_id_), stars);
    game_.click("button_continue");
    check_lives(lives_before_, MOST_LIVES + 1);
}

void Traveller::take_defeat() {
    const int price = game_.game_data().config->bonus(BonusId::extra_time_moves).price;
    if (coins_ >= price && random_.chance(0.1)) {
        ++diary["played on"];
        coins_ -= price;
        return game_.click("button_add");
    }
    game_.click("button_exit");
    const auto regrown = static_cast<int>((game_.session->system.device_time() - entered_) / LIFE_PERIOD);
    // A defeat costs one life, and time in the level may give some back: entering with 3 and
    // losing after 40 minutes allows 2 to 4.
    check_lives(lives_before_ - 1, lives_before_ + regrown);
}

void Traveller::take_present() {
    const Present& present = game_.game_data().config->unexpected_present.at(passed());
    if (present.id == Present::Id::coins) coins_ += present.amount;
    game_.click("button_thanks", 2s);
}

/// Earns the missing stars and buys them by turns.
void Traveller::face_lock() {
    const int required = game_.game_data().config->locked_levels.at(level_id_);
    const int price = game_.game_data().config->bonus(BonusId::unlock).price;
    // The first lock is earned and the second paid for. When the coins fall short nothing is
    // booked, so the turn to pay comes up again at the next lock dialog.
    if (diary["lock earned"] <= diary["lock paid"]) {
        ++diary["lock earned"];
        stars_wanted_ = required;
        return game_.click("button_close");
    }
    if (coins_ >= price) {
        ++diary["lock paid"];
        coins_ -= price;
        // Bought stars fill the gap up to what the lock requires: with 40 required and 34 earned,
        // 6. The value is replaced, not added to, because the gap already covers stars bought
        // earlier.
        stars_bought_ = required - std::reduce(stars_.begin(), stars_.end());
    }
    game_.click("button_unlock", 10s);
}

void Traveller::buy_coins() {
    game_.click("item_buy1");
    game_.click("sandbox_buy", 2s);
    coins_ += game_.game_data().config->shop_item(ShopItem::Type::money)->amount;
}

/// Takes the first, and turns down the rest.
void Traveller::answer_offer() {
    if (diary["super_deal"] > 1) return game_.click("button_close");
    game_.click("button_buy");
    game_.click("sandbox_buy", 2s);
    coins_ += game_.game_data().config->shop_item(ShopItem::Type::time_limited_offer)->amount;
}

void Traveller::wait_for_lives() {
    require_equal("lives", lives(), 0);
    game_.click("button_close");
    // The dialog is closed first, since restart() needs the buttons beneath it.
    habits_.restarts ? restart(3 * LIFE_PERIOD) : game_.wait(LIFE_PERIOD);
    require(lives() > 0, "no life has regrown");
}

void Traveller::check_account() {
    require_equal("coins", game_.game_data().user_data.money(), coins_);
    // The figure on the screen is compared as well as the stored one, so a label that was not
    // refreshed is noticed.
    require_equal("coins shown", std::stoll(game_.text("money_txt")), coins_);
    require_equal("levels", passed(), std::ssize(stars_));
    require_equal("stars", game_.game_data().utils->get_current_stars(),
                  std::reduce(stars_.begin(), stars_.end(), stars_bought_));
}

void Traveller::check_lives(int fewest, int most) {
    if (game_.game_data().user_data.hearts_info().unlimited()) return;
    require(lives() >= fewest && lives() <= most, fmt::format("{} lives, not {} to {}", lives(), fewest, most));
}

int Traveller::lives() {
    const HeartsInfo info = game_.game_data().user_data.hearts_info();
    return info.hearts + info.delta;
}

int Traveller::passed() { return game_.game_data().user_data.levels_passed(); }

}  // namespace pendrake
