#include "support/driven_game.h"

namespace pendrake {
namespace {

using testing::ElementsAre;

struct LevelWindows : testing::Test, DrivenGame {
    void start_after(int levels) {
        set_levels_passed(levels);
        start();
    }

    bool result_music_plays() {
        return std::ranges::count(session->audio.voices(), "complete_window", &SilentAudio::Voice::name) > 0;
    }
    std::vector<bool> stars() { return {shows("star1"), shows("star2"), shows("star3")}; }
};

TEST_F(LevelWindows, TheEarnedStarsComeOneAfterAnother) {
    start_after(1);
    run(R"(send SHOW_WINDOW {{"window_id": "level_complete", "stars": 2}})");
    wait(450ms);
    EXPECT_THAT(stars(), ElementsAre(false, false, false));
    wait(300ms);
    EXPECT_THAT(stars(), ElementsAre(true, false, false));
    wait(3s);
    EXPECT_THAT(stars(), ElementsAre(true, true, false));
}

TEST_F(LevelWindows, AWonLevelLeadsToTheTownSquareWhenAPieceIsDue) {
    // The last case replays an old level while the count stands on a piece: the square follows the count.
    const std::tuple<const char*, int, bool, const char*> cases[] = {{"level_complete", 4, true, "BUILDMAP"},
                                                                     {"level_complete", 5, true, "MAP"},
                                                                     {"hidden_complete", 4, true, "MAP"},
                                                                     {"level_complete", 4, false, "BUILDMAP"}};
    for (const auto& [window_id, passed, new_level, scene] : cases) {
        quit();
        store.document.reset();
        start_after(passed);
        show_window({{"window_id", window_id}, {"level_id", new_level ? passed - 1 : 1}, {"new_level", new_level}});
        click("button_close", 1500ms);
        EXPECT_EQ(state()["scene"], scene) << window_id << " after " << passed << (new_level ? "" : ", a replay");
        EXPECT_FALSE(result_music_plays());
    }
}

TEST_F(LevelWindows, TheResultMusicEndsWhenAPurchaseRemovesTheDialog) {
    start_after(1);
    show_window({{"window_id", "level_complete"}});
    EXPECT_TRUE(result_music_plays());
    session->game().purchase_failed({});
    wait(100ms);
    EXPECT_FALSE(result_music_plays());
}

TEST_F(LevelWindows, TheHelpStopsAtItsFirstAndLastPage) {
    start_after(1);
    show_window({{"window_id", "level_menu"}});
    click("button_help");
    click("arrow_left");
    EXPECT_EQ(text("title1_txt"), "How to play");
    for (int turn = 0; turn < 4; ++turn) click("arrow_right");
    EXPECT_TRUE(shows("title4_txt"));
    click("arrow_left");
    EXPECT_TRUE(shows("title3_txt"));
    click("button_ok");
    EXPECT_EQ(state()["window"], nullptr);
}

}  // namespace
}  // namespace pendrake
