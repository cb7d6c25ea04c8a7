#pragma once

#include <deque>

#include "windows/game_window.h"

namespace pendrake {

struct HeartOffer {
    HeartItem item_info;
    /// What the store sells for it, when it costs real money.
    std::optional<ShopItem> shop_item;
};

inline constexpr EventType<HeartOffer> BUY_HEARTS{"BUY_HEARTS"};

/// A card of the lives shop, which sends BUY_HEARTS when it is clicked. It hides when the store has nothing for it.
class ItemBuyHeart : public GameWidget {
public:
    ItemBuyHeart(GameData& game_data, Clip& clip, const HeartItem& item_info);

private:
    void show_coin_offer();
    void show_cash_offer();

    HeartOffer offer_;
};

/// The lives shop.
class BuyHearts : public GameWindow {
public:
    explicit BuyHearts(GameData& game_data) : GameWindow(game_data, "BuyHearts") {}

private:
    void open() override;
    void handler_window_close() override;

    void buy(const HeartOffer& offer, Clip& card);
    void hand_over(int hearts);
    void ask_for_coins();

    std::deque<ItemBuyHeart> offers_;
};

/// Tells the player that no life is left, and leads to the lives shop.
class NoHearts : public GameWindow {
public:
    explicit NoHearts(GameData& game_data) : GameWindow(game_data, "NoHearts") {}

private:
    void open() override;
};

}  // namespace pendrake
