#pragma once

#include "windows/game_window.h"

namespace pendrake {

/// The timed offer: a coin pack at a special price, until its countdown ends.
class SuperDeal : public GameWindow {
public:
    explicit SuperDeal(GameData& game_data) : GameWindow(game_data, "SuperDeal") {}

private:
    void open() override;
    void on_leave() override { end_jingle(); }

    void offer(const ShopItem& item);
    void count_down();
    void start_jingle();
    /// Gives the map its music back.
    void end_jingle();

    Duration opened_at_{};
    bool jingle_plays_ = false;
};

}  // namespace pendrake
