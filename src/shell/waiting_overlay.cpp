/*
 * Adds the clip at once but transparent, and makes it visible after 400 ms unless `hide` comes
 * first. `show` may be called again during a wait to update the percentage, without restarting the
 * timer.
 */
#include "shell/waiting_overlay.h"

#include "config/config.h"
#include "engine/display/text_field.h"
#include "shell/services/phrases.h"
#include "shell/services/platform_api.h"
#include "shell/services/user_data.h"

namespace pendrake {

WaitingOverlay::WaitingOverlay(const UiKit& ui, const Config& config, const PlatformApi& front_end,
                               const UserData& record, Clip& holder)
    : Widget(ui.bundle, "Waiting"), ui_(ui), record_(record), holder_(holder), scope_(ui.scheduler) {
    const auto& texts = config->waiting;
    // A language without an entry leaves the clip's own text.
    if (const auto text = texts.find(front_end.start_lang()); text != texts.end()) {
        clip_->text("txt").set_text(text->second);
    }
}

void WaitingOverlay::show(std::optional<int> percents) {
    if (!clip_->parent()) {
        holder_.add(clip_)->set_alpha(0);
        scope_.after(400ms, [this] { reveal(); });
    }
    TextField& field = clip_->text("percents_txt");
    field.set_visible(percents.has_value());
    // A negative value shows as "0%".
    if (percents) field.set_text(std::to_string(std::max(*percents, 0)) + "%");
}

void WaitingOverlay::reveal() {
    clip_->set_alpha(1);
    if (record_.loaded()) ui_.phrases.update_text(clip_->text("txt"), {"game", "waiting", "1"});
}

void WaitingOverlay::hide() {
    // A timer left over from a short wait would reveal the next one too early.
    scope_.cancel();
    clip_->remove();
}

}  // namespace pendrake
