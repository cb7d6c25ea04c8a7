#include <fmt/core.h>
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <thread>

#include "engine/random.h"
#include "support/doomed_process.h"
#include "support/test_machine.h"

namespace pendrake {
namespace {

using Clock = DoomedProcess::Clock;
using std::chrono::milliseconds;

/// Enough kills to land many times between a win and the next level, and few enough for a few minutes.
constexpr int KILLS = 300;

/// What a player who has only the pointer does next, judged by what the screen shows.
std::string next_step(const Json& state) {
    if (state["tutorial"] == true) return "click 1020 384";
    const Json& window = state["window"];
    if (window == "level_complete" || window == "hidden_complete") return "click button_continue";
    if (window == "level_failed") return "click button_exit";
    if (window == "unexpected_present") return "click button_thanks";
    if (!window.is_null()) return "click button_close";
    if (state["scene"] == "GAMEPLAY" || state["scene"] == "HIDDEN") return "play";
    if (state["scene"] == "BUILDMAP") return "click button_back";
    if (state["scene"] == "MAP")
        return fmt::format("click level_item_{}/level_icon", state["user_data"]["levels_passed"].size() + 1);
    return "wait 500";
}

/// The best stars of each level that the screen has shown as won: on the result dialog, or on the map.
void note_shown(const Json& state, std::map<int, int>& shown) {
    const bool result_or_map = state["window"] == "level_complete" || state["window"] == "hidden_complete" ||
                               (state["scene"] == "MAP" && state["window"].is_null());
    if (!result_or_map) return;
    const Json& results = state["user_data"]["levels_passed"];
    for (std::size_t level = 0; level < results.size(); ++level) {
        if (results[level].is_object()) shown[level] = std::max(shown[level], results[level]["stars"].get<int>());
    }
}

Json stored_results(const std::filesystem::path& file) {
    std::ifstream stored(file);
    if (!stored) return Json::array();
    return Json::parse(stored)["info"]["levels_passed"];
}

/// Returns how many shown wins it has found on the disk; a missing one fails the test.
int check_disk(const std::filesystem::path& file, const std::map<int, int>& shown, int kill) {
    const Json stored = stored_results(file);
    int found = 0;
    for (const auto& [level, stars] : shown) {
        const bool kept = level < std::ssize(stored) && stored[level].is_object();
        EXPECT_TRUE(kept) << "level " << level << " after kill " << kill;
        if (kept) {
            EXPECT_GE(stored[level]["stars"].get<int>(), stars) << "level " << level << " after kill " << kill;
        }
        found += kept ? 1 : 0;
    }
    return found;
}

/// Plays as a player would until the deadline, when the game is killed whatever it is doing.
void play_until_killed(DoomedProcess& game, Clock::time_point deadline, Random& chance, std::map<int, int>& shown) {
    for (std::optional<Json> state = game.run("wait 100", deadline); state;) {
        state = game.run("state", deadline);
        if (!state) return;
        note_shown(*state, shown);
        if (!game.run(next_step(*state), deadline) || !game.run("wait 300", deadline)) return;
        // A player looks at the screen between one click and the next.
        std::this_thread::sleep_for(milliseconds(static_cast<int>(chance.between(0, 120))));
    }
}

TEST(SuddenDeaths, EveryWinThatTheScreenShowedIsOnTheDiskAfterAKill) {
    const TempDir data_dir;
    const std::filesystem::path file = data_dir.path() / "Pendrake.json";
    Random chance(31);
    std::map<int, int> shown;
    int found = 0;
    for (int kill = 0; kill < KILLS; ++kill) {
        // Lives regrow in a second, so that the player never has to wait for one.
        DoomedProcess game({"--data-dir", data_dir.path(), "--seed", std::to_string(kill), "--set",
                            "hearts_data.wait_time=0", "--set",
                            R"(init_user_data.levels_passed=[{"level_id":0,"stars":1,"score":1}])"});
        play_until_killed(game, Clock::now() + milliseconds(static_cast<int>(chance.between(100, 1600))), chance,
                          shown);
        game.kill();
        found += check_disk(file, shown, kill);
    }
    fmt::print("{} kills; {} levels shown as won; {} shown wins found on the disk after a kill\n", KILLS, shown.size(),
               found);
    EXPECT_GT(shown.size(), 10);
}

}  // namespace
}  // namespace pendrake
