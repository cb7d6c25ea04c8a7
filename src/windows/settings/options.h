#pragma once

#include "windows/game_window.h"

/// A namespace of their own keeps them apart from the command line's Options.
namespace pendrake::dialogs {

/// The settings that every edition has: sound, music and full screen.
class Options2 : public GameWindow {
public:
    explicit Options2(GameData& game_data, std::string_view clip_name = "Options2")
        : GameWindow(game_data, clip_name) {}

    void update_full_screen() override;

protected:
    void open() override;

private:
    void show_audio();
    void toggle(AudioKind kind);
};

/// Adds the language and the information page.
class Options : public Options2 {
public:
    explicit Options(GameData& game_data) : Options2(game_data, "Options") {}

private:
    void open() override;
};

/// The short dialog on OK and in the standalone edition, the full one elsewhere.
std::unique_ptr<GameWindow> create_options(GameData& game_data);

}  // namespace pendrake::dialogs
