#include "shell/waiting_overlay.h"

#include "engine/display/text_field.h"
#include "shell/services/game_data.h"
#include "shell/services/game_utils.h"
#include "shell/services/platform_api.h"

namespace pendrake {

WaitingOverlay::WaitingOverlay(GameData& game_data, Clip& holder) : Widget(game_data, "Waiting"), holder_(holder) {
    const auto& texts = game_data.config->waiting;
    if (const auto text = texts.find(game_data.platformApi->start_lang()); text != texts.end()) {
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
    if (percents) field.set_text(std::to_string(std::max(*percents, 0)) + "%");
}

void WaitingOverlay::reveal() {
    clip_->set_alpha(1);
    if (game_data_.user_data.loaded()) game_data_.utils->update_text(clip_->text("txt"), {"game", "waiting", "1"});
}

void WaitingOverlay::hide() {
    scope_.cancel();
    clip_->remove();
}

}  // namespace pendrake
