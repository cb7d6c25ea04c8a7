#pragma once

#include <deque>

#include "windows/game_window.h"

namespace pendrake {

class Config;
class Friends;
class PlatformApi;

inline constexpr EventType<ShopItem> BUY{"BUY"};
inline constexpr EventType<> SHOW_INVITE{"SHOW_INVITE"};

/// A coin pack's card, which sends BUY when it is clicked.
class ItemBuyMoney : public Widget {
public:
    ItemBuyMoney(const UiKit& ui, const PlatformApi& front_end, const UserData& record, const Config& config,
                 Clip& clip, ShopItem pack);

private:
    ShopItem pack_;
    Scope scope_;
};

/// The card of the coins that invitations can earn, which sends SHOW_INVITE when it is clicked.
class ItemFreeCoins : public Widget {
public:
    ItemFreeCoins(const UiKit& ui, const Friends& friends, const Config& config, Clip& clip);

private:
    Scope scope_;
};

/// The coin shop. It stays open while the store is asked; the director removes it when the answer comes.
class BuyMoney : public GameWindow {
public:
    BuyMoney(const UiKit& ui, PlatformApi& front_end, const Friends& friends, const UserData& record,
             const Config& config)
        : GameWindow(ui, "BuyMoney"), front_end_(front_end), friends_(friends), record_(record), config_(config) {}

private:
    void open() override;
    void handler_window_close() override { close_and_return(); }

    Clip& card(std::size_t number) const;
    void offer_packs();
    void offer_free_coins();
    void hide_free_coins();
    void invite_friends();

    PlatformApi& front_end_;
    const Friends& friends_;
    const UserData& record_;
    const Config& config_;
    std::deque<ItemBuyMoney> packs_;
    std::optional<ItemFreeCoins> free_coins_;
};

}  // namespace pendrake
