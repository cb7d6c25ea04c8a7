/*
 * Plays through the dialogs that give presents or start the game over, and checks the saved record
 * apart from what the screen shows. The fixture sets one passed level and 400 coins before it
 * starts the game. The tests then ask for windows by request, click, let time pass and read back
 * the state.
 */
#include "support/driven_game.h"

namespace pendrake {
namespace {

struct ProgressWindows : testing::Test, DrivenGame {
    ProgressWindows() {
        set_levels_passed(1);
        set("init_user_data.money", 400);
        start();
    }

    void offer_present(int count) { show_window({{"window_id", "unexpected_present"}, {"level_id", count}}); }
};

TEST_F(ProgressWindows, CoinsAreCreditedAtOnceAndCountedWhenTheyHaveLanded) {
    offer_present(2);
    EXPECT_THAT(text("info_txt"), testing::HasSubstr("99 coins"));
    click("button_thanks", 300ms);
    click("button_close", 300ms);
    // The record holds 400 + 99 = 499 while the label still reads 400: the credit does not wait
    // for the coins to land.
    EXPECT_EQ(record()["money"], 499);
    EXPECT_EQ(text("money_txt"), "400");

    wait(600ms);
    const Json now = state();
    EXPECT_EQ(now["window"], nullptr);
    EXPECT_EQ(std::count(now["sounds"].begin(), now["sounds"].end(), "add_coin"), 5);
    EXPECT_EQ(text("money_txt"), "499");
}

TEST_F(ProgressWindows, TheCloseButtonTakesThePresentToo) {
    offer_present(100);
    click("button_close", 1200ms);
    // The countdown from a full day has already lost a second or so, hence only the start of the
    // text is compared.
    EXPECT_THAT(text("time_txt"), testing::StartsWith("23:59:"));
}

TEST_F(ProgressWindows, APresentThatWasAskedForTwiceIsGivenOnce) {
    offer_present(2);
    offer_present(2);
    click("button_thanks", 1200ms);
    EXPECT_EQ(state()["window"], nullptr);
    // Paying for both requests would make this 598.
    EXPECT_EQ(record()["money"], 499);
}

TEST_F(ProgressWindows, AFlightThatAPurchaseCutsShortClosesNoOtherDialog) {
    offer_present(2);
    show_window({{"window_id", "game_finished"}});
    click("button_thanks", 300ms);
    session->game().purchase_failed({});
    wait(2s);
    EXPECT_EQ(state()["window"], "game_finished");
    // The label has to catch up with the record even though the flight was cut short.
    EXPECT_EQ(text("money_txt"), "499");
}

TEST_F(ProgressWindows, AResetDoesNotPlayTheMapsMusicTwice) {
    show_window({{"window_id", "warning_reset"}});
    click("button_continue", 3s);
    EXPECT_EQ(std::ranges::count(session->audio.voices(), "music_map", &SilentAudio::Voice::name), 1);
}

TEST_F(ProgressWindows, NothingIsResetWithoutConsent) {
    // Both ways out of the warning must leave the one passed level in the record.
    for (const char* button : {"button_cancel", "button_close"}) {
        show_window({{"window_id", "game_finished"}});
        click("button_play_again");
        EXPECT_EQ(state()["window"], "warning_reset");
        click(button);
        EXPECT_EQ(state()["window"], nullptr);
        EXPECT_EQ(record()["levels_passed"].size(), 1);
    }
}

}  // namespace
}  // namespace pendrake
