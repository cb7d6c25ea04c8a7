#include "windows/progress/unexpected_present.h"

#include <utility>

#include "config/config.h"
#include "shell/services/boosters.h"
#include "shell/services/clip_tools.h"

namespace pendrake {

void UnexpectedPresent::open() {
    const auto& presents = config_->unexpected_present;
    const auto present = presents.find(params_.level_id);
    // A second request for the same present may have been waiting in the queue while the first was given.
    if (present == presents.end() || record_.present_shown(params_.level_id)) {
        clip_->set_visible(false);
        scope_.next_frame([this] { close(); });
        return;
    }

    present_ = present->second;
    set_text("title_txt", "1");
    set_text("info_txt", unlimit() ? "info_unlimit" : "info_coins", {present_.amount});
    clip_->clip("gift_mc").go_to_and_stop(unlimit() ? "unlimit" : "coins");
    add_button("button_thanks", "2", LIVELY_BUTTON, [this] { handler_window_close(); });
}

void UnexpectedPresent::handler_window_close() {
    if (std::exchange(given_, true)) return;
    boosters_.update_unexpected_present(present_, params_.level_id);
    const MoveSequence flight{.class_name = unlimit() ? "MovingHeart" : "MovingMoney",
                              .holder = clip_->add(Clip::create()),
                              .start_pt = clip_->part("gift_mc").to_stage(),
                              .end_pt = params_.end_pt,
                              .amount = 5,
                              .delay = 50ms,
                              .moving_time = 800ms,
                              .sound_name = "add_coin"};
    move_sequence(ui_.bundle, scope_, *this, flight, [this] { close(); });
}

/// The counter catches up when the icons have landed, and also when a purchase's result has cut their flight short.
void UnexpectedPresent::on_leave() {
    if (given_) send(unlimit() ? UPDATE_HEARTS : UPDATE_MONEY);
}

}  // namespace pendrake
