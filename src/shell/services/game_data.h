#pragma once

#include <memory>

#include "config/config.h"
#include "engine/display/fwd.h"
#include "engine/machine.h"
#include "shell/services/loading_params.h"
#include "shell/services/roster.h"
#include "shell/services/tables.h"
#include "shell/services/ui_kit.h"
#include "shell/services/user_data.h"

namespace pendrake {

class AudioManager;
class Boosters;
class ClipPool;
class DataManager;
class Friends;
class GameUtils;
class Ledger;
class Lives;
class Loading;
class Payments;
class Phrases;
class PlatformApi;

/// What the whole game is made of: the machine (`scheduler`, `stage`, `random`, `bundle`, `system`...), the tables
/// (`levels`, `language`, `tutorial`), the configuration, the session, the player's record, whom the player knows,
/// and the services. The director and the front ends take it, and hand each of their parts the services that it uses.
struct GameData : Machine, Tables {
    /// Creates the services, all but the front end.
    GameData(const Machine& machine, Config configuration);
    GameData(const GameData&) = delete;
    ~GameData();

    void set_tables(Tables tables) { static_cast<Tables&>(*this) = std::move(tables); }
    UiKit ui() const { return {scheduler, bundle, *phrases}; }

    Config config;
    LoadingParams loading_params;
    /// Not `loaded()` until start-up has put the record here.
    UserData user_data;

    Roster roster;

    // The services, each made after those that it uses, so that it ends before them.
    std::unique_ptr<Loading> loading;
    std::unique_ptr<Phrases> phrases;
    std::unique_ptr<ClipPool> clip_pool;
    std::unique_ptr<DataManager> data_manager;
    std::unique_ptr<Ledger> ledger;
    std::unique_ptr<Lives> lives;
    std::unique_ptr<Boosters> boosters;
    std::unique_ptr<Payments> payments;
    std::unique_ptr<Friends> friends;
    std::unique_ptr<GameUtils> utils;
    std::unique_ptr<AudioManager> audio_manager;
    /// Chosen after the others are made.
    std::unique_ptr<PlatformApi> platformApi;
};

}  // namespace pendrake
