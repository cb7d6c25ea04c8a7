/*
 * Sells a chosen amount of the booster named by params_.bonus_id. Opening looks up its icon and
 * help text in WARES, and the more and less buttons go through set_amount, which keeps amount_ and
 * the two displayed numbers in step. Buying closes the dialog before the request is made, so the
 * result is reported by messages alone.
 */
#include "windows/shop/buy_boosters.h"

#include <algorithm>

#include "config/config.h"
#include "engine/assets/bundle.h"
#include "engine/display/text_field.h"
#include "shell/services/boosters.h"
#include "shell/services/phrases.h"

namespace pendrake {
namespace {

struct Ware {
    BonusId bonus_id;
    std::string_view icon;
    /// Where the help explains it.
    const char* help_phrase;
};

// A row more than BOOSTERS has would not compile, but a missing one would be left empty without an
// error.
constexpr std::array<Ware, BOOSTERS.size()> WARES{{
    {BonusId::hammer, "HammerIcon", "6"},
    {BonusId::broom, "BroomIcon", "7"},
    {BonusId::reshuffle, "ReshuffleIcon", "8"},
    {BonusId::color, "ColorIcon", "9"},
    {BonusId::candies, "CandiesIcon", "10"},
    {BonusId::dracula, "DraculaIcon", "11"},
}};

}  // namespace

void BuyBoosters::open() {
    show_booster();
    set_amount(1);
    set_text("info_txt", "1");
    set_text("button_add/title_txt", "2");
    add_button("button_add", "", [this] { buy(); });
    on_click("button_more", [this] { set_amount(amount_ + 1); });
    on_click("button_less", [this] { set_amount(amount_ - 1); });
}

void BuyBoosters::show_booster() {
    const auto ware = std::ranges::find(WARES, params_.bonus_id, &Ware::bonus_id);
    // For an id without a row, the icon and the two texts are left as the clip has them.
    if (ware == WARES.end()) return;
    clip_->clip("icon_holder").add(ui_.bundle.make(ware->icon));

    // Not `update_text`, which would bring along the type size of the help page.
    const auto quote_help = [this](std::string_view field, std::string phrase_id) {
        clip_->text(field).set_text(ui_.phrases.get_text({"game_windows", "level_help", std::move(phrase_id)}));
    };
    // For the hammer these are heading_6 and 6, the same phrases that the help shows on its second
    // page.
    quote_help("name_txt", std::string("heading_") + ware->help_phrase);
    quote_help("about_txt", ware->help_phrase);
}

void BuyBoosters::set_amount(int amount) {
    // Pressing less at 1 asks for 0 and stays at 1. At a price of 30, an amount of 4 shows 120.
    amount_ = std::max(amount, 1);
    set_number("booster_label/txt", amount_);
    set_number("price_txt", Coins{config_->bonus(params_.bonus_id).price} * amount_);
}

void BuyBoosters::buy() {
    close();
    boosters_.bonus_buy({.bonus_id = params_.bonus_id, .amount = amount_}, [this](const RuleResult& result) {
        // The dialog is closed by now, so the coin shop is requested with a plain message rather
        // than through close_and_show.
        if (!result.success) return send(SHOW_WINDOW, {.window_id = "buy_money"});
        send(UPDATE_BOOSTERS);
        send(UPDATE_MONEY);
    });
}

}  // namespace pendrake
