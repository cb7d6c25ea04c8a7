#pragma once

#include <deque>

#include "windows/game_window.h"

namespace pendrake {

inline constexpr EventType<ShopItem> BUY{"BUY"};
inline constexpr EventType<> SHOW_INVITE{"SHOW_INVITE"};

/// A coin pack's card, which sends BUY when it is clicked.
class ItemBuyMoney : public GameWidget {
public:
    ItemBuyMoney(GameData& game_data, Clip& clip, ShopItem pack);

private:
    /// In percent.
    int discount() const;

    ShopItem pack_;
};

/// The card of the coins that invitations can earn, which sends SHOW_INVITE when it is clicked.
class ItemFreeCoins : public GameWidget {
public:
    ItemFreeCoins(GameData& game_data, Clip& clip);
};

/// The coin shop. It stays open while the store is asked; the director removes it when the answer comes.
class BuyMoney : public GameWindow {
public:
    explicit BuyMoney(GameData& game_data) : GameWindow(game_data, "BuyMoney") {}

private:
    void open() override;
    void handler_window_close() override { close_and_return(); }

    Clip& card(std::size_t number) const;
    void offer_packs();
    void offer_free_coins();
    void hide_free_coins();
    void invite_friends();

    std::deque<ItemBuyMoney> packs_;
    std::optional<ItemFreeCoins> free_coins_;
};

}  // namespace pendrake
