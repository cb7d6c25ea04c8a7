#pragma once

#include "windows/game_window.h"

namespace pendrake {

/// Ends a purchase for real money. Closing it lets a lost level make its offer again.
class PurchaseResult : public GameWindow {
protected:
    using GameWindow::GameWindow;

private:
    void open() override;
    void handler_window_close() override;
};

class PurchaseComplete : public PurchaseResult {
public:
    explicit PurchaseComplete(GameData& game_data) : PurchaseResult(game_data, "PurchaseComplete") {}
};

class PurchaseFailed : public PurchaseResult {
public:
    explicit PurchaseFailed(GameData& game_data) : PurchaseResult(game_data, "PurchaseFailed") {}
};

/// Says that the coins do not suffice, in the edition that has no coin shop.
class NoCoins : public GameWindow {
public:
    explicit NoCoins(GameData& game_data) : GameWindow(game_data, "NoCoins") {}

private:
    void open() override;
    void handler_window_close() override { close_and_return(); }
};

/// Says the same, and shows two ways to more coins.
class NoCoins2 : public GameWindow {
public:
    explicit NoCoins2(GameData& game_data) : GameWindow(game_data, "NoCoins2") {}

private:
    void open() override;
    void handler_window_close() override { close_and_return(); }
};

}  // namespace pendrake
