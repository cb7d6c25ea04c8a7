/*
 * Plays a tutorial as a talking character whose phrases wait in a queue. Starting clears the
 * former story, fills the queue, builds the art and brings the character on. After that a click or
 * an update from the board takes the next phrase, and an empty queue leads to the end, where
 * FINISH_TUTORIAL goes out with the type and id that were started. The story's waits and tweens
 * run in story_scope_, which is cancelled at the end, while the click listener sits in scope_ and
 * serves one tutorial after another.
 */
#include "scenes/story/game_tutorial.h"

#include "config/config.h"
#include "engine/assets/bundle.h"
#include "engine/display/sprite.h"
#include "engine/display/text_field.h"
#include "engine/log.h"
#include "shell/services/phrases.h"
#include "shell/services/texts.h"
#include "shell/services/user_data.h"

namespace pendrake {
namespace {

// Indexed by TutorialType, so the names must keep the order of its values. The last two types
// share one clip.
constexpr EnumNames<TutorialType, 4> TUTORIAL_CLIPS{"TutorialMap", "TutorialBuildMap", "TutorialGamePlay",
                                                    "TutorialGamePlay"};
/// The blocker reaches this far beyond the stage, over the margins of a wide screen.
constexpr double BLOCKER_MARGIN = 500;

}  // namespace

GameTutorial::GameTutorial(const UiKit& ui, const TutorialTable& stories, const UserData& record, const Config& config)
    : Widget(ui.bundle, "GameTutorial"),
      ui_(ui),
      stories_(stories),
      record_(record),
      config_(config),
      story_scope_(ui.scheduler),
      scope_(ui.scheduler) {
    scope_.listen(clip_->part("event_dispatcher"), CLICK, [this] { click(); });
}

void GameTutorial::start_tutorial(const ShowParams& params) {
    destroy();
    // Set before the lookup, so that the FINISH_TUTORIAL of a tutorial without phrases carries its
    // own type and id.
    running_ = {params.type, params.id};
    const auto phrases = stories_.phrases(params.type, params.id, record_.lang());
    if (phrases.empty()) {
        log::warning("there is no {} tutorial {}", TUTORIAL_TYPES[params.type], params.id);
        return send(FINISH_TUTORIAL, running_);
    }

    tutorial_texts_.assign(phrases.begin(), phrases.end());
    current_frame_ = 0;
    tutorial_ = clip_->clip("tutorial_holder").add(ui_.bundle.make(TUTORIAL_CLIPS[params.type]));
    tutorial_->go_to_and_stop(params.id);
    enter();
    keep_clear(params.keep_clear);
    allow_skip(!params.interactive);
    // An interactive tutorial keeps its whole queue here. The first phrase comes with the first
    // update that does not hide it.
    if (params.interactive) return tutorial_->part("panel").set_visible(false);
    show_next_phrase();
}

void GameTutorial::enter() {
    const auto& dim = config_->dim;
    Clip& holder = clip_->clip("overlay_holder");
    holder.add(Sprite::shape(CLEAR, rectangle({-BLOCKER_MARGIN, 0, dim.W + 2 * BLOCKER_MARGIN, dim.H})));

    Clip& pers = tutorial_->clip("pers");
    pers.go_to_and_play("appear");
    // The wait refers to clips inside tutorial_, so story_scope_ must be cancelled before that
    // clip is let go, as finish_tutorial() and destroy() do.
    story_scope_.when([&pers] { return pers.label() == "end_appear"; },
                      [&pers, &holder] {
                          holder.remove_children();
                          pers.go_to_and_stop("normal");
                      });
}

void GameTutorial::update_tutorial(const TutorialUpdate& update) {
    if (!tutorial_) return;
    tutorial_->set_visible(!update.hide);
    // With three phrases, three showing updates tell them and the fourth ends the tutorial. Once
    // the queue is empty, even an update that hides ends it.
    if (tutorial_texts_.empty()) return finish_tutorial();
    if (!update.hide) {
        // Without news of what to keep clear, the panel stays where the player has been reading.
        if (!update.keep_clear.empty()) keep_clear(update.keep_clear);
        show_next_phrase();
    }
    allow_skip(!update.hide && !update.interactive.value_or(false));
}

void GameTutorial::click() {
    if (!allow_skip_) return;
    tutorial_texts_.empty() ? leave() : show_next_phrase();
    send(SOUND_EVENT, sound_effect("button_click"));
}

void GameTutorial::show_next_phrase() {
    // Counts from 0, so the first phrase goes with frame 1 of both the scene and the poses.
    ++current_frame_;
    tutorial_->clip("tutorial_scene").go_to_and_stop(current_frame_);
    tutorial_->clip("poses").go_to_and_stop(current_frame_);
    tutorial_->part("panel").set_visible(true);
    const std::string speaker(tutorial_->clip("speaker").label());
    ui_.phrases.update_text(tutorial_->text("name_txt"), {"general", "speaker", speaker});

    TextField& txt = tutorial_->text("txt");
    txt.set_text(std::move(tutorial_texts_.front()));
    tutorial_texts_.pop_front();
    // A quick click can arrive within the former phrase's 250 ms fade, which must not go on beside
    // the new one.
    txt.cancel_tweens();
    txt.set_alpha(0);
    story_scope_.tween(txt, 250ms).alpha(1);
}

/// Takes the first of the art's layouts that covers none of the areas, or else its last.
void GameTutorial::keep_clear(const std::vector<Rect>& areas) {
    Clip& layout = tutorial_->clip("layout");
    const auto covered = [&](const Rect& area) {
        return layout.part("panel").stage_bounds().overlaps(area) ||
               layout.part("pers_area").stage_bounds().overlaps(area);
    };
    // Starts over at the first layout, even if a later one was in use. If layout 1 covers an area
    // and layout 2 covers none, it stops at 2; with no areas it stays at 1.
    layout.go_to_and_stop(1);
    while (!layout.at_last_frame() && std::ranges::any_of(areas, covered)) layout.go_to_and_stop(layout.frame() + 1);
}

void GameTutorial::allow_skip(bool allowed) {
    allow_skip_ = allowed;
    tutorial_->part("next_sign").set_visible(allowed);
}

void GameTutorial::leave() {
    allow_skip(false);
    Clip& pers = tutorial_->clip("pers");
    pers.go_to_and_play("hide");
    story_scope_.tween(tutorial_->part("txt"), 1s).alpha(0);
    story_scope_.when([&pers] { return pers.label() == "end_hide"; }, [this] { finish_tutorial(); });
}

/// What is on the screen stays there, for the director to fade out.
void GameTutorial::finish_tutorial() {
    story_scope_.cancel();
    // Lets go of this reference only. The holder keeps the clip visible, while update_tutorial()
    // now finds null and does nothing.
    tutorial_.reset();
    allow_skip_ = false;
    send(FINISH_TUTORIAL, running_);
}

void GameTutorial::destroy() {
    story_scope_.cancel();
    tutorial_.reset();
    allow_skip_ = false;
    clip_->clip("tutorial_holder").remove_children();
    clip_->clip("overlay_holder").remove_children();
}

}  // namespace pendrake
