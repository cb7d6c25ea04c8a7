#pragma once

#include "windows/game_window.h"

namespace pendrake {

class Config;
class PlatformApi;

/// The timed offer: a coin pack at a special price, until its countdown ends.
class SuperDeal : public GameWindow {
public:
    SuperDeal(const UiKit& ui, PlatformApi& front_end, const Config& config)
        : GameWindow(ui, "SuperDeal"), front_end_(front_end), config_(config) {}

private:
    void open() override;
    void on_leave() override { end_jingle(); }

    void offer(const ShopItem& item);
    void count_down();
    void start_jingle();
    /// Gives the map its music back.
    void end_jingle();

    PlatformApi& front_end_;
    const Config& config_;
    Duration opened_at_{};
    bool jingle_plays_ = false;
};

}  // namespace pendrake
