/*
 * Plays a level or a hidden-object room through the pointer of a headless game. play is the loop:
 * at each glance it first checks whether a window has decided the matter, then hands over to the
 * room or the level. In a level, a move is made only once the board accepts one and the thinking
 * time has passed, which ready_since_ and last_swap_ track between glances. Time here is the game
 * scheduler's, and moves on as the bot waits.
 */
#include "bot/bot.h"

#include "bot/strategy.h"
#include "engine/display/lookout.h"
#include "engine/log.h"
#include "engine/render/view.h"
#include "gems/rules/boosters.h"
#include "launch/headless_game.h"
#include "level/game_play.h"
#include "scenes/hidden/game_hidden.h"
#include "shell/game.h"
#include "windows/game_windows.h"

namespace pendrake {
namespace {

/// How often it looks at the screen, and how long it takes over a move.
constexpr Duration GLANCE = 100ms;
constexpr Duration THINKING_TIME = 1s;
constexpr Duration READING_TIME = 500ms;
/// Enough to go from one end of the map to the other.
constexpr int MOST_DRAGS = 50;
constexpr double DRAG_LENGTH = 300;

}  // namespace

Point cell_point(const GamePlay& scene, Pos pos) {
    const std::optional<Point> point = scene.playing_field().get_field_item_pt(pos);
    if (!point) throw std::runtime_error(fmt::format("there is no cell at column {}, row {}", pos.pos_x, pos.pos_y));
    return *point;
}

Bot::Outcome Bot::play(Duration patience) {
    const Duration end = game_.scheduler.now() + patience;
    // The wait sits in the loop header so that continue also passes through it. Without it the
    // clock would stand still behind a curtain and the patience never run out.
    for (; game_.scheduler.now() < end; game_.wait(GLANCE)) {
        if (const auto result = outcome()) return *result;
        if (game_.game().curtain_is_up()) continue;
        game_.game().scene() == SceneId::HIDDEN ? act_in_room() : act_in_level(game_.game().game_play());
    }
    return Outcome::stuck;
}

void Bot::swap(Swap move) {
    const GamePlay& scene = game_.game().game_play();
    // Stamped before the drag, so that any time the drag takes counts towards the pace.
    last_swap_ = game_.scheduler.now();
    game_.drag(cell_point(scene, move.from), cell_point(scene, move.to));
}

void Bot::enter_level(int level_id) {
    // Markers are numbered from one: level 0 has level_item_1.
    const Node* marker = game_.stage.root().find(fmt::format("level_item_{}", level_id + 1));
    if (!marker) return;
    const Point middle = STAGE_RECT.centre();
    // Measured anew at each call, since every drag moves the marker. Positive means that the map
    // must come down.
    const auto way_to_go = [&] { return middle.y - marker->to_stage().y; };
    // Stops within 100 of mid-height. A marker 700 away calls for drags of 300, 300 and 100 if the
    // map follows the pointer. Near the map's ends it may never get there, so the count is capped
    // and the marker is clicked where it is.
    for (int drags = 0; drags < MOST_DRAGS && std::abs(way_to_go()) > DRAG_LENGTH / 3; ++drags)
        game_.drag(middle, middle + Point{0, std::clamp(way_to_go(), -DRAG_LENGTH, DRAG_LENGTH)});
    game_.click(marker->to_stage());
}

std::optional<Bot::Outcome> Bot::outcome() const {
    const Game& game = game_.game();
    if (const GameWindow* window = game.windows().game_window()) {
        const auto& id = window->window_id();
        if (id == "level_complete" || id == "hidden_complete") return Outcome::won;
        return id == "level_failed" ? Outcome::lost : Outcome::interrupted;
    }
    // An empty result means play on. The order matters: the level is asked only when no curtain is
    // up and the scene isn't a room.
    const bool running = game.curtain_is_up() || game.scene() == SceneId::HIDDEN || game.game_play().level_active();
    return running ? std::nullopt : std::optional(Outcome::interrupted);
}

void Bot::act_in_level(const GamePlay& scene) {
    const PlayingField& board = scene.playing_field();
    if (scene.input_blocked()) return;
    if (scene.level_targets().waiting()) return game_.click(STAGE_RECT.centre());
    if (game_.game().tutorial_is_up() && !board.tutorial_step()) return read_story();
    // Forgetting the time here makes the next wait start afresh when the board comes to rest
    // again.
    if (!board.takes_moves() || scene.left_panel().targets_complete()) return ready_since_.reset();

    if (!ready_since_) ready_since_ = game_.scheduler.now();
    // Only the first move needs this. has_thought reads both times without checking, so they must
    // be set before it is called.
    if (!last_swap_) last_swap_ = game_.scheduler.now();
    if (!has_thought()) return;
    ready_since_.reset();
    board.tutorial_step() ? follow_step(scene, *board.tutorial_step()) : make_move(scene);
    moves_left_ = scene.left_panel().get_level_limitation().get_moves_left();
}

bool Bot::has_thought() const {
    const Duration now = game_.scheduler.now();
    // With a pace of 3 s and a swap at 10 s, a board ready at 12 s is played at 13 s, and one
    // ready at 14 s at once. Without a pace those would be 13 s and 15 s, give or take a glance.
    return habits_.pace ? now - *last_swap_ >= *habits_.pace : now - *ready_since_ >= THINKING_TIME;
}

void Bot::follow_step(const GamePlay& scene, const TutorialStep& step) {
    if (!step.boosters.empty()) {
        const BonusId booster = *step.boosters.begin();
        const Point button = scene.boosters_panel().get_booster_info(booster).pt;
        // A dragged booster needs a target cell. Without one, its button is clicked like any
        // other.
        if (is_dragged(booster) && step.hand_end) return game_.drag(button, cell_point(scene, *step.hand_end));
        return game_.click(button);
    }
    const std::vector<Swap> allowed = scene.playing_field().valid_swaps();
    if (!allowed.empty()) return swap(allowed.front());
    // Coins come last: they are clicked only when the step allows no swap, and only where it lets
    // the player click.
    for (const Pos coin : scene.playing_field().state().where([](auto& cell) { return cell.holds(GemType::money); })) {
        if (step.clickable.contains(coin)) return game_.click(cell_point(scene, coin));
    }
}

void Bot::make_move(const GamePlay& scene) {
    const Situation situation{.board = scene.playing_field().state(),
                              .targets = scene.left_panel().get_targets_panel().targets_left(),
                              .possible_bonus = scene.level()->possible_bonus};
    // A coin costs no move, and only stands in the way.
    const auto coins = situation.board.where([](auto& cell) { return cell.holds(GemType::money) && cell.movable(); });
    // One coin per turn. The next turn looks at the board afresh, as it may have shifted.
    if (!coins.empty()) return game_.click(cell_point(scene, coins.front()));
    if (const auto move = choose_move(situation, random_, habits_.style)) swap(*move);
}

void Bot::act_in_room() {
    if (game_.game().tutorial_is_up()) return read_story();
    const Clip& room = game_.game().game_hidden().clip();
    std::vector<Point> objects;
    for (const Node* node : nodes_in_view(room)) {
        const auto* item = dynamic_cast<const Clip*>(node);
        // Aims at a point found in view for each item, and takes only clips that stand on frame 1.
        if (item && item->name().starts_with("item_") && item->frame() == 1) objects.push_back(aim_at(*item));
    }
    if (!objects.empty()) game_.click(random_.pick(objects));
    // Waits even when nothing was found, so a room without objects in view is looked at again
    // later.
    game_.wait(THINKING_TIME);
}

/// A click anywhere turns the page. The right edge holds nothing that would take it instead.
void Bot::read_story() {
    game_.click({STAGE_RECT.right() - 2, STAGE_RECT.centre().y});
    game_.wait(READING_TIME);
}

}  // namespace pendrake
