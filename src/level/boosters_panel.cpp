/*
 * Shows which boosters the player has reached and how many are in stock, and turns a press into an
 * event. A booster out of stock leads to the shop window, a dragged one goes to the board unpaid,
 * and candies and dracula are paid for before their event is sent. update_panel() sets the whole
 * shelf for a level; update_boosters() must follow each later change of stock, as the labels do
 * not watch the record.
 */
#include "level/boosters_panel.h"

#include "config/config.h"
#include "engine/display/clip.h"
#include "engine/display/text_field.h"
#include "shell/services/boosters.h"
#include "shell/services/clip_tools.h"
#include "shell/services/data_manager.h"
#include "shell/services/user_data.h"

namespace pendrake {

BoostersPanel::BoostersPanel(const LevelContext& context, Clip& clip, const UserData& record, Boosters& boosters,
                             DataManager& data_manager)
    : context_(context),
      record_(record),
      boosters_(boosters),
      data_manager_(data_manager),
      clip_(clip),
      scope_(context.ui.scheduler) {
    for (const BonusId id : BOOSTERS) {
        Clip& face = clip.clip("button_" + std::string(BONUS_IDS[id]));
        face.set_mouse_children(false);
        // button() finds an entry by the number of its id, so BOOSTERS must list the ids in the
        // order of their values, starting from 0.
        buttons_.push_back({id, face, face.clip("icon"), face.x()});
        // Captures the id and not the entry, since a growing vector moves its entries.
        scope_.listen(face, POINTER_DOWN, [this, id] { press(button(id)); });
    }
}

void BoostersPanel::update_panel() {
    // Comes first, as the count below relies on the visibility set here.
    for (const Button& each : buttons_) reset(each);
    const auto hidden = std::ranges::count_if(buttons_, [](const Button& each) { return !each.clip.visible(); });
    // Half a step for each hidden button: with buttons 80 apart and two hidden, the row moves by
    // 80. The step is taken from the first two buttons and holds for the whole row.
    const double offset = std::trunc(static_cast<double>(hidden) * (buttons_[1].pt_x - buttons_[0].pt_x) / 2);
    // Counted from the place in the art, so repeated calls do not add up.
    for (const Button& each : buttons_) each.clip.set_x(each.pt_x + offset);
    clip_.clip("shelf").go_to_and_stop(static_cast<int>(std::ssize(buttons_) - hidden));
    clip_.set_visible(button(BonusId::hammer).clip.visible());
    update_boosters();
}

void BoostersPanel::update_boosters() {
    for (const Button& each : buttons_) {
        const int stock = record_.bonuses(each.id);
        Clip& label = each.clip.clip("booster_label");
        // Frame 1 carries the number; frame 2 is for an empty stock.
        label.go_to_and_stop(stock > 0 ? 1 : 2);
        label.text("txt").set_visible(stock > 0);
        label.text("txt").set_text(std::to_string(stock));
    }
}

void BoostersPanel::unset_cursor(const CursorEnd& end) {
    // The press hid this icon when the booster was taken in hand.
    const Button& home = button(end.bonus_id);
    home.icon.set_visible(true);
    home.icon.set_alpha(0.5);
    context_.level_scope.tween(home.icon, 250ms).alpha(1);
    if (!end.success) {
        // An unused booster glides home from where it was dropped. That point is on the stage, so
        // it is converted to the button's own space, where the icon rests at the origin.
        home.icon.set_position(home.clip.from_stage(end.pt));
        context_.level_scope.tween(home.icon, 350ms).to({});
    }
    update_boosters();
}

BoosterInfo BoostersPanel::get_booster_info(BonusId booster) const {
    const Clip& face = button(booster).clip;
    return {face.to_stage(), std::max(face.width(), face.height())};
}

bool BoostersPanel::any_in_hand() const {
    // Stock of a booster that is still locked does not count.
    return std::ranges::any_of(buttons_,
                               [this](const Button& each) { return usable(each.id) && record_.bonuses(each.id) > 0; });
}

bool BoostersPanel::reached(int level_number) const {
    // A player who has passed 4 levels has reached level 5.
    return context_.config->all_bonuses_show || record_.levels_passed() + 1 >= level_number;
}

bool BoostersPanel::usable(BonusId id) const { return reached(context_.config->bonus(id).level_id); }

// Two levels matter: from level_display on the button is seen, though locked, and from level_id on
// it can be used. The icon is restored too, as a drag or a fade may have been cut off.
void BoostersPanel::reset(const Button& button) {
    const bool open = usable(button.id);
    button.clip.set_visible(reached(context_.config->bonus(button.id).level_display));
    button.clip.go_to_and_stop(open ? 1 : 2);
    button.clip.set_hand_cursor(open);
    button.clip.part("booster_label").set_visible(open);
    button.icon.set_visible(true);
    button.icon.set_alpha(1);
    button.icon.set_position({});
}

void BoostersPanel::press(const Button& button) {
    if (!usable(button.id)) return;
    if (record_.bonuses(button.id) <= 0) {
        // The window gets a copy, so the button keeps its own icon.
        const ClipPtr icon = copy_bitmap(*button.icon.children().front(), button.icon);
        return send(SHOW_WINDOW, {.window_id = "buy_boosters", .bonus_id = button.id, .icon = icon});
    }
    switch (button.id) {
        // Payment is left to the receiver, which first checks that the board is quiet.
        case BonusId::reshuffle: return send(TRY_RESHUFFLE);
        case BonusId::candies: return spend(button.id, APPLY_CANDIES);
        case BonusId::dracula: return spend(button.id, APPLY_DRACULA);
        // The icon's place is read before it is hidden; unset_cursor() shows it again.
        default: send(BONUS_CURSOR_SELECT, {button.id, button.icon.to_stage()}); button.icon.set_visible(false);
    }
}

void BoostersPanel::spend(BonusId id, const EventType<>& effect) {
    boosters_.bonus_use({.bonus_id = id}, [&](const RuleResult& result) {
        // A refused payment has no effect on the board and leaves no entry in the statistics.
        if (!result.success) return;
        send(effect);
        update_boosters();
        data_manager_.update_stat({id, record_.levels_passed(), context_.config->bonus(id).price});
    });
}

}  // namespace pendrake
