#include "windows/settings/options.h"

#include "config/config.h"
#include "engine/system.h"
#include "shell/services/data_manager.h"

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
    on_click("button_full_screen", [this] { system_.set_full_screen(!record_.full_screen()); });
}

void Options2::update_full_screen() {
    clip_->clip("button_full_screen").go_to_and_stop(record_.full_screen() ? "on" : "off");
}

void Options2::show_audio() {
    clip_->clip("button_sound").go_to_and_stop(record_.sound() ? "on" : "off");
    clip_->clip("button_music").go_to_and_stop(record_.music() ? "on" : "off");
}

void Options2::toggle(AudioKind kind) {
    const bool music = kind == AudioKind::music;
    music ? record_.set_music(!record_.music()) : record_.set_sound(!record_.sound());
    show_audio();
    send(SOUND_EVENT, {.mute = true, .audio_kind = kind, .fade = config_->volume_fade_time});
    send(SOUND_EVENT, sound_effect("button_click"));
    server_.save_user_data({music ? UserKey::music : UserKey::sound});
}

void Options::open() {
    Options2::open();
    set_text("language_txt", "language");
    Clip& language = clip_->clip("button_language");
    if (const std::string lang = record_.lang(); language.has_label(lang)) language.go_to_and_stop(lang);
    on_click("button_language", [this] { close_and_show({.window_id = "select_language"}); });

    const std::string page = config_->urls.facebook_page;
    set_text("info_txt", "info");
    clip_->part("button_info").set_visible(!page.empty());
    on_click("button_info", [this, page] {
        close();
        system_.open_url(page);
    });
}

}  // namespace pendrake::dialogs
