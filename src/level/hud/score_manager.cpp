#include "level/hud/score_manager.h"

#include <algorithm>

#include "config/config.h"
#include "engine/assets/bundle.h"
#include "engine/display/clip.h"
#include "engine/display/text_field.h"
#include "shell/services/level.h"
#include "shell/services/loading_params.h"
#include "shell/services/phrases.h"

namespace pendrake {
namespace {

/// The column's scale at the least: a level whose stars lie further up is drawn smaller.
constexpr double POINTS_PER_PIXEL = 10;
/// How high above the picture the last star may stand at the start, below the arch of the window, which would hide
/// part of its score.
constexpr double TOP_MARK_RISE = 100;
/// The top of the picture's way; the column follows at once when it is half way there.
constexpr double HIGHEST_Y = -129;
constexpr Duration STEP = 10ms;
constexpr double CLIMB_PER_STEP = 2;

}  // namespace

ScoreManager::ScoreManager(const LevelContext& context, Clip& clip, const Machine& machine, const Roster& roster,
                           const LoadingParams& session)
    : context_(context),
      session_(session),
      clip_(clip),
      score_txt_(clip.text("score_txt")),
      column_(clip.clip("rating_holder/column")),
      user_avatar_(machine, roster, column_.clip("user_avatar")),
      start_y_(user_avatar_.clip().y()) {}

void ScoreManager::update_manager(const Level& level) {
    display_score_ = 0;
    score_txt_.set_text("0");
    allow_count_ = true;
    column_.set_y(0);
    user_avatar_.clip().set_y(start_y_);

    user_avatar_.clip().clip("flying_stars").remove_children();
    std::array<double, 3> amounts{};
    for (std::size_t i = 0; i < amounts.size(); ++i) {
        amounts[i] = std::max(level.moves, 0) * context_.config->score.stars_coef[i];
    }
    // The column shows the scores of the level's stars beside them, all three in the window at the start. Marks at
    // fixed scores would stand between the stars, and the highest would be cut by the arch.
    points_per_pixel_ = std::max(POINTS_PER_PIXEL, std::ranges::max(amounts) / TOP_MARK_RISE);
    Clip& score_marks = column_.clip("score_marks");
    Clip& star_marks = column_.clip("star_marks");
    score_marks.remove_children();
    star_marks.remove_children();
    for (std::size_t i = 0; i < star_labels_.size(); ++i) {
        star_labels_[i] = {add_mark(star_marks, "StarLabel", amounts[i]), amounts[i]};
        // On a time level every star is earned with the first point, and there is no score to show.
        if (amounts[i] > 0) {
            const ClipPtr mark = add_mark(score_marks, "ScoreLabel", amounts[i]);
            mark->text("txt").set_text(std::to_string(static_cast<int>(amounts[i])));
        }
        user_avatar_.star(i).set_visible(false);
    }
    timer_scroll_ = context_.level_scope.every(3s, [this] { scroll_column(); });
}

void ScoreManager::update_language() {
    context_.ui.phrases.update_text(clip_.text("score_title_txt"), {"game_play", "score_manager", "1"});
}

void ScoreManager::users_info_loaded() { user_avatar_.update_avatar(session_.user_id); }

void ScoreManager::update_score(int points) {
    if (allow_count_ && points > 0) context_.level_scope.repeat(STEP, points, [this](int) { add_score(1); });
}

void ScoreManager::add_score(int points) {
    display_score_ += points;
    score_txt_.set_text(std::to_string(display_score_));
    for (std::size_t i = 0; i < star_labels_.size(); ++i) {
        if (!star_labels_[i].achieved && star_labels_[i].amount < display_score_) take_star(i);
    }
    if (!climbing_.active()) climbing_ = context_.level_scope.every(STEP, [this] { climb(); });
    if (lead() < (start_y_ + HIGHEST_Y) / 2) scroll_column();
}

int ScoreManager::get_stars() const {
    return static_cast<int>(std::ranges::count(star_labels_, true, &StarMark::achieved));
}

Point ScoreManager::get_score_pt() const { return score_txt_.stage_bounds().centre(); }

double ScoreManager::height_of(double score) const { return start_y_ - score / points_per_pixel_; }

ClipPtr ScoreManager::add_mark(Clip& holder, std::string_view clip_name, double score) {
    return holder.add(context_.ui.bundle.make(clip_name), {user_avatar_.clip().x(), height_of(score)});
}

void ScoreManager::take_star(std::size_t index) {
    StarMark& mark = star_labels_[index];
    mark.achieved = true;
    Node& star = mark.mc->part("star");
    Node& slot = user_avatar_.star(index);
    Clip& flying_stars = user_avatar_.clip().clip("flying_stars");
    move_to(flying_stars, star);
    star.set_visible(true);
    context_.level_scope.tween(*mark.mc, 200ms).alpha(0);
    const Point end = flying_stars.from_stage(slot.to_stage());
    context_.level_scope.tween(star, 200ms).to(end).scale(slot.scale_x()).then([&star, &slot] {
        star.remove();
        slot.set_visible(true);
        slot.parent()->clip("burst").go_to_and_play(1);
    });
}

void ScoreManager::climb() {
    Clip& avatar = user_avatar_.clip();
    const double goal = std::round(height_of(display_score_));
    avatar.set_y(std::max(goal, avatar.y() - CLIMB_PER_STEP));
    if (avatar.y() <= goal) climbing_.cancel();
}

double ScoreManager::lead() const { return user_avatar_.clip().y() - column_.y(); }

void ScoreManager::scroll_column() {
    const double goal = start_y_ - user_avatar_.clip().y();
    if (lead() >= start_y_ || scrolling_.active() || goal == column_.y()) return;
    scrolling_ = context_.level_scope.tween(column_, 500ms).y(goal);
}

}  // namespace pendrake
