#pragma once

#include <functional>

#include "config/config.h"
#include "engine/display/fwd.h"
#include "engine/machine.h"
#include "shell/services/loading_params.h"
#include "shell/services/tables.h"
#include "shell/services/user_data.h"

namespace pendrake {

class AudioManager;
class DataManager;
class GameUtils;
class PlatformApi;
struct ShowParams;

/// Hands out a clip when asked, so that none is made before it is needed.
using ClipSource = std::function<ClipPtr()>;

/// A file that a scene is waiting for.
struct DeferredLoad {
    bool pending = false;
    bool loaded = false;
    /// The request to carry out once it has come.
    std::shared_ptr<ShowParams> pending_params;
};

/// What the whole game shares: the machine (`scheduler`, `stage`, `random`, `bundle`, `system`...), the tables
/// (`levels`, `language`, `tutorial`), the configuration, the session, the player's record and the services.
struct GameData : Machine, Tables {
    /// Creates the services, all but the front end.
    GameData(const Machine& machine, Config configuration);
    GameData(const GameData&) = delete;
    ~GameData();

    void set_tables(Tables tables) { static_cast<Tables&>(*this) = std::move(tables); }

    Config config;
    LoadingParams loading_params;
    /// Not `loaded()` until start-up has put the record here.
    UserData user_data;

    UsersInfo users_info;
    /// The friends who play.
    std::vector<std::string> friends_ids;
    std::string friends_ids_str;
    std::vector<std::string> invitable_friends;
    /// The requests with which the game was opened, joined by ",".
    std::optional<std::string> request_ids;

    /// By location: each gives the same clip every time.
    std::map<int, ClipSource> gameplay_bgs;
    /// By `hidden_id`: each gives a new room every time.
    std::vector<ClipSource> hiddens;
    std::map<int, ClipPtr> embedded_locations;
    std::set<int> loading_locations;
    std::map<std::string, DeferredLoad> loading;

    /// Alternates the marks of the gems that a tutorial lays out.
    bool forced_mark = false;

    // Last, so that they end before anything that they use.
    std::unique_ptr<GameUtils> utils;
    std::unique_ptr<DataManager> data_manager;
    std::unique_ptr<AudioManager> audio_manager;
    std::unique_ptr<PlatformApi> platformApi;
};

}  // namespace pendrake
