#pragma once

#include "gems/playing_field.h"
#include "level/board_motion.h"
#include "level/boosters_panel.h"
#include "level/hud/left_panel.h"
#include "level/level_monster.h"
#include "level/level_targets.h"
#include "shell/services/widget.h"

namespace pendrake {

class LevelDebug;
struct GameData;

/// The scene on which every match-3 level is played. It joins the board to its panels, decides when the player may move
/// and when the level is won or lost, and asks for the level's dialogs. It hands each of its panels the services that
/// that panel uses.
class GamePlay : public Widget {
public:
    explicit GamePlay(GameData& game_data);
    ~GamePlay() override;

    void update_user_data() { left_panel_.update_user_data(); }
    void users_info_loaded() { left_panel_.users_info_loaded(); }
    void update_language() { left_panel_.update_language(); }
    void update_money() { left_panel_.update_money(); }
    void update_boosters() { boosters_panel_.update_boosters(); }
    void update_score(const ScoreParams& params) { left_panel_.update_score(params.score); }

    /// Starts a level of the table, which `check_playable` must have passed.
    void show_level(const ShowParams& params);
    /// Starts that record under that id, in place of a level that is still running. A play-test leaves the player's
    /// record as it was, whatever its end.
    void start_level(LevelPtr level, int level_id, bool play_test = false);
    /// Ends the level, and everything that it has pending.
    void destroy();

    /// The story of the level's lesson is over: the clock of a timed level, which it held, starts.
    void finish_tutorial();
    void game_pause() { playing_field_.game_pause(); }
    void game_resume() { playing_field_.game_resume(); }
    /// The player has bought the moves or the time to go on with a lost level.
    void add_extra_bonus();
    /// A purchase has taken the place of the open dialog, so a lost level has to ask again.
    void purchase_stage_finished();

    // For whoever watches the game from outside.

    bool level_active() const { return level_active_; }
    int level_id() const { return level_id_; }
    bool play_test() const { return play_test_; }
    const LevelPtr& level() const { return level_; }
    const PlayingField& playing_field() const { return playing_field_; }
    const LeftPanel& left_panel() const { return left_panel_; }
    const BoostersPanel& boosters_panel() const { return boosters_panel_; }
    const LevelTargets& level_targets() const { return level_targets_; }
    /// Whether the blocker is up, as it is before the targets are shown and after the level is won.
    bool input_blocked() const { return !overlay_holder_.children().empty(); }

private:
    friend class LevelDebug;

    void listen_to_board();
    void listen_to_hud();
    void listen_to_boosters();
    void block_input(bool blocked);

    void show_targets();
    void begin_play();
    void try_reshuffle();

    /// Neither won nor lost, and not about to be won.
    bool undecided() const;
    void run_out_of_moves();
    void lose(FailId fail_id);
    void win();
    void play_banner(Scope::Action then);
    void report_result(bool new_level);

    GameData& game_data_;
    Scope level_scope_;
    LevelContext context_;
    Clip& overlay_holder_;
    LeftPanel left_panel_;
    BoostersPanel boosters_panel_;
    PlayingField playing_field_;
    BoardMotion board_motion_;
    LevelTargets level_targets_;
    LevelMonster monster_;
    /// Null unless the `debug` setting is on.
    std::unique_ptr<LevelDebug> debug_;

    LevelPtr level_;
    int level_id_ = 0;
    bool level_active_ = false;
    bool play_test_ = false;
    /// The story overlay tells the level's lesson.
    bool lesson_open_ = false;
    Scope scope_;
};

}  // namespace pendrake
