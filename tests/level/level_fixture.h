#pragma once

#include "level/game_play.h"
#include "support/driven_game.h"
#include "windows/game_windows.h"

namespace pendrake {

/// A level of one small field. Its gems allow two matches of three pumpkins, and those that fall in are of so many
/// kinds that they add none.
struct TestLevel {
    int moves = 10;
    int time = 0;
    std::string targets = "<TARGET_NORMAL>1 6</TARGET_NORMAL>";
    std::string bottom_row = "N5,N3,N4,N5,N3,N4,N5";
    std::string top_tiles = "-,-,-,-,-,-,-";
    std::string possible_bonus;
    int fields = 1;
    /// The first step of a lesson, a row of codes for each row of the field; none when empty.
    std::vector<std::string> lesson;

    std::string xml() const {
        const auto row = [&](std::size_t y, std::string_view items, std::string_view tiles = "-,-,-,-,-,-,-") {
            const std::string step = y < lesson.size() ? "<TUTORIAL1>" + lesson[y] + "</TUTORIAL1>" : "";
            return fmt::format("<CELLS>0,0,0,0,0,0,0</CELLS><ITEMS>{}</ITEMS><TILES>{}</TILES>{}", items, tiles, step);
        };
        std::string text = fmt::format(
            "<LEVEL type='match3'><TIME>{}</TIME><MOVES>{}</MOVES><POSSIBLE_BONUS>{}</POSSIBLE_BONUS>{}"
            "<POSSIBLE_NORMAL>6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23</POSSIBLE_NORMAL>",
            time, moves, possible_bonus, targets);
        for (int field = 0; field < fields; ++field) {
            text += "<FIELD>" + row(0, "N1,N1,N2,N3,N2,N1,N1", top_tiles) + row(1, "N4,N5,N1,N4,N1,N5,N4") +
                    row(2, bottom_row) + "</FIELD>";
        }
        return text + "</LEVEL>";
    }
};

/// The whole game, with the test's level as the only one. The player has been there before, so no story is told.
struct LevelFixture : DrivenGame, testing::Test {
    LevelFixture() {
        set("time_limited_offer.available", false);
        set("init_user_data.tutorials_shown.0", true);
        set("init_user_data.levels_passed", Json::array({{{"level_id", 0}, {"stars", 0}, {"score", 0}}}));
    }

    /// Starts the game, enters the level from the map, and leaves it ready for its first move.
    void open(const TestLevel& level) {
        set_levels(level.xml());
        start();
        wait(2s);
        click("level_item_1");
        dismiss_popup();
    }

    void dismiss_popup() {
        await([&] { return scene().level_targets().waiting() && !scene().input_blocked(); });
        click("button_play", 1100ms);
    }

    void match_left(Duration then = 1500ms) {
        run("swap 2 1 2 0");
        wait(then);
    }
    void match_right(Duration then = 1500ms) {
        run("swap 4 1 4 0");
        wait(then);
    }

    void await(const std::function<bool()>& condition) {
        if (!session->wait_until(condition, 1min)) throw std::runtime_error("waited in vain");
    }
    void await_window(const std::string& window_id) {
        await([&] { return window() == window_id; });
        wait(500ms);
    }
    void leave_by_menu() {
        click("button_menu");
        click("button_exit");
        click("button_exit", 3s);
    }

    GamePlay& scene() { return session->game().game_play(); }
    Json level() { return state()["level"]; }
    std::string window() {
        const GameWindow* open = session->game().windows().game_window();
        return open ? open->window_id() : "";
    }
    bool sounded(const std::string& name) {
        const Json sounds = state()["sounds"];
        return std::find(sounds.begin(), sounds.end(), name) != sounds.end();
    }

    /// Ends the program, and reads what it has stored.
    Json stored_at_exit() {
        quit();
        return stored();
    }
    static int lives(const Json& record) {
        return record["hearts_info"]["hearts"].get<int>() + record["hearts_info"]["delta"].get<int>();
    }
};

}  // namespace pendrake
