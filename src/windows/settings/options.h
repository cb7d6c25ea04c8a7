#pragma once

#include "windows/game_window.h"

namespace pendrake {

class Config;
class DataManager;
class System;

}  // namespace pendrake

/// A namespace of their own keeps them apart from the command line's Options.
namespace pendrake::dialogs {

/// The settings that every edition has: sound, music and full screen.
class Options2 : public GameWindow {
public:
    Options2(const UiKit& ui, UserData& record, DataManager& server, System& system, const Config& config,
             std::string_view clip_name = "Options2")
        : GameWindow(ui, clip_name), record_(record), server_(server), system_(system), config_(config) {}

    void update_full_screen() override;

protected:
    void open() override;

    UserData& record_;
    DataManager& server_;
    System& system_;
    const Config& config_;

private:
    void show_audio();
    void toggle(AudioKind kind);
};

/// Adds the language and the information page.
class Options : public Options2 {
public:
    Options(const UiKit& ui, UserData& record, DataManager& server, System& system, const Config& config)
        : Options2(ui, record, server, system, config, "Options") {}

private:
    void open() override;
};

}  // namespace pendrake::dialogs
