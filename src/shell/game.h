#pragma once

#include <optional>

#include "shell/curtain.h"
#include "shell/services/game_events.h"
#include "shell/services/platform_events.h"

namespace pendrake {

class GameBuildMap;
struct GameData;
class GameHidden;
class GameMap;
class GamePlay;
class GameTutorial;
class GameWindows;

/// The director. It owns the scenes and the window manager, changes scenes behind the curtain, routes every event that
/// they send, and carries out what the platform reports. Scenes know nothing of each other.
class Game {
public:
    Game(GameData& game_data, Clip& holder);
    ~Game();

    /// The callback runs once the map has taken the record, before the other scenes do.
    void update_user_data(const Scope::Action& callback);
    void start_game();
    void show_scene(const ShowParams& params);
    void show_window(const WindowParams& params);
    void pending_loaded(const std::string& id);
    void update_money();

    // What the platform reports; see game_platform.cpp.

    void purchase_complete(const PurchaseParams& params);
    void purchase_failed(const PurchaseParams& params);
    void invitation_reply(const FriendsReply& reply);
    void notification_reply(FriendsReply& reply);
    void unlock_asked(const UnlockRequest& request);
    void update_read_request(const ReadRequest& request);
    void activate_game();
    void deactivate_game();
    void arrange_full_screen();

    // For whoever watches the game from outside.

    /// Nothing while the logos are shown.
    std::optional<SceneId> scene() const { return scene_; }
    bool curtain_is_up() const { return curtain_.is_up(); }
    bool tutorial_is_up() const { return !tutorial_layer_.children().empty(); }
    const GameWindows& windows() const { return *game_windows_; }
    GamePlay& game_play() const { return *game_play_; }
    GameHidden& game_hidden() const { return *game_hidden_; }

private:
    void route_common_events(Emitter& source);
    void route_dialog_events(Emitter& source);

    void show_logo(std::size_t index);
    void users_info_loaded();
    void show_map(const ShowParams& params);
    void display_map(const ShowParams& params);
    void show_gameplay(ShowParams params);
    void show_game_hidden(int level_id);
    void show_build_map(const ShowParams& params);
    void put_on_screen(std::optional<SceneId> scene_id, Clip& scene);

    void show_tutorial(const ShowParams& params);
    void update_tutorial(const TutorialUpdate& update);
    void fade_tutorial_out(const TutorialParams& params);
    void finish_tutorial();

    void update_language();
    void handler_ads_show(const AdParams& params);
    void hold_game(bool held);

    GameData& game_data_;
    Clip& scene_layer_;
    Clip& tutorial_layer_;
    Clip& dialog_layer_;
    Curtain curtain_;
    Clip& top_layer_;

    std::unique_ptr<GameMap> game_map_;
    std::unique_ptr<GamePlay> game_play_;
    std::unique_ptr<GameTutorial> game_tutorial_;
    std::unique_ptr<GameHidden> game_hidden_;
    std::unique_ptr<GameBuildMap> game_build_map_;
    std::unique_ptr<GameWindows> game_windows_;

    std::optional<SceneId> scene_;
    ClipPtr logo_;
    /// The tutorial whose overlay is fading out.
    std::optional<TutorialParams> ending_tutorial_;
    Handle pause_label_timer_;
    Scope scope_;
};

}  // namespace pendrake
