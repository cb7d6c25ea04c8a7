#pragma once

#include "windows/game_window.h"

namespace pendrake {

/// A flag for each of the configured languages. It stays open after a choice.
class SelectLanguage : public GameWindow {
public:
    explicit SelectLanguage(GameData& game_data) : GameWindow(game_data, "SelectLanguage") {}

    void update_language() override;

private:
    void open() override;
    void handler_window_close() override;

    Clip& flag(const std::string& lang) const { return clip_->clip("button_" + lang); }
    void choose(const std::string& lang);
};

}  // namespace pendrake
