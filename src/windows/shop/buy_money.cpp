/*
 * Fills the coin shop's cards from the configured packs and passes a click on one to the store. A
 * card does no buying itself: it sends BUY or SHOW_INVITE, and the window listens and does the
 * work. Opening lays out the packs first, then either binds the free-coins card or, on mobile,
 * hides it and spreads the last two packs over the gap.
 */
#include "windows/shop/buy_money.h"

#include <fmt/core.h>

#include <numeric>

#include "config/config.h"
#include "engine/display/text_field.h"
#include "shell/services/friends.h"
#include "shell/services/phrases.h"
#include "shell/services/platform_api.h"
#include "windows/shop/prices.h"

namespace pendrake {
namespace {

constexpr std::size_t CARDS = 5;
constexpr auto OK_INVITATION = "Приглашаю тебя в интересную игру. Вместе веселее!";

TextKey shop_phrase(std::string phrase_id) { return {"game_windows", "buy_money", std::move(phrase_id)}; }

/// In percent.
int discount(const ShopItem& pack, const UserData& record, const Config& config) {
    // There are two discount tables, and record.payable() picks between them. A pack that the
    // chosen table does not list gets 0, which show_price treats as no discount.
    const Settings::Sale& sale = config->sale;
    const auto& discounts = record.payable() ? sale.normal : sale.first_payment;
    const auto found = discounts.find(pack.item_id);
    return found == discounts.end() ? 0 : found->second;
}

}  // namespace

ItemBuyMoney::ItemBuyMoney(const UiKit& ui, const PlatformApi& front_end, const UserData& record, const Config& config,
                           Clip& clip, ShopItem pack)
    : Widget(clip), pack_(std::move(pack)), scope_(ui.scheduler) {
    const int off = discount(pack_, record, config);
    clip.text("amount_txt").set_text(std::to_string(pack_.amount));
    show_price(clip, pack_.price, front_end.get_currency(), off);
    clip.part("sale_item").set_visible(off > 0);
    clip.text("sale_item/txt").set_text(fmt::format("-{}%", off));
    // The badges are optional: a card whose art has no such text yields null and is left alone.
    if (TextField* badge = clip.find_text("most_popular/txt")) ui.phrases.update_text(*badge, shop_phrase("2"));
    if (TextField* badge = clip.find_text("best_value/txt")) ui.phrases.update_text(*badge, shop_phrase("3"));
    scope_.listen(clip, CLICK, [this] { send(BUY, pack_); });
}

ItemFreeCoins::ItemFreeCoins(const UiKit& ui, const Friends& friends, const Config& config, Clip& clip)
    : Widget(clip), scope_(ui.scheduler) {
    const auto invitable = std::ssize(friends.get_invitable_friends());
    // The sum promised if every invitable friend is invited: 12 friends at 10 coins each read 120.
    clip.text("amount_txt").set_text(std::to_string(invitable * config->money_invite));
    ui.phrases.update_text(clip.text("free_txt"), shop_phrase("6"));
    ui.phrases.update_text(clip.text("button_get/txt"), shop_phrase("7"));
    scope_.listen(clip, CLICK, [this] { send(SHOW_INVITE); });
}

void BuyMoney::open() {
    set_text("title_txt", "1");
    offer_packs();
    config_->mobile ? hide_free_coins() : offer_free_coins();
}

Clip& BuyMoney::card(std::size_t number) const { return clip_->clip(fmt::format("item_buy{}", number)); }

void BuyMoney::offer_packs() {
    for (const ShopItem& item : config_->shop) {
        // Packs beyond the fifth are passed over, since there is no card to hold them.
        if (item.type != ShopItem::Type::money || packs_.size() == CARDS) continue;
        // A deque does not move its elements when it grows at the end, which matters because each
        // card's click listener holds the card's address. The number is worked out before the card
        // is added, so the first pack lands on item_buy1.
        ItemBuyMoney& pack = packs_.emplace_back(ui_, front_end_, record_, config_, card(packs_.size() + 1), item);
        scope_.listen(pack, BUY, [this](const ShopItem& wanted) { front_end_.purchase_item(wanted); });
    }
    // With three packs, cards 4 and 5 stop answering the mouse.
    for (std::size_t spare = packs_.size() + 1; spare <= CARDS; ++spare) card(spare).set_mouse_enabled(false);
}

void BuyMoney::offer_free_coins() {
    free_coins_.emplace(ui_, friends_, config_, clip_->clip("item_free_coins"));
    scope_.listen(*free_coins_, SHOW_INVITE, [this] { invite_friends(); });
}

void BuyMoney::hide_free_coins() {
    Node& tile = clip_->part("item_free_coins");
    tile.set_visible(false);
    // Card 4 has to move first, because it is measured against the old place of card 5. With cards
    // at 300 and 400 and the tile at 500, they end at 350 and 450.
    card(4).set_x(std::midpoint(card(4).x(), card(5).x()));
    card(5).set_x(std::midpoint(card(5).x(), tile.x()));
}

void BuyMoney::invite_friends() {
    // The window object must outlive this call, as the lines below still use its members.
    close();
    if (front_end_.picks_friends()) {
        front_end_.show_invite({.message = OK_INVITATION});
    } else {
        send(SHOW_WINDOW, {.window_id = "select_friends", .type = PickerType::invite});
    }
    // A lost level cannot go on without its dialog.
    ask_for_previous();
}

}  // namespace pendrake
