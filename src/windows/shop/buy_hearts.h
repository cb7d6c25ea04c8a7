#pragma once

#include <deque>

#include "windows/game_window.h"

namespace pendrake {

class Config;
class Lives;
class PlatformApi;

struct HeartOffer {
    HeartItem item_info;
    /// What the store sells for it, when it costs real money.
    std::optional<ShopItem> shop_item;
};

inline constexpr EventType<HeartOffer> BUY_HEARTS{"BUY_HEARTS"};

/// A card of the lives shop, which sends BUY_HEARTS when it is clicked. It hides when the store has nothing for it.
class ItemBuyHeart : public Widget {
public:
    ItemBuyHeart(const UiKit& ui, const PlatformApi& front_end, const Config& config, Clip& clip,
                 const HeartItem& item_info);

private:
    void show_coin_offer(Phrases& phrases);
    void show_cash_offer(Phrases& phrases, const PlatformApi& front_end, const Config& config);

    HeartOffer offer_;
    Scope scope_;
};

/// The lives shop.
class BuyHearts : public GameWindow {
public:
    BuyHearts(const UiKit& ui, Lives& lives, PlatformApi& front_end, const Config& config)
        : GameWindow(ui, "BuyHearts"), lives_(lives), front_end_(front_end), config_(config) {}

private:
    void open() override;
    void handler_window_close() override;

    void buy(const HeartOffer& offer, Clip& card);
    void hand_over(int hearts);
    void ask_for_coins();

    Lives& lives_;
    PlatformApi& front_end_;
    const Config& config_;
    std::deque<ItemBuyHeart> offers_;
};

/// Tells the player that no life is left, and leads to the lives shop.
class NoHearts : public GameWindow {
public:
    explicit NoHearts(const UiKit& ui) : GameWindow(ui, "NoHearts") {}

private:
    void open() override;
};

}  // namespace pendrake
