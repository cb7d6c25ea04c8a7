#pragma once

#include "scenes/map/map_manager.h"
#include "scenes/map/time_limited_offer.h"
#include "scenes/map/user_hearts.h"
#include "shell/services/game_events.h"

namespace pendrake {

class Friends;
struct Tables;

/// The scene on which the game opens: the map, with the counters and buttons around it. It starts levels, and sends
/// SHOW_SCENE, SHOW_WINDOW, SHOW_SUPER_DEAL and SOUND_EVENT.
class GameMap : public Widget {
public:
    /// Most of the services are for its panels: the machine and whom the player knows for the map, the boosters for
    /// its star locks.
    GameMap(const UiKit& ui, const Machine& machine, const Tables& tables, const Config& config, UserData& record,
            const Roster& roster, const LoadingParams& session, Lives& lives, const Boosters& boosters,
            const Friends& friends);

    void update_user_data(const Scope::Action& callback);
    void users_info_loaded() { map_manager_.users_info_loaded(); }
    void show_map(const ShowParams& show_params);
    void update_map(const ShowParams& show_params) { map_manager_.update_map(show_params); }
    void finish_tutorial(const TutorialParams& params);
    /// The scene does this itself when it leaves for another. Does nothing unless the map is on show.
    void destroy();

    void update_hearts();
    /// Handed to the lives panel, which has no flight of its own for lives that are gained.
    void move_hearts() { user_hearts_.move_hearts(); }
    void update_money();
    void update_lock(int level_id) { map_manager_.update_lock(level_id); }
    void update_mailbox();
    void update_language();
    void update_time_limited_offer();
    /// Shows an offer that has fallen due, if the map is on show.
    void show_time_limited_offer();

private:
    bool standalone() const;
    void listen_to_map();
    void listen_to_panels();
    void on_click(std::string_view button, Scope::Action action);

    void play_intro();
    void show_buttons(bool shown);
    void fade_buttons_in();
    void celebrate(const ShowParams& show_params);

    void start_level(int level_id);
    void show_present(int count);
    void open_build_map();
    void rebuild_mailbox();

    const UiKit ui_;
    const Tables& tables_;
    const Config& config_;
    UserData& record_;
    Lives& lives_;
    const Friends& friends_;
    Clip& moving_holder_;
    MapManager map_manager_;
    UserHearts user_hearts_;
    TimeLimitedOffer time_limited_offer_;
    /// Ends when the player leaves the map.
    Scope visit_;
    Scope scope_;
};

}  // namespace pendrake
