/*
 * Drives the whole game without a display to check what Game does with scene changes, dialogs,
 * purchase results and the loss of focus. Each test starts a session, sends it messages, lets a
 * chosen span pass and then reads the driver's state. The spans matter: many checks fall just
 * before or just after a fade or a timer ends.
 */
#include "shell/services/platform_api.h"
#include "support/driven_game.h"

namespace pendrake {
namespace {

struct GameTest : testing::Test, DrivenGame {
    // These are start-up settings, so they have to be made before start reads them. With 30 levels
    // the present due at 2 counts as shown, the one due at 100 does not.
    void SetUp() override { set_levels_passed(30); }
    // Returns without letting time pass, unlike show_scene, so that a test can look in the middle
    // of a fade.
    void request(const Json& params) { run("send SHOW_SCENE {}", params.dump()); }
    PlatformApi& platform() { return *game_data().platformApi; }
};

TEST_F(GameTest, ScenesChangeAtFullDarkBehindACurtainThatTakesAllInput) {
    start();
    request({{"scene_id", "BUILDMAP"}});
    // The point lies left of the stage's own edge at 0, so the curtain must also cover what a wide
    // screen shows beyond it.
    EXPECT_EQ(session->stage.node_at({-170, 767})->parent()->name(), "Dark");
    wait(480ms);
    EXPECT_EQ(state()["scene"], "MAP");
    wait(40ms);
    EXPECT_EQ(state()["scene"], "BUILDMAP");
    EXPECT_TRUE(shows("curtain_layer"));
    wait(500ms);
    EXPECT_FALSE(shows("curtain_layer"));
}

TEST_F(GameTest, OfTwoRequestsUnderOneCurtainTheLaterIsShown) {
    start();
    // The scene changes about 500 ms after a request, so the second request comes once before that
    // change and once after it, while the curtain is still there.
    for (const Duration gap : {200ms, 700ms}) {
        request({{"scene_id", "BUILDMAP"}});
        wait(gap);
        request({{"scene_id", "MAP"}});
        wait(1100ms);
        EXPECT_EQ(state()["scene"], "MAP");
        EXPECT_FALSE(shows("curtain_layer"));
    }
}

TEST_F(GameTest, EachBackgroundServesATenthOfTheLevels) {
    // A background serves 25 levels: 24 is the last on Bg1, 25 the first on Bg2 and 249 the last
    // on Bg10. Level 250 is past the end, and the map stays.
    for (const auto& [level_id, background] : {std::pair{24, "Bg1"}, {25, "Bg2"}, {249, "Bg10"}}) {
        start();
        show_scene({{"scene_id", "GAMEPLAY"}, {"level_id", level_id}});
        EXPECT_TRUE(shows(background)) << level_id;
    }
    start();
    show_scene({{"scene_id", "GAMEPLAY"}, {"level_id", 250}});
    EXPECT_EQ(state()["scene"], "MAP");
}

TEST_F(GameTest, AStoryThatBeginsAsAnotherFadesIsNotTakenAwayWithIt) {
    start();
    request({{"scene_id", "TUTORIAL"}, {"type", "build_map"}, {"id", 9999}});
    wait(300ms);
    request({{"scene_id", "TUTORIAL"}, {"type", "build_map"}, {"id", 4}});
    wait(3s);
    EXPECT_EQ(state()["tutorial"], true);
    show_scene({{"scene_id", "BUILDMAP"}});
    EXPECT_EQ(state()["tutorial"], false);
}

TEST_F(GameTest, APurchaseResultReplacesTheOpenDialogButWaitsForTheQueue) {
    start();
    show_window({{"window_id", "buy_money"}});
    show_window({{"window_id", "options"}});
    platform().send(PURCHASE_COMPLETE, {.item_id = "no_such_item"});
    platform().send(PURCHASE_COMPLETE, {.item_id = "pendrake_spin"});
    EXPECT_EQ(state()["window"], "buy_money");

    // The result takes the place of buy_money, but options was queued earlier and opens first;
    // purchase_complete shows only once that is closed.
    platform().send(PURCHASE_COMPLETE, {.item_id = "pendrake_money_1"});
    EXPECT_EQ(stored()["money"], 1150);
    EXPECT_EQ(state()["window"], "options");
    wait(500ms);
    click("button_close");
    EXPECT_EQ(state()["window"], "purchase_complete");
}

TEST_F(GameTest, LeavingTheFrontSilencesAndShowsThePauseSignUntilAWhileAfterTheReturn) {
    start();
    // The second departure comes 300 ms after the return, while the sign is still due to go. Its
    // removal must not take away the sign of the new pause.
    for (const auto* type : {&APPLICATION_DEACTIVATED, &APPLICATION_ACTIVATED, &APPLICATION_DEACTIVATED}) {
        session->system.send(*type);
        wait(300ms);
    }
    EXPECT_TRUE(shows("GameDeactivated"));
    EXPECT_THAT(run("texts").dump(), testing::HasSubstr("\"Paused\""));
    EXPECT_EQ(session->audio.global_volume(), 0);

    session->system.send(APPLICATION_ACTIVATED);
    EXPECT_EQ(session->audio.global_volume(), 1);
    wait(500ms);
    EXPECT_FALSE(shows("GameDeactivated"));
}

}  // namespace
}  // namespace pendrake
