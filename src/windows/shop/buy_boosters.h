#pragma once

#include "windows/game_window.h"

namespace pendrake {

/// Sells any number of one booster for coins.
class BuyBoosters : public GameWindow {
public:
    explicit BuyBoosters(GameData& game_data) : GameWindow(game_data, "BuyBoosters") {}

private:
    void open() override;

    void show_booster();
    /// Never less than one.
    void set_amount(int amount);
    void buy();

    int amount_ = 1;
};

}  // namespace pendrake
