#include "drive/monkey.h"

#include "bot/bot.h"
#include "engine/display/lookout.h"
#include "engine/display/stage.h"
#include "engine/render/view.h"
#include "level/game_play.h"
#include "shell/game.h"
#include "windows/game_windows.h"

namespace pendrake {
namespace {

/// No animation of the game keeps the player waiting for as long as this.
constexpr Duration PATIENCE = 90s;
/// In inputs. Chance finds the way out of any screen long before, unless it has as many buttons as the editor.
constexpr int LONGEST_STAY = 1000;

void collect_listeners(const Clip& clip, std::vector<const Node*>& found) {
    for (const NodePtr& child : clip.children()) {
        if (!child->visible() || !child->mouse_enabled()) continue;
        if (child->has_listener(CLICK) || child->has_listener(POINTER_DOWN)) found.push_back(child.get());
        if (const auto* holder = dynamic_cast<const Clip*>(child.get())) collect_listeners(*holder, found);
    }
}

std::string family_of(const Node& node) { return node.name().substr(0, node.name().find_first_of("0123456789")); }

bool lies_within(const Node* node, const Node& outer) {
    return node && (node == &outer || lies_within(node->parent(), outer));
}

/// A stand-in's sheet is the platform's own dialog, in front of the game and of its pause sign: what it is clicked
/// for is the platform's answer, which may well come while the game is away.
bool platform_asks(const Stage& stage) {
    return std::ranges::any_of(stage.root().children(), [](const NodePtr& child) {
        return child->visible() && child->name() == "SandboxSheet";
    });
}

void require(bool holds, const std::string& rule) {
    if (!holds) throw Monkey::BrokenRule(rule);
}

}  // namespace

void Monkey::act() {
    static constexpr std::pair<int, void (Monkey::*)()> PER_THOUSAND[] = {
        {340, &Monkey::click_something}, {360, &Monkey::make_a_move},         {110, &Monkey::drag_something},
        {90, &Monkey::fumble},           {40, &Monkey::use_a_booster},        {25, &Monkey::press_a_key},
        {10, &Monkey::come_and_go},      {20, &Monkey::let_the_board_settle}, {5, &Monkey::call_the_bot},
    };
    int draw = random_.below(1000);
    const auto* chosen =
        std::ranges::find_if(PER_THOUSAND, [&](const auto& entry) { return (draw -= entry.first) < 0; });
    const auto stocks_before = stocks();
    count_input();
    (this->*chosen->second)();
    check_rules();
    game_.wait(pause());
    check_rules();
    for (const auto& [id, stock] : stocks()) {
        if (stock < stocks_before.at(id)) ++tally_[std::string(BONUS_IDS[id])];
    }
}

void Monkey::count_input() {
    const std::string now = screen();
    ++tally_[now];
    inputs_on_screen_ = std::exchange(last_screen_, now) == now ? inputs_on_screen_ + 1 : 0;
    require(inputs_on_screen_ < LONGEST_STAY || now == "editor",
            "there is a way out of every screen, but not of " + now);
}

Duration Monkey::pause() {
    // Now and then long enough for a life to regrow or an offer to fall due.
    if (random_.chance(0.0002)) return from_seconds(random_.between(60, 1900));
    if (random_.chance(0.2)) return {};
    return from_seconds(random_.between(0, random_.chance(0.15) ? 3 : 0.5));
}

void Monkey::click_something() { game_.click(target()); }

void Monkey::drag_something() {
    const Point from = target();
    const Point nudge{random_.between(-90, 90), random_.between(-90, 90)};
    game_.drag(from, random_.chance(0.5) ? from + nudge : anywhere());
}

void Monkey::make_a_move() {
    const std::vector<Swap> swaps = level() ? level()->playing_field().valid_swaps() : std::vector<Swap>();
    if (!swaps.empty()) return Bot(game_, random_).swap(random_.pick(swaps));
    screen() == SCENE_IDS[SceneId::MAP] && random_.chance(0.3) ? enter_a_level() : click_something();
}

/// The next one, or any that is passed. Chance alone would leave the map scrolled far from both.
void Monkey::enter_a_level() {
    const int passed = game_.game_data().user_data.levels_passed();
    Bot(game_, random_).enter_level(random_.chance(0.5) ? passed : random_.below(passed + 1));
}

void Monkey::use_a_booster() {
    if (!level()) return click_something();
    const BonusId booster = random_.pick(BOOSTERS);
    const std::vector<Pos> cells = level()->playing_field().state().where(
        [&](const CellState& cell) { return booster != BonusId::broom || cell.blocked(); });
    if (cells.empty()) return click_something();
    game_.drag(level()->boosters_panel().get_booster_info(booster).pt, cell_point(*level(), random_.pick(cells)));
}

/// Chance alone would seldom see a level or a room to its end, and what comes after.
void Monkey::call_the_bot() {
    if (!game_.main.game()) return;
    Bot(game_, random_).play(from_seconds(random_.between(5, 120)));
}

/// Half a gesture, which whatever comes next interrupts.
void Monkey::fumble() {
    const Point point = random_.chance(0.5) ? target() : anywhere();
    if (random_.chance(0.3)) return game_.stage.pointer_move(point);
    game_.stage.pointer_is_down() ? game_.stage.pointer_up(point) : game_.stage.pointer_down(point);
}

void Monkey::press_a_key() {
    static constexpr Key KEYS[] = {Key::escape, Key::tab, Key::backspace, Key::enter, Key{'1'}, Key{'2'}, Key{'Q'}};
    game_.stage.key_down(random_.pick(KEYS));
    game_.stage.type(std::to_string(random_.below(40)));
}

/// The game stands still while the player is away, and what they click on the way back must reach nothing under the
/// sign. Only some front ends pause.
void Monkey::come_and_go() {
    game_.system.send(APPLICATION_DEACTIVATED);
    game_.wait(pause());
    const bool paused = game_.scheduler.held() && !platform_asks(game_.stage);
    const auto stocks_before = stocks();
    const std::string before = screen();
    const auto unchanged = [&] { return !paused || (screen() == before && stocks() == stocks_before); };
    for (int clicks = random_.below(3); clicks > 0; --clicks) game_.click(anywhere());
    require(unchanged(), "a click on the pause sign reaches nothing under it");
    game_.system.send(APPLICATION_ACTIVATED);
    if (random_.chance(0.5)) game_.click(anywhere());
    require(unchanged(), "the pause sign lingers, and takes the click that ends it");
}

void Monkey::let_the_board_settle() {
    if (game_.stage.pointer_is_down()) game_.stage.pointer_up(game_.stage.pointer());
    const auto at_rest = [this] { return !level() || level()->playing_field().check_no_activity(); };
    require(game_.wait_until(at_rest, PATIENCE), "the board always comes to rest");
}

std::optional<Point> Monkey::find_target() {
    std::vector<const Node*> listeners;
    collect_listeners(game_.stage.root(), listeners);
    random_.shuffle(listeners);
    // Half of the time a family, such as the items of the square, counts as one, so that the lone way out is found too.
    if (random_.chance(0.5)) {
        std::map<std::string, double> ranks;
        for (const Node* node : listeners) ranks[family_of(*node)] = random_.between(0, 1);
        std::ranges::stable_sort(listeners, {}, [&](const Node* node) { return ranks.at(family_of(*node)); });
    }
    for (const Node* node : listeners) {
        const Rect seen = node->stage_bounds() & STAGE_RECT;
        if (seen.empty()) continue;
        const Point somewhere{random_.between(seen.x, seen.right()), random_.between(seen.y, seen.bottom())};
        if (lies_within(game_.stage.node_at(somewhere), *node)) return somewhere;
        if (const Point middle = aim_at(*node); lies_within(game_.stage.node_at(middle), *node)) return middle;
    }
    return std::nullopt;
}

/// While nothing takes input it clicks blindly half of the time, as an impatient player does.
Point Monkey::target() {
    for (Duration waited{}; waited < PATIENCE; waited += 250ms) {
        if (const auto point = find_target()) return *point;
        if (waited == 0ms && random_.chance(0.5)) return anywhere();
        game_.wait(250ms);
    }
    throw BrokenRule("every screen takes input, or leads to one that does");
}

Point Monkey::anywhere() {
    return {random_.between(SCENERY_RECT.x, SCENERY_RECT.right()), random_.between(0, SCENERY_RECT.bottom())};
}

const GamePlay* Monkey::level() const {
    const Game* game = game_.main.game();
    return game && game->game_play().level_active() ? &game->game_play() : nullptr;
}

std::string Monkey::screen() const {
    const Game* game = game_.main.game();
    if (!game || !game->scene()) return "start-up";
    if (const GameWindow* window = game->windows().game_window()) return window->window_id();
    const bool editing = game->scene() == SceneId::GAMEPLAY && !level() &&
                         !game->game_play().clip().clip("admin_holder").children().empty();
    return editing ? "editor" : std::string(SCENE_IDS[*game->scene()]);
}

std::map<BonusId, int> Monkey::stocks() const {
    std::map<BonusId, int> counts;
    for (const BonusId id : BOOSTERS) counts[id] = game_.game_data().user_data.bonuses(id);
    return counts;
}

void Monkey::check_rules() const {
    if (const auto broken = level() ? level()->playing_field().broken_invariant() : std::nullopt)
        require(false, *broken);

    // From the record as it is stored, since its accessors would hide a negative number.
    const JsonView record = game_.game_data().user_data.json();
    const JsonView lives = record["hearts_info"];
    require(record["money"].number() >= 0, "coins are never negative");
    require(lives["hearts"].number() >= 0 && lives["hearts"].number() + lives["delta"].number() >= 0,
            "lives are never negative");
    for (const BonusId id : BOOSTERS)
        require(record["bonuses"][BONUS_IDS[id]].number() >= 0, "boosters are never negative");
}

}  // namespace pendrake
