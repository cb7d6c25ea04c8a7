#pragma once

#include <array>

#include "level/hud/user_avatar.h"
#include "level/level_context.h"

namespace pendrake {

struct Level;
struct LoadingParams;

/// The score, counted up point by point, and the rating column in which the player's picture climbs past the stars.
class ScoreManager {
public:
    /// The session says who the player is, and whom the picture shows.
    ScoreManager(const LevelContext& context, Clip& clip, const Machine& machine, const Roster& roster,
                 const LoadingParams& session);

    void update_manager(const Level& level);
    void update_language();
    void users_info_loaded();
    /// The meter shows nothing of the player's record: its picture comes with the profiles.
    void update_user_data() {}
    /// The column no longer follows the picture by itself.
    void destroy() { timer_scroll_.cancel(); }

    /// Counts the points up, side by side with those that came before.
    void update_score(int points);
    /// Adds them at once, even after `stop_score_count`.
    void add_score(int points);
    void stop_score_count() { allow_count_ = false; }

    /// As displayed.
    int get_score() const { return display_score_; }
    int get_stars() const;
    Point get_score_pt() const;

private:
    struct StarMark {
        ClipPtr mc;
        double amount = 0;
        bool achieved = false;
    };

    /// Where a score stands in the column.
    double height_of(double score) const;
    ClipPtr add_mark(Clip& holder, std::string_view clip_name, double score);
    void take_star(std::size_t index);
    void climb();
    /// How high the picture is taken to be when the column decides whether to follow it.
    double lead() const;
    void scroll_column();

    LevelContext context_;
    const LoadingParams& session_;
    Clip& clip_;
    TextField& score_txt_;
    Clip& column_;
    UserAvatar user_avatar_;
    /// The picture's height with no points.
    double start_y_;
    /// The scale of the column, for this level.
    double points_per_pixel_ = 1;
    std::array<StarMark, 3> star_labels_;
    int display_score_ = 0;
    bool allow_count_ = false;
    Handle timer_scroll_;
    Handle climbing_;
    Handle scrolling_;
};

}  // namespace pendrake
