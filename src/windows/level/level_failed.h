#pragma once

#include "windows/level/level_window.h"

namespace pendrake {

class Boosters;
class Config;
class DataManager;

/// Offers more moves or more time for coins when a level is lost.
class LevelFailed : public LevelWindow {
public:
    LevelFailed(const UiKit& ui, Boosters& boosters, DataManager& server, const Config& config)
        : LevelWindow(ui, "LevelFailed"), boosters_(boosters), server_(server), config_(config) {}

private:
    void open() override;
    void handler_window_close() override;

    void buy();
    void play_on();
    void ask_for_coins();

    Boosters& boosters_;
    DataManager& server_;
    const Config& config_;
};

}  // namespace pendrake
