#pragma once

#include "platform_api/front_end.h"
#include "shell/services/data_manager.h"
#include "shell/services/game_data.h"
#include "shell/services/platform_events.h"
#include "shell/store_notice.h"
#include "shell/waiting_overlay.h"

namespace pendrake {

class Game;

/// What one run of the game starts from.
struct Startup {
    Config config;
    /// Called after login, when the languages are settled.
    std::function<Tables(const Config&)> read_tables;
    FrontEndKind front_end = FrontEndKind::android;
    StartParams params;
    OutsideServices services;
    /// Why no record can be kept: the start-up screen then says so, and the game goes no further.
    std::optional<SaveFailure> refused_store;
};

/// The shell. It shows the start-up screen, logs the player in, hands the session to the director, and from then on is
/// the one listener of the front end.
class Main {
public:
    Main(const Machine& machine, const Startup& startup);
    ~Main();

    GameData& game_data() { return game_data_; }
    /// Null until the player's record has been loaded.
    Game* game() const { return game_.get(); }

private:
    void listen_to_loads(Emitter& source);
    void listen_to_front_end(PlatformApi& api);
    template <class Params, class Operation>
    void hand_to_director(Emitter& source, const EventType<Params>& type, Operation operation);
    void fit_screen();
    void full_screen_changed();

    bool show_progress();
    void complete_load();
    void log_in();
    void start_session(UserData record);
    void show_game();
    void show_failure();
    void show_start_up_text(const TextKey& key);

    void reward_user();
    bool is_pending(const std::string& load_id) const;

    GameData game_data_;
    std::function<Tables(const Config&)> read_tables_;
    std::optional<SaveFailure> refused_store_;
    ClipPtr clip_;
    std::optional<WaitingOverlay> waiting_;
    std::optional<StoreNotice> store_notice_;
    std::unique_ptr<Game> game_;
    Scope scope_;
};

}  // namespace pendrake
