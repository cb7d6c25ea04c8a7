/*
 * Changes the settings through the options dialog and checks the labels, the sound volumes, the
 * display and the opened pages. A second open_settings() starts the game again on the same store,
 * which is how the test sees what was kept.
 */
#include "support/driven_game.h"

namespace pendrake {
namespace {

struct PlayerSettings : testing::Test, DrivenGame {
    // A player with no passed level would be led by the story into level 1, away from the map's
    // options button.
    PlayerSettings() { set_levels_passed(1); }

    void open_settings() {
        start();
        wait(2s);
        click("button_options");
    }
    std::string_view look_of(std::string_view part) { return game_data().stage.root().clip(part).label(); }
};

TEST_F(PlayerSettings, SoundMusicAndLanguageSurviveARestart) {
    open_settings();
    EXPECT_FALSE(shows("button_info"));
    click("button_sound");
    click("button_music", 1100ms);
    // The 1100 ms after the last click give the volumes time to reach 0.
    for (const auto& voice : session->audio.voices()) EXPECT_EQ(voice.volume, 0) << voice.name;
    click("button_language");
    EXPECT_FALSE(shows("button_es"));
    click("button_de");
    EXPECT_EQ(text("title_txt"), "Sprache");

    open_settings();
    EXPECT_EQ(text("title_txt"), "Optionen");
    EXPECT_EQ(look_of("button_sound"), "off");
    EXPECT_EQ(look_of("button_music"), "off");
    EXPECT_EQ(look_of("button_language"), "de");
}

TEST_F(PlayerSettings, TheFullScreenSwitchMovesTheDisplayAndFollowsIt) {
    open_settings();
    click("button_full_screen");
    EXPECT_TRUE(session->system.full_screen());
    EXPECT_EQ(look_of("button_full_screen"), "on");
    // Changed behind the dialog's back, so the button has to notice it by itself.
    session->system.set_full_screen(false);
    wait(100ms);
    EXPECT_EQ(look_of("button_full_screen"), "off");
}

TEST_F(PlayerSettings, TheInformationButtonOpensTheConfiguredPage) {
    set("urls.facebook_page", "https://example.com/about");
    open_settings();
    click("button_info");
    EXPECT_THAT(session->system.opened_urls, testing::ElementsAre("https://example.com/about"));
}

}  // namespace
}  // namespace pendrake
