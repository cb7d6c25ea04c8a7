#include "windows/shop/buy_money.h"

#include <fmt/core.h>

#include <numeric>

#include "engine/display/text_field.h"
#include "shell/services/game_data.h"
#include "shell/services/game_utils.h"
#include "shell/services/platform_api.h"
#include "windows/shop/prices.h"

namespace pendrake {
namespace {

constexpr std::size_t CARDS = 5;
constexpr auto OK_INVITATION = "Приглашаю тебя в интересную игру. Вместе веселее!";

TextKey shop_phrase(std::string phrase_id) { return {"game_windows", "buy_money", std::move(phrase_id)}; }

}  // namespace

ItemBuyMoney::ItemBuyMoney(GameData& game_data, Clip& clip, ShopItem pack)
    : Widget(game_data, clip), pack_(std::move(pack)) {
    clip.text("amount_txt").set_text(std::to_string(pack_.amount));
    show_price(clip, pack_.price, game_data.platformApi->get_currency(), discount());
    clip.part("sale_item").set_visible(discount() > 0);
    clip.text("sale_item/txt").set_text(fmt::format("-{}%", discount()));
    if (TextField* badge = clip.find_text("most_popular/txt")) game_data.utils->update_text(*badge, shop_phrase("2"));
    if (TextField* badge = clip.find_text("best_value/txt")) game_data.utils->update_text(*badge, shop_phrase("3"));
    scope_.listen(clip, CLICK, [this] { send(BUY, pack_); });
}

int ItemBuyMoney::discount() const {
    const Settings::Sale& sale = game_data_.config->sale;
    const auto& discounts = game_data_.user_data.payable() ? sale.normal : sale.first_payment;
    const auto found = discounts.find(pack_.item_id);
    return found == discounts.end() ? 0 : found->second;
}

ItemFreeCoins::ItemFreeCoins(GameData& game_data, Clip& clip) : Widget(game_data, clip) {
    const auto friends = std::ssize(game_data.utils->get_invitable_friends());
    clip.text("amount_txt").set_text(std::to_string(friends * game_data.config->money_invite));
    game_data.utils->update_text(clip.text("free_txt"), shop_phrase("6"));
    game_data.utils->update_text(clip.text("button_get/txt"), shop_phrase("7"));
    scope_.listen(clip, CLICK, [this] { send(SHOW_INVITE); });
}

void BuyMoney::open() {
    set_text("title_txt", "1");
    offer_packs();
    game_data_.config->mobile ? hide_free_coins() : offer_free_coins();
}

Clip& BuyMoney::card(std::size_t number) const { return clip_->clip(fmt::format("item_buy{}", number)); }

void BuyMoney::offer_packs() {
    for (const ShopItem& item : game_data_.config->shop) {
        if (item.type != ShopItem::Type::money || packs_.size() == CARDS) continue;
        ItemBuyMoney& pack = packs_.emplace_back(game_data_, card(packs_.size() + 1), item);
        scope_.listen(pack, BUY, [this](const ShopItem& wanted) { game_data_.platformApi->purchase_item(wanted); });
    }
    for (std::size_t spare = packs_.size() + 1; spare <= CARDS; ++spare) card(spare).set_mouse_enabled(false);
}

void BuyMoney::offer_free_coins() {
    free_coins_.emplace(game_data_, clip_->clip("item_free_coins"));
    scope_.listen(*free_coins_, SHOW_INVITE, [this] { invite_friends(); });
}

void BuyMoney::hide_free_coins() {
    Node& tile = clip_->part("item_free_coins");
    tile.set_visible(false);
    card(4).set_x(std::midpoint(card(4).x(), card(5).x()));
    card(5).set_x(std::midpoint(card(5).x(), tile.x()));
}

void BuyMoney::invite_friends() {
    close();
    if (game_data_.platformApi->picks_friends()) {
        game_data_.platformApi->show_invite({.message = OK_INVITATION});
    } else {
        send(SHOW_WINDOW, {.window_id = "select_friends", .type = PickerType::invite});
    }
    // A lost level cannot go on without its dialog.
    ask_for_previous();
}

}  // namespace pendrake
