/*
 * Shows the flags of the configured languages and switches the game to the one that is clicked. A
 * choice is stored in the user data and announced; the redraw comes back through update_language,
 * which turns on the flag of the stored language.
 */
#include "windows/settings/select_language.h"

#include <algorithm>

#include "config/config.h"
#include "shell/services/data_manager.h"

namespace pendrake {
namespace {

// A configured language that is missing here gets no button, because the dialog goes through this
// list and hides what is not configured.
constexpr std::array FLAGS{"en", "ru", "fr", "es", "pt", "de"};

}  // namespace

void SelectLanguage::open() {
    sound_on_hover(clip_->part("button_close"));
    for (const std::string lang : FLAGS) {
        flag(lang).set_visible(std::ranges::count(config_->langs, lang) > 0);
        sound_on_hover(flag(lang));
        scope_.listen(flag(lang), CLICK, [this, lang] { choose(lang); });
    }
    update_language();
}

void SelectLanguage::update_language() {
    set_text("title_txt", "title");
    set_text("greeting_txt", "greeting");
    for (const std::string lang : FLAGS) flag(lang).go_to_and_stop(lang == record_.lang() ? "on" : "off");
}

void SelectLanguage::choose(const std::string& lang) {
    if (lang == record_.lang()) return;
    // Stored before the announcement, because update_language reads it from the record to light
    // the right flag.
    record_.set_lang(lang);
    // The director passes this on to everything on the screen, and so back to this dialog.
    send(UPDATE_LANGUAGE);
    send(SOUND_EVENT, sound_effect("button_click"));
    server_.save_user_data({UserKey::lang});
}

void SelectLanguage::handler_window_close() {
    close();
    send(SOUND_EVENT, sound_effect("button_click"));
}

}  // namespace pendrake
