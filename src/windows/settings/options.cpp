/*
 * Shows the sound, music and full-screen switches, and in the longer dialog also the language and
 * an information page. The switches are drawn from the user data, so a click on sound or music
 * changes the data first and then redraws. Full screen differs: its click just asks the system,
 * and update_full_screen draws the outcome. create_options chooses between the two dialogs.
 */
#include "windows/settings/options.h"

#include "engine/system.h"
#include "shell/services/data_manager.h"
#include "shell/services/game_data.h"
#include "shell/services/platform_api.h"

namespace pendrake::dialogs {

void Options2::open() {
    set_text("title_txt", "1");
    set_text("sound_txt", "sound");
    set_text("music_txt", "music");
    set_text("full_screen_txt", "full_screen");
    show_audio();
    update_full_screen();

    on_click("button_sound", [this] { toggle(AudioKind::sound); });
    on_click("button_music", [this] { toggle(AudioKind::music); });
    // The switch moves only when the display reports the change.
    on_click("button_full_screen", [this] { game_data_.system.set_full_screen(!game_data_.user_data.full_screen()); });
}

void Options2::update_full_screen() {
    clip_->clip("button_full_screen").go_to_and_stop(game_data_.user_data.full_screen() ? "on" : "off");
}

void Options2::show_audio() {
    clip_->clip("button_sound").go_to_and_stop(game_data_.user_data.sound() ? "on" : "off");
    clip_->clip("button_music").go_to_and_stop(game_data_.user_data.music() ? "on" : "off");
}

// The setting is flipped before show_audio, which reads it back to draw the buttons. Just the key
// that changed is saved.
void Options2::toggle(AudioKind kind) {
    UserData& player = game_data_.user_data;
    const bool music = kind == AudioKind::music;
    music ? player.set_music(!player.music()) : player.set_sound(!player.sound());
    show_audio();
    send(SOUND_EVENT, {.mute = true, .audio_kind = kind, .fade = game_data_.config->volume_fade_time});
    send(SOUND_EVENT, sound_effect("button_click"));
    game_data_.data_manager->save_user_data({music ? UserKey::music : UserKey::sound});
}

void Options::open() {
    Options2::open();
    set_text("language_txt", "language");
    Clip& language = clip_->clip("button_language");
    // A language without a frame of its own leaves the button on the frame it already shows.
    if (const std::string lang = game_data_.user_data.lang(); language.has_label(lang)) language.go_to_and_stop(lang);
    on_click("button_language", [this] { close_and_show({.window_id = "select_language"}); });

    const std::string page = game_data_.config->urls.facebook_page;
    set_text("info_txt", "info");
    // With no address configured there is nothing to open, so the button is hidden.
    clip_->part("button_info").set_visible(!page.empty());
    on_click("button_info", [this, page] {
        close();
        game_data_.system.open_url(page);
    });
}

// The shorter dialog is for a platform that sets the language itself and for the standalone
// edition; either condition is enough.
std::unique_ptr<GameWindow> create_options(GameData& game_data) {
    if (game_data.platformApi->sets_language() || game_data.config->standalone.active)
        return std::make_unique<Options2>(game_data);
    return std::make_unique<Options>(game_data);
}

}  // namespace pendrake::dialogs
