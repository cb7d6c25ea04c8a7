#pragma once

#include "windows/game_window.h"

namespace pendrake {

class Config;
class DataManager;

/// A flag for each of the configured languages. It stays open after a choice.
class SelectLanguage : public GameWindow {
public:
    SelectLanguage(const UiKit& ui, UserData& record, DataManager& server, const Config& config)
        : GameWindow(ui, "SelectLanguage"), record_(record), server_(server), config_(config) {}

    void update_language() override;

private:
    void open() override;
    void handler_window_close() override;

    Clip& flag(const std::string& lang) const { return clip_->clip("button_" + lang); }
    void choose(const std::string& lang);

    UserData& record_;
    DataManager& server_;
    const Config& config_;
};

}  // namespace pendrake
