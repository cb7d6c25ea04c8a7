/*
 * Defines the scenes that the bench measures, each as a way in and an input for every frame. Input
 * depends on the frame number, or on the board's state and the game's own random source, so a
 * scene needs no state here between frames. The board scenes rely on prepare_player: it marks the
 * levels before LEVELS_PASSED as passed, and enter_board puts its own level in at that index.
 */
#include "scenes.h"

#include <fmt/core.h>

#include "bot/bot.h"
#include "engine/display/lookout.h"
#include "engine/json.h"
#include "level/game_play.h"
#include "shell/game.h"

namespace pendrake {
namespace {

constexpr int LEVELS_PASSED = 125;
constexpr int ROOM_LEVEL = 22;

// Does nothing when no such node is in view, so callers may click a button that has yet to appear
// or has gone.
void click(HeadlessGame& game, const std::string& name) {
    if (const Node* node = find_in_view(game.stage.root(), name)) game.click(aim_at(*node));
}

/// A full board that cannot be won or lost while it is measured; with `spacing`, strewn with special gems.
void enter_board(HeadlessGame& game, int rows, int columns, int spacing) {
    const CodeMatrix empty(rows, std::vector<std::string>(columns, "-"));
    Field field{CodeMatrix(rows, std::vector<std::string>(columns, "0")), empty, empty, empty, empty, empty, empty};
    // Counts cells row by row. With a spacing of 7 on 17 columns, i = 21 is row 1, column 4, and
    // gets Q4; after Q16 the codes start again at Q1. The check on spacing comes first, as zero
    // would never advance.
    for (int i = 0; spacing > 0 && i < rows * columns; i += spacing) {
        field.items[i / columns][i % columns] = fmt::format("Q{}", 1 + i / spacing % 16);
    }
    game.game_data().levels.at(LEVELS_PASSED) =
        std::make_shared<Level>(Level{.type = "match3",
                                      .moves = 500,
                                      .possible_normal = {1, 2, 3, 4, 5},
                                      .possible_bonus = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16},
                                      .target_normal = {{1, 9000}},
                                      .fields = {field}});
    // Must come before the scene is shown, or a tutorial for this level could hold up the board.
    game.game_data().user_data.set_tutorial_shown(LEVELS_PASSED);
    game.game().show_scene({.scene_id = SceneId::GAMEPLAY, .level_id = LEVELS_PASSED});
    game.wait(8s);
    game.click({560, 300});
    game.wait(2s);
}

// Skips frames on which the board is still busy, so the pace of the swaps follows the cascades.
void move_when_ready(HeadlessGame& game, int) {
    const PlayingField& board = game.game().game_play().playing_field();
    if (!board.takes_moves()) return;
    const std::vector<Swap> swaps = board.valid_swaps();
    if (!swaps.empty()) Bot(game, game.random).swap(game.random.pick(swaps));
}

void raise_a_storm(HeadlessGame& game, int frame) {
    // Frame 0 clicks button_dracula, frame 180 button_candies, frame 360 button_dracula again.
    if (frame % 180 == 0) click(game, frame % 360 == 0 ? "button_dracula" : "button_candies");
    move_when_ready(game, frame);
}

/// Stroke after stroke down the screen, so that the map never rests and new strips keep coming.
void drag_the_map(HeadlessGame& game, int frame) {
    constexpr int STROKE = 40;
    // Turns round after 8 strokes, which is every 320 frames.
    const double direction = frame / (8 * STROKE) % 2 == 0 ? 1 : -1;
    // The offset runs from -20 to 19 steps of 12, so a downward stroke goes from y = 144 to y =
    // 612.
    const Point point{60, 384 + direction * 12 * (frame % STROKE - STROKE / 2.0)};
    if (frame % STROKE == 0) return game.stage.pointer_down(point);
    frame % STROKE == STROKE - 1 ? game.stage.pointer_up(point) : game.stage.pointer_move(point);
}

void enter_room(HeadlessGame& game) {
    game.game().show_scene({.scene_id = SceneId::HIDDEN, .level_id = ROOM_LEVEL});
    // The number of tutorial pages isn't fixed here: it clicks once a second until none is up.
    for (game.wait(2s); game.game().tutorial_is_up(); game.wait(1s)) game.click({512, 300});
}

void search_the_room(HeadlessGame& game, int frame) {
    if (frame == 0) click(game, "button_hint");
    // Frame 30 clicks item_1, frame 150 item_2, and so on. An item that isn't in view is passed
    // over.
    if (frame % 120 == 30) click(game, fmt::format("item_{}", 1 + frame / 120));
    if (frame % 120 == 90) game.click({512, 15});
}

/// The dialog with the most motion, opened afresh every four seconds.
void open_dialogs(HeadlessGame& game, int frame) {
    if (frame % 240 != 0) return;
    click(game, "button_close");
    game.game().show_window({.window_id = "level_complete", .level_id = 1, .stars = 3, .score = 12480});
}

constexpr BenchScene SCENES[] = {
    {"map", [](HeadlessGame&) {}, drag_the_map},
    {"board", [](HeadlessGame& game) { enter_board(game, 9, 9, 0); }, move_when_ready},
    {"storm", [](HeadlessGame& game) { enter_board(game, 11, 17, 7); }, raise_a_storm},
    {"hidden", enter_room, search_the_room},
    {"dialog", [](HeadlessGame&) {}, open_dialogs},
};

}  // namespace

// The array has static storage, so the span stays valid for the whole run.
std::span<const BenchScene> bench_scenes() { return SCENES; }

void prepare_player(Config& config) {
    Json results = Json::array();
    // The ids run from 0 to 124, which leaves 125 as the first level not yet passed.
    for (int id = 0; id < LEVELS_PASSED; ++id) results.push_back({{"level_id", id}, {"stars", 3}, {"score", 1000}});
    config.set("init_user_data.levels_passed", results);
    config.set("init_user_data.bonuses", {{"candies", 99}, {"dracula", 99}});
}

}  // namespace pendrake
