#pragma once

#include "windows/game_window.h"

namespace pendrake {

/// Opens a star lock of the map by selling the stars that are missing.
class AskUnlock : public GameWindow {
public:
    explicit AskUnlock(GameData& game_data) : AskUnlock(game_data, {"AskUnlock", "txt", "2", "3"}) {}

protected:
    struct Wording {
        std::string_view clip_name;
        std::string_view button_label;
        const char* info_phrase;
        const char* stars_phrase;
    };

    AskUnlock(GameData& game_data, Wording wording) : GameWindow(game_data, wording.clip_name), wording_(wording) {}

private:
    void open() override;
    std::string phrase_group() const override { return "level_locked"; }

    void show_stars(int stars);
    void unlock();
    void fly_stars(int missing);
    void open_lock();

    Wording wording_;
};

/// The same in other words.
class LevelLocked : public AskUnlock {
public:
    explicit LevelLocked(GameData& game_data) : AskUnlock(game_data, {"LevelLocked", "unlock_txt", "5", "6"}) {}
};

}  // namespace pendrake
