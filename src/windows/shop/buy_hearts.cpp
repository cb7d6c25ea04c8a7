/*
 * Offers up to three cards of hearts, for coins or through the platform's own purchase, and plays
 * the hand-over. A card prepares its offer when it is built and sends it as BUY_HEARTS when
 * clicked; the dialog listens to its cards and decides how to pay. A coin purchase runs from buy()
 * to hand_over(), or to the coin shop when it fails. A smaller dialog for a player without hearts
 * leads here.
 */
#include "windows/shop/buy_hearts.h"

#include <fmt/core.h>

#include "config/config.h"
#include "engine/display/text_field.h"
#include "shell/services/clip_tools.h"
#include "shell/services/lives.h"
#include "shell/services/phrases.h"
#include "shell/services/platform_api.h"
#include "windows/shop/prices.h"

namespace pendrake {
namespace {

constexpr std::size_t CARDS = 3;
constexpr Duration HEART_PERIOD = 100ms;
constexpr Duration HEART_TIME = 400ms;
constexpr Duration CLOSE_DELAY_PER_HEART = 300ms;

TextKey shop_phrase(std::string phrase_id, int value) {
    return {"game_windows", "buy_hearts", std::move(phrase_id), {value}};
}

}  // namespace

ItemBuyHeart::ItemBuyHeart(const UiKit& ui, const PlatformApi& front_end, const Config& config, Clip& clip,
                           const HeartItem& item_info)
    : Widget(clip), offer_{item_info}, scope_(ui.scheduler) {
    if (item_info.currency == HeartItem::Currency::money) {
        show_coin_offer(ui.phrases);
    } else {
        show_cash_offer(ui.phrases, front_end, config);
    }
    // The offer is completed before the click is wired, since the click sends offer_ as a whole.
    scope_.listen(clip, CLICK, [this] { send(BUY_HEARTS, offer_); });
}

void ItemBuyHeart::show_coin_offer(Phrases& phrases) {
    const HeartItem& item = offer_.item_info;
    // An amount above 1 picks both the frame and the phrase called "several".
    clip_->clip("goods").go_to_and_stop(item.amount > 1 ? "several" : "one");
    clip_->text("amount_txt").set_text(fmt::format("x{}", item.amount));
    clip_->text("price_txt").set_text(std::to_string(item.price));
    phrases.update_text(clip_->text("info_txt"), shop_phrase(item.amount > 1 ? "several" : "one", item.amount));
}

void ItemBuyHeart::show_cash_offer(Phrases& phrases, const PlatformApi& front_end, const Config& config) {
    const bool unlimited = offer_.item_info.type == HeartItem::Type::unlimit;
    const ShopItem* item = unlimited ? config->shop_item(ShopItem::Type::unlimit) : nullptr;
    // Unlimited hearts are the one thing sold this way; another item type, or a shop without that
    // product, hides the card.
    if (!item) return clip_->set_visible(false);

    // Its presence is what later makes buy() go through the platform instead of spending coins.
    offer_.shop_item = *item;
    clip_->clip("goods").go_to_and_stop("unlimit");
    show_price(*clip_, item->price, front_end.get_currency());
    phrases.update_text(clip_->text("info_txt"), shop_phrase("3", item->amount));
    phrases.update_text(clip_->text("amount_txt"), shop_phrase("4", item->amount));
}

void BuyHearts::open() {
    set_text("title_txt", "1");
    const std::vector<HeartItem>& items = config_->heart_items;
    for (std::size_t i = 0; i < CARDS; ++i) {
        Clip& card = clip_->clip(fmt::format("item_buy{}", i + 1));
        // With two items the third card is hidden and skipped, so items[2] is not read. Items
        // after the third are not shown.
        card.set_visible(i < items.size());
        if (!card.visible()) continue;
        scope_.listen(offers_.emplace_back(ui_, front_end_, config_, card, items[i]), BUY_HEARTS,
                      [this, &card](const HeartOffer& offer) { buy(offer, card); });
    }
}

void BuyHearts::handler_window_close() {
    close_and_return();
    // Going back to a previous dialog sounds like a window opening, a plain close like a click.
    send(SOUND_EVENT, sound_effect(params_.prev_params ? "window_open" : "button_click"));
}

void BuyHearts::buy(const HeartOffer& offer, Clip& card) {
    // This path just starts the platform's purchase and does not reach hand_over().
    if (offer.shop_item) return front_end_.purchase_item(*offer.shop_item);
    lives_.buy_hearts(offer.item_info, [&](const RuleResult& result) {
        if (!result.success) return ask_for_coins();
        card.clip("burst").go_to_and_play(2);
        hand_over(offer.item_info.amount);
    });
}

void BuyHearts::hand_over(int hearts) {
    // The clicks now fall through to the overlay, so nothing is bought twice.
    clip_->set_mouse_enabled(false);
    const auto count_them = [this](int index) {
        // The heart counter is refreshed once, when the first heart lands, and not again for the
        // others.
        if (index == 0) send(UPDATE_HEARTS);
    };
    move_sequence(ui_.bundle, afterwards_, *this,
                  {.class_name = "MovingHeart",
                   .holder = clip_->add(Clip::create()),
                   .start_pt = params_.pt,
                   .end_pt = params_.pt,
                   .amount = hearts,
                   .delay = HEART_PERIOD,
                   .moving_time = HEART_TIME,
                   .on_arrival = count_them});
    // For 5 hearts the wait is 100 + 5 * 300 = 1600 ms. The money counter is updated even if the
    // dialog was closed in the meantime, hence the check before close().
    afterwards_.after(HEART_PERIOD + hearts * CLOSE_DELAY_PER_HEART, [this] {
        send(UPDATE_MONEY);
        if (is_open()) close();
    });
    send(SOUND_EVENT, sound_effect("add_hearts"));
}

void BuyHearts::ask_for_coins() {
    close_and_show({.window_id = "buy_money"});
    send(SOUND_EVENT, sound_effect("window_open"));
}

void NoHearts::open() {
    set_text("title_txt", "title");
    set_text("info_txt", "1");
    // The point is passed on because hand_over() places the flying hearts by it.
    add_button("button_add_hearts", "2", [this] { close_and_show({.window_id = "buy_hearts", .pt = params_.pt}); });
}

}  // namespace pendrake
