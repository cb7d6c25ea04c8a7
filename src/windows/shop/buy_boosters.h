#pragma once

#include "windows/game_window.h"

namespace pendrake {

class Boosters;
class Config;

/// Sells any number of one booster for coins.
class BuyBoosters : public GameWindow {
public:
    BuyBoosters(const UiKit& ui, Boosters& boosters, const Config& config)
        : GameWindow(ui, "BuyBoosters"), boosters_(boosters), config_(config) {}

private:
    void open() override;

    void show_booster();
    /// Never less than one.
    void set_amount(int amount);
    void buy();

    Boosters& boosters_;
    const Config& config_;
    int amount_ = 1;
};

}  // namespace pendrake
