/*
 * Declares the dialog that sells missing stars, and a second one that differs from it just in the
 * Wording it passes up; the steps of the purchase are shared.
 */
#pragma once

#include "windows/game_window.h"

namespace pendrake {

class Boosters;
class Config;

/// Opens a star lock of the map by selling the stars that are missing.
class AskUnlock : public GameWindow {
public:
    AskUnlock(const UiKit& ui, Boosters& boosters, const Config& config)
        : AskUnlock(ui, boosters, config, {"AskUnlock", "txt", "2", "3"}) {}

protected:
    // Holds views and pointers, not copies, so the strings must outlive the dialog; both classes
    // pass literals.
    struct Wording {
        std::string_view clip_name;
        std::string_view button_label;
        const char* info_phrase;
        const char* stars_phrase;
    };

    AskUnlock(const UiKit& ui, Boosters& boosters, const Config& config, Wording wording)
        : GameWindow(ui, wording.clip_name), boosters_(boosters), config_(config), wording_(wording) {}

private:
    void open() override;
    // Both dialogs take their phrases from this one group and differ by id: 2 and 3 here, 5 and 6
    // for LevelLocked.
    std::string phrase_group() const override { return "level_locked"; }

    void show_stars(int stars);
    void unlock();
    void fly_stars(int missing);
    void open_lock();

    Boosters& boosters_;
    const Config& config_;
    Wording wording_;
};

/// The same in other words.
class LevelLocked : public AskUnlock {
public:
    LevelLocked(const UiKit& ui, Boosters& boosters, const Config& config)
        : AskUnlock(ui, boosters, config, {"LevelLocked", "unlock_txt", "5", "6"}) {}
};

}  // namespace pendrake
