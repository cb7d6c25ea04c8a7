/*
 * Starts a headless game from the settings of a Trial and runs a given opening on it. A Trial
 * begins with sound tables, and its user replaces the parts under test before calling play(). The
 * bundle and the sound tables are loaded once and shared by all trials. An opening can call prod()
 * for random inputs, and full_record() supplies a player's record with many optional parts filled
 * in.
 */
#include "fuzz/trial.h"

#include "config/defaults.h"
#include "drive/monkey.h"
#include "engine/assets/bundle.h"
#include "engine/json.h"
#include "shell/game.h"
#include "shell/services/data_files.h"

namespace pendrake {
namespace {

const Tables& sound_tables() {
    // Reading the files for each input would slow the fuzzer down. Each trial copies the result,
    // so what one trial replaces does not reach the next.
    static const Tables tables = DataFiles(bundle()).read(Config());
    return tables;
}

/// A network on which every request gets the same reply.
class Parrot : public Http {
public:
    explicit Parrot(std::string reply) : reply_(std::move(reply)) {}

    void send(HttpRequest, std::function<void(HttpReply)> on_reply) override { waiting_.push_back(on_reply); }
    void poll(Duration) override {
        // Emptied first, as a reply can cause new requests. These wait for the next poll().
        for (const auto& on_reply : std::exchange(waiting_, {})) on_reply({.success = true, .body = reply_});
    }
    bool in_flight() const override { return !waiting_.empty(); }

private:
    std::string reply_;
    std::vector<std::function<void(HttpReply)>> waiting_;
};

}  // namespace

Bundle& bundle() {
    static Bundle bundle(Bundle::locate());
    return bundle;
}

Trial::Trial() : tables(sound_tables()) {}

void Trial::play(const std::function<void(HeadlessGame&)>& opening) {
    const Startup startup{.config = config,
                          .read_tables = [this](const Config&) { return tables; },
                          .front_end = front_end,
                          .params = params,
                          .services = services};
    // Declared before the game and so destroyed after it, since the game is given a pointer to it.
    Parrot parrot(reply);
    HeadlessGame game(bundle(), store, startup, {.network = network ? network : &parrot});
    // If no game comes up within a second, the trial ends without an error and the opening is not
    // run.
    if (!game.wait_until([&] { return game.main.game(); }, 1s)) return;
    game.wait(100ms);
    opening(game);
}

void prod(HeadlessGame& game, int inputs, bool rules_are_faults) try {
    // The fixed seed makes the same input lead to the same clicks, so that a failure can be
    // repeated.
    Random random(1);
    Monkey monkey(game, random);
    while (inputs-- > 0) monkey.act();
} catch (const Monkey::BrokenRule&) {
    // A broken rule ends the remaining inputs in either case, but reaches the caller only on
    // request.
    if (rules_are_faults) throw;
}

Json full_record(int levels_passed) {
    Json record = default_configuration()["init_user_data"];
    // Members that the patch leaves out keep their defaults. Objects are merged key by key, while
    // a list such as gift_friends is replaced whole.
    record.merge_patch(R"({
        "hearts_info": {"hearts": 2, "delta": -1, "timestamp": 1799999000, "timeout": 60,
                        "unlimit": {"timestamp": 1799990000, "duration": 2, "timeout": 0}},
        "stars_info": {"20": {"stars_paid": 4, "users_gift": {"2": {"stars_collected": 1}}}},
        "asked_unlock": {"1": 20}, "received_unlock": {"20": {"2": true}}, "unlock_levels": {"20": {"users": {"3": true}}},
        "received_money": {"4": true}, "accepted_invites": {"5": true}, "gift_friends": ["7"],
        "spin_info": {"last_free_spin": 1799999000, "timeout": 5, "allow_spin": true, "win": {"target_sector": 1, "amount": 9}},
        "time_limited_offer": {"display": true, "timestamp": 1000},
        "purchase_item": {"item_id": "pendrake_money_1", "type": "money", "amount": 750, "price": 1.49},
        "payable": true, "preroll": true, "reward": true})"_json);
    for (int id = 0; id < levels_passed; ++id)
        record["levels_passed"] += {{"level_id", id}, {"stars", 2}, {"score", 900}};
    return record;
}

}  // namespace pendrake
