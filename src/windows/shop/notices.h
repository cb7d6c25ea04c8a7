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
    explicit PurchaseComplete(const UiKit& ui) : PurchaseResult(ui, "PurchaseComplete") {}
};

class PurchaseFailed : public PurchaseResult {
public:
    explicit PurchaseFailed(const UiKit& ui) : PurchaseResult(ui, "PurchaseFailed") {}
};

/// Says that the coins do not suffice, in the edition that has no coin shop.
class NoCoins : public GameWindow {
public:
    explicit NoCoins(const UiKit& ui) : GameWindow(ui, "NoCoins") {}

private:
    void open() override;
    void handler_window_close() override { close_and_return(); }
};

/// Says the same, and shows two ways to more coins.
class NoCoins2 : public GameWindow {
public:
    explicit NoCoins2(const UiKit& ui) : GameWindow(ui, "NoCoins2") {}

private:
    void open() override;
    void handler_window_close() override { close_and_return(); }
};

}  // namespace pendrake
