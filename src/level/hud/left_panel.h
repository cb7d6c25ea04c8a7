#pragma once

#include "level/hud/level_limitation.h"
#include "level/hud/score_manager.h"
#include "level/hud/targets_panel.h"
#include "level/hud/user_money.h"

namespace pendrake {

/// The level's heads-up display: the front of its four parts, whose events it passes on.
class LeftPanel : public Emitter {
public:
    /// `record` and `data_manager` are for the coins that come in; the rest is for the player's picture.
    LeftPanel(const LevelContext& context, Clip& clip, UserData& record, DataManager& data_manager,
              const Machine& machine, const Roster& roster, const LoadingParams& session);

    void update_user_data();
    void users_info_loaded() { score_manager_.users_info_loaded(); }
    void update_language();
    void update_money() { user_money_.display_money(); }

    void update_panel(const Level& level, int level_id);
    void start_level() { level_limitation_.start_timer(); }
    void stop_clock() { level_limitation_.stop_timer(); }
    void destroy_panel();

    void update_moves(int delta) { level_limitation_.update_moves(delta); }
    bool check_no_moves() const { return level_limitation_.check_no_moves(); }
    void add_extra_bonus() { level_limitation_.add_extra_bonus(user_money_.get_coin_pt()); }
    void move_gem_money(const CollectedGem& coin);

    void update_score(int points) { score_manager_.update_score(points); }
    void stop_score_count() { score_manager_.stop_score_count(); }
    int get_stars() const { return score_manager_.get_stars(); }
    int get_score() const { return score_manager_.get_score(); }
    /// Each move that is left flies into the score as a star.
    void give_moves_score(Scope::Action on_complete);

    const std::vector<Target>& get_targets() const { return targets_panel_.get_targets(); }
    void move_targets(const TargetItems& rows, Scope::Action then) {
        targets_panel_.move_targets(rows, std::move(then));
    }
    bool check_target_bonus(int id) const { return targets_panel_.check_target_bonus(id); }

    bool level_failed() const { return level_limitation_.level_failed; }
    void set_level_failed() { level_limitation_.level_failed = true; }
    bool level_complete() const { return targets_panel_.level_complete; }
    /// A won level's clock stops with it, and so does its ticking.
    void set_level_complete() {
        targets_panel_.level_complete = true;
        level_limitation_.stop_timer();
    }
    bool targets_complete() const { return targets_panel_.finished(); }

    TargetsPanel& get_targets_panel() { return targets_panel_; }
    const TargetsPanel& get_targets_panel() const { return targets_panel_; }
    const LevelLimitation& get_level_limitation() const { return level_limitation_; }

private:
    void show_level_number();
    void give_move(const Scope::Action& on_landing);

    LevelContext context_;
    Clip& clip_;
    ScoreManager score_manager_;
    LevelLimitation level_limitation_;
    UserMoney user_money_;
    TargetsPanel targets_panel_;
    int level_id_ = 0;
};

}  // namespace pendrake
