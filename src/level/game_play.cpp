#include "level/game_play.h"

#include "engine/assets/bundle.h"
#include "engine/random.h"
#include "level/level_debug.h"
#include "shell/services/audio_manager.h"
#include "shell/services/boosters.h"
#include "shell/services/data_manager.h"
#include "shell/services/game_data.h"
#include "shell/services/lives.h"

namespace pendrake {
namespace {

constexpr int LEVELS_PER_TUNE = 20;

/// The tunes are "music1" and on, as many as were baked; the last goes on to the end of the road.
std::string music_of(const AudioManager& audio, int level_id) {
    const auto tune = [](int number) { return "music" + std::to_string(number); };
    int number = 1;
    while (number <= level_id / LEVELS_PER_TUNE && audio.has_sound(tune(number + 1))) ++number;
    return tune(number);
}

std::string_view banner_of(std::string_view lang) {
    constexpr std::pair<std::string_view, std::string_view> BANNERS[] = {{"ru", "LevelCompleteRu"},
                                                                         {"fr", "LevelCompleteFr"},
                                                                         {"es", "LevelCompleteEs"},
                                                                         {"pt", "LevelCompletePt"},
                                                                         {"de", "LevelCompleteDe"}};
    for (const auto& [code, banner] : BANNERS) {
        if (code == lang) return banner;
    }
    return "LevelCompleteEn";
}

}  // namespace

GamePlay::GamePlay(GameData& game_data)
    : Widget(game_data.bundle, "GamePlay"),
      game_data_(game_data),
      level_scope_(game_data.scheduler),
      context_{game_data.ui(), game_data.config, game_data.random, clip_->clip("moving_holder"), level_scope_},
      overlay_holder_(clip_->clip("overlay_holder")),
      left_panel_(context_, clip_->clip("left_panel"), game_data.user_data, *game_data.data_manager, game_data,
                  game_data.roster, game_data.loading_params),
      boosters_panel_(context_, clip_->clip("boosters_panel"), game_data.user_data, *game_data.boosters,
                      *game_data.data_manager),
      playing_field_({game_data.ui(), *game_data.clip_pool, game_data.config, game_data.random, game_data.stage,
                      game_data.user_data, *game_data.boosters, game_data.tutorial},
                     {left_panel_.get_targets_panel(), boosters_panel_, clip_->clip("tutorial_holder"),
                      clip_->clip("tutorial_hand_holder")}),
      board_motion_(context_, *clip_, playing_field_.clip()),
      level_targets_(game_data.ui(), game_data.config),
      monster_(context_, clip_->clip("monster_holder")),
      scope_(game_data.scheduler) {
    playing_field_.set_forced_mark(!game_data.random.chance(0.5));
    listen_to_board();
    listen_to_hud();
    listen_to_boosters();

    relay(monster_, SOUND_EVENT);
    scope_.listen(monster_, MONSTER_REELED, [this] { playing_field_.monster_hurt(); });
    scope_.listen(level_targets_, MOVE_LEVEL_TARGETS,
                  [this](const TargetItems& rows) { left_panel_.move_targets(rows, [this] { begin_play(); }); });
    scope_.listen(clip_->part("button_menu"), CLICK, [this] { send(SHOW_WINDOW, {.window_id = "level_menu"}); });
    if (game_data.config->debug)
        debug_ = std::make_unique<LevelDebug>(game_data.ui(), game_data.config, game_data.stage, game_data.levels,
                                              game_data.system, *this);
}

GamePlay::~GamePlay() = default;

void GamePlay::listen_to_board() {
    PlayingField& board = playing_field_;
    relay(board, SOUND_EVENT, UPDATE_TUTORIAL, UPDATE_MONEY, SHOW_SCENE);
    // The only scene that the board asks for is the story overlay of its lesson.
    scope_.listen(board, SHOW_SCENE, [this] { lesson_open_ = true; });
    scope_.listen(board, FIELD_APPEARED, [this] { show_targets(); });
    scope_.listen(board, UPDATE_MOVES, [this] { left_panel_.update_moves(-1); });
    // With no move to be had, the moves or the seconds that are left are lost as surely as if they had run out. The
    // level is over: no move or second that could be bought would help it, so its clock stops too.
    scope_.listen(board, BOARD_STUCK, [this] {
        if (!undecided()) return;
        playing_field_.block_moves();
        left_panel_.stop_clock();
        lose(FailId::stuck);
    });
    scope_.listen(board, UPDATE_SCORE, [this](const ScoreParams& params) { update_score(params); });
    scope_.listen(board, MOVE_GEM_MONEY, [this](const CollectedGem& coin) { left_panel_.move_gem_money(coin); });
    scope_.listen(board, UNSET_CURSOR, [this](const CursorEnd& end) { boosters_panel_.unset_cursor(end); });
    scope_.listen(board, MAKE_QUAKE, [this] { board_motion_.make_quake(); });
    scope_.listen(board, MAKE_DRACULA_RESIZE, [this] { board_motion_.make_dracula_resize(); });
    scope_.listen(board, UPDATE_FIELD_LOCATION, [this](const FieldLocation& location) {
        board_motion_.place(location.field, location.unlocked_cells, location.is_smooth);
    });
}

void GamePlay::listen_to_hud() {
    relay(left_panel_, SHOW_WINDOW, SOUND_EVENT, UPDATE_MONEY);
    scope_.listen(left_panel_, MONSTER_HURT, [this] { monster_.hurt(); });
    scope_.listen(left_panel_, NO_MOVES, [this] { run_out_of_moves(); });
    scope_.listen(left_panel_, NO_TIME, [this] {
        if (undecided()) lose(FailId::time);
    });
    scope_.listen(left_panel_, LEVEL_COMPLETE, [this] {
        if (!left_panel_.level_failed()) win();
    });
}

void GamePlay::listen_to_boosters() {
    relay(boosters_panel_, SHOW_WINDOW);
    scope_.listen(boosters_panel_, TRY_RESHUFFLE, [this] { try_reshuffle(); });
    scope_.listen(boosters_panel_, APPLY_CANDIES, [this] { playing_field_.apply_candies(); });
    scope_.listen(boosters_panel_, APPLY_DRACULA, [this] { playing_field_.apply_dracula(); });
    scope_.listen(boosters_panel_, BONUS_CURSOR_SELECT,
                  [this](const CursorRequest& request) { playing_field_.set_cursor(request.bonus_id, request.pt); });
}

void GamePlay::show_level(const ShowParams& params) {
    if (params.bg) {
        Clip& level_bg = clip_->clip("level_bg");
        level_bg.remove_children();
        level_bg.add(params.bg);
    }
    start_level(game_data_.levels.at(params.level_id), params.level_id);
}

void GamePlay::start_level(LevelPtr level, int level_id, bool play_test) {
    destroy();
    clip_->clip("admin_holder").remove_children();
    level_ = std::move(level);
    level_id_ = level_id;
    level_active_ = true;
    lesson_open_ = false;
    play_test_ = play_test;
    if (play_test) game_data_.data_manager->hold_record();

    playing_field_.start_level(level_, level_id);
    playing_field_.block_moves();
    left_panel_.update_panel(*level_, level_id);
    boosters_panel_.update_panel();
    level_targets_.update_targets(left_panel_.get_targets());
    block_input(true);
    monster_.start_level(*level_);
    send(SOUND_EVENT, start_music(music_of(*game_data_.audio_manager, level_id), game_data_.config->volume_fade_time));
}

void GamePlay::destroy() {
    if (debug_) debug_->remove_box();
    if (!std::exchange(level_active_, false)) return;
    playing_field_.destroy_field();
    level_scope_.cancel();
    left_panel_.destroy_panel();
    monster_.destroy();
    board_motion_.rest();
    level_targets_.clip()->remove();
    context_.moving_holder.remove_children();
    clip_->clip("level_complete_holder").remove_children();
    // The scene stays on the screen until the curtain has fallen.
    block_input(true);
    send(SOUND_EVENT, stop_music(game_data_.config->volume_fade_time));
    // Coins collected or spent, boosters used or bought and lives: all of it was the test's alone.
    if (std::exchange(play_test_, false)) {
        game_data_.data_manager->release_record();
        send(UPDATE_MONEY);
    }
}

void GamePlay::block_input(bool blocked) {
    overlay_holder_.remove_children();
    if (blocked) overlay_holder_.add(game_data_.bundle.make("Overlay"));
}

void GamePlay::show_targets() {
    // The first gems to fall may have won the level already.
    if (left_panel_.level_complete()) return;
    Clip& popup = *clip_->clip("aux_holder").add(level_targets_.clip());
    popup.set_scale_y(0.1);
    level_scope_.tween(popup, 200ms).scale_y(1);
    level_scope_.after(500ms, [this] { block_input(left_panel_.level_complete()); });
}

/// The clock of a timed level starts here, with the first move the player can make: reading the targets costs no time.
/// Nor does a lesson, which holds the clock until its story is over.
void GamePlay::begin_play() {
    level_targets_.clip()->remove();
    if (left_panel_.level_complete()) return;
    playing_field_.start_tutorial(board_motion_.field_scale());
    if (!lesson_open_) left_panel_.start_level();
    playing_field_.unblock_moves();
}

void GamePlay::finish_tutorial() {
    playing_field_.finish_tutorial();
    // While Tilda talks or shows a move, the player cannot play as they please. A clock that ran then could lose the
    // level before the player was let move at all.
    if (std::exchange(lesson_open_, false) && level_active_ && undecided()) left_panel_.start_level();
}

void GamePlay::try_reshuffle() {
    if (!playing_field_.check_no_activity()) return;
    game_data_.boosters->bonus_use({.bonus_id = BonusId::reshuffle}, [this](const RuleResult& result) {
        if (!result.success) return;
        send(UPDATE_MONEY);
        playing_field_.apply_reshuffle();
        update_boosters();
    });
}

bool GamePlay::undecided() const {
    return !left_panel_.targets_complete() && !left_panel_.level_complete() && !left_panel_.level_failed();
}

void GamePlay::run_out_of_moves() {
    playing_field_.block_moves();
    // The last move's cascade may still win the level.
    level_scope_.after(1s, [this] {
        playing_field_.wait_for_quiet([this] {
            if (undecided() && left_panel_.check_no_moves()) lose(FailId::moves);
        });
    });
}

void GamePlay::lose(FailId fail_id) {
    left_panel_.set_level_failed();
    send(SOUND_EVENT, sound_effect("level_failed"));
    send(SHOW_WINDOW, {.window_id = "level_failed",
                       .level_id = level_id_,
                       .level = level_,
                       .fail_id = fail_id,
                       .play_test = play_test_});
    if (debug_) debug_->level_lost(fail_id);
}

void GamePlay::add_extra_bonus() {
    if (!level_active_) return;
    const bool met_while_lost = left_panel_.level_failed() && left_panel_.targets_complete();
    left_panel_.add_extra_bonus();
    playing_field_.unblock_moves();
    if (debug_) debug_->remove_box();
    if (met_while_lost) win();
}

void GamePlay::purchase_stage_finished() {
    if (!level_active_ || !left_panel_.check_no_moves()) return;
    if (left_panel_.level_failed() || undecided()) lose(level_->moves > 0 ? FailId::moves : FailId::time);
}

void GamePlay::win() {
    const bool new_level = level_id_ == game_data_.user_data.levels_passed();
    left_panel_.set_level_complete();
    left_panel_.stop_score_count();
    level_targets_.clip()->remove();
    block_input(true);
    // Puts back a booster that is being dragged. Not at once, as the board may be in the middle of a removal.
    level_scope_.next_frame([this] { playing_field_.game_pause(); });
    send(SOUND_EVENT, {.stop_all = true});
    send(SOUND_EVENT, sound_effect("level_complete"));

    const auto report = [this, new_level] {
        level_scope_.after(500ms, [this, new_level] { report_result(new_level); });
    };
    const auto fire_specials = [this, report] { playing_field_.apply_post_level_candies(report); };
    play_banner([this, fire_specials] { left_panel_.give_moves_score(fire_specials); });
}

void GamePlay::play_banner(Scope::Action then) {
    Clip& holder = clip_->clip("level_complete_holder");
    Clip& banner = *holder.add(game_data_.bundle.make(banner_of(game_data_.user_data.lang())));
    banner.set_position(clip_->part("playing_field_holder").position());
    banner.go_to_and_play(1);
    level_scope_.listen(banner, CLIP_STOPPED, [&banner, then = std::move(then)] {
        then();
        banner.remove();
    });
}

void GamePlay::report_result(bool new_level) {
    block_input(false);
    const LevelResult result{level_id_, left_panel_.get_stars(), left_panel_.get_score()};
    const auto show_result = [&](const RuleResult&) {
        send(SHOW_WINDOW, {.window_id = "level_complete",
                           .level_id = result.level_id,
                           .stars = result.stars,
                           .score = result.score,
                           .new_level = new_level,
                           .play_test = play_test_});
    };
    // A play-test took no life, and its level may be one that the player has not reached, or that is not in the
    // table at all: its result would be stored there, and a life given back. The map then has nothing new to show.
    if (play_test_) {
        new_level = false;
        return show_result({.success = true});
    }
    game_data_.lives->level_finished(result, show_result);
}

}  // namespace pendrake
