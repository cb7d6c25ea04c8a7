/*
 * Turns one line of text into one action on a headless game and a JSON reply. execute() looks the
 * first word up in a table of member functions, which read their own arguments from what is left
 * and add any results to the reply. A handler reports failure by throwing std::runtime_error,
 * which execute() makes into the error reply. Pointer and key commands go straight to the stage,
 * while swap, play and monkey work through a Bot or a Monkey built for that one command, with the
 * driver's own random_.
 */
#include "drive/driver.h"

#include "bot/bot.h"
#include "drive/level_state.h"
#include "drive/monkey.h"
#include "drive/requests.h"
#include "engine/display/lookout.h"
#include "engine/display/text_field.h"
#include "engine/json.h"
#include "engine/render/view.h"
#include "shell/game.h"
#include "windows/game_windows.h"

namespace pendrake {
namespace {

/// After this a dialog stands still, and can be clicked.
constexpr Duration DIALOG_OPENING = 500ms;

Key key_named(const std::string& name) {
    const std::map<std::string, Key> named{
        {"BACKSPACE", Key::backspace}, {"TAB", Key::tab},       {"ENTER", Key::enter},
        {"RETURN", Key::enter},        {"ESCAPE", Key::escape}, {"ESC", Key::escape},
        {"BACK", Key::escape},         {"SPACE", Key::space},   {"END", Key::end},
        {"HOME", Key::home},           {"LEFT", Key::left},     {"UP", Key::up},
        {"RIGHT", Key::right},         {"DOWN", Key::down},     {"DELETE", Key::del}};
    const std::string upper = upper_case(name);
    if (named.contains(upper)) return named.at(upper);
    // Single letters and digits are looked up in upper case, so `key q` gives Key{'Q'}. The cast
    // is needed because std::isalnum is undefined for a negative char.
    if (upper.size() == 1 && std::isalnum(static_cast<unsigned char>(upper[0]))) return Key{upper[0]};
    throw std::runtime_error("there is no key \"" + name + "\"");
}

// Braces evaluate from left to right, so the first number typed is the first coordinate; a call
// with parentheses would leave the order open.
Pos read_cell(Arguments& arguments) { return {arguments.integer(), arguments.integer()}; }

// A node at full alpha still counts as transparent if an ancestor's alpha is zero, hence the climb
// towards the root.
bool transparent(const Node& node) { return node.alpha() <= 0 || (node.parent() && transparent(*node.parent())); }

}  // namespace

Json Driver::execute(std::string_view line) {
    using Command = void (Driver::*)(Arguments&, Json&);
    static const std::map<std::string, Command> commands{
        {"wait", &Driver::wait}, {"click", &Driver::click}, {"down", &Driver::down},     {"move", &Driver::move},
        {"up", &Driver::up},     {"key", &Driver::key},     {"type", &Driver::type},     {"where", &Driver::where},
        {"send", &Driver::send}, {"state", &Driver::state}, {"texts", &Driver::texts},   {"shot", &Driver::shot},
        {"swap", &Driver::swap}, {"play", &Driver::play},   {"monkey", &Driver::monkey}, {"leave", &Driver::leave},
        {"back", &Driver::back},
    };
    try {
        Arguments arguments(line);
        const std::string name = arguments.word();
        if (!commands.contains(name)) throw std::runtime_error("there is no command \"" + name + "\"");
        Json reply{{"ok", true}};
        (this->*commands.at(name))(arguments, reply);
        return reply;
    } catch (const std::runtime_error& error) {
        // The half-filled reply is dropped, so a failed command returns only its error. Exceptions
        // not derived from std::runtime_error pass on to the caller.
        return {{"ok", false}, {"error", error.what()}};
    }
}

// The argument is in milliseconds: `wait 250` waits 0.25 seconds.
void Driver::wait(Arguments& arguments, Json&) { game_.wait(from_seconds(arguments.number() / 1000)); }

void Driver::click(Arguments& arguments, Json&) {
    // Two numbers are a point on the stage, anything else the path of a node; the peek takes
    // nothing off the line.
    game_.click(arguments.next_is_number() ? arguments.point() : middle_of(arguments.word()));
}

void Driver::down(Arguments& arguments, Json&) { game_.stage.pointer_down(arguments.point()); }

void Driver::move(Arguments& arguments, Json&) { game_.stage.pointer_move(arguments.point()); }

void Driver::up(Arguments& arguments, Json&) { game_.stage.pointer_up(arguments.point()); }

void Driver::key(Arguments& arguments, Json&) { game_.stage.key_down(key_named(arguments.word())); }

void Driver::type(Arguments& arguments, Json&) { game_.stage.type(arguments.rest()); }

void Driver::leave(Arguments&, Json&) { game_.system.send(APPLICATION_DEACTIVATED); }

void Driver::back(Arguments&, Json&) { game_.system.send(APPLICATION_ACTIVATED); }

void Driver::where(Arguments& arguments, Json& reply) {
    // Unlike in click, numbers here name a cell of the board, and the reply is the point that
    // belongs to it.
    const Point point = arguments.next_is_number() ? cell_point(game_.game().game_play(), read_cell(arguments))
                                                   : middle_of(arguments.word());
    reply["x"] = point.x;
    reply["y"] = point.y;
}

/// The bot and the monkey would wait in vain for a clock that stands still.
void Driver::refuse_while_paused() const {
    if (game_.scheduler.held()) throw std::runtime_error("the game is paused until `back`");
}

Point Driver::middle_of(const std::string& path) const {
    const Node* node = find_in_view(game_.stage.root(), path);
    if (!node) throw std::runtime_error("\"" + path + "\" is not shown");
    return aim_at(*node);
}

void Driver::swap(Arguments& arguments, Json&) {
    Bot(game_, random_).swap({read_cell(arguments), read_cell(arguments)});
}

void Driver::play(Arguments& arguments, Json& reply) {
    refuse_while_paused();
    BotHabits habits;
    // The options are all read before the bot starts, so a bad word throws with the game
    // untouched. A later style or pace replaces an earlier one.
    while (!arguments.rest().empty()) {
        const std::string word = arguments.word();
        if (const auto style = PLAY_STYLES.find(word)) {
            habits.style = *style;
        } else if (word == "pace") {
            const double pace = arguments.number();
            if (pace <= 0) throw std::runtime_error("the pace is a time in milliseconds");
            habits.pace = from_seconds(pace / 1000);
        } else {
            throw std::runtime_error("play takes \"plain\", \"keen\", \"casual\" and \"pace MS\", not \"" + word +
                                     "\"");
        }
    }
    const Bot::Outcome outcome = Bot(game_, random_, habits).play();
    if (outcome == Bot::Outcome::stuck) throw std::runtime_error("the level is neither won nor lost");
    if (outcome == Bot::Outcome::interrupted)
        throw std::runtime_error("no level is running, or a dialog is in the way");
    reply["won"] = outcome == Bot::Outcome::won;
    // Only a won or lost level gets this far; the wait gives its dialog time to stand still for
    // the next command.
    game_.wait(DIALOG_OPENING);
}

void Driver::send(Arguments& arguments, Json&) {
    const std::string type = arguments.word();
    const std::optional<Json> params = parse_json(arguments.rest());
    if (!params) throw std::runtime_error("the params are not JSON");
    if (type == SHOW_SCENE.name) return game_.game().show_scene(read_show_params(*params));
    if (type == SHOW_WINDOW.name) return game_.game().show_window(read_window_params(*params));
    throw std::runtime_error("only SHOW_SCENE and SHOW_WINDOW can be sent");
}

void Driver::state(Arguments&, Json& reply) {
    // Without a game both pointers are null, and the fields that depend on them fall back to JSON
    // null, or to false for the tutorial.
    const Game* game = game_.main.game();
    const GameWindow* window = game ? game->windows().game_window() : nullptr;
    reply["scene"] = game && game->scene() ? Json(SCENE_IDS[*game->scene()]) : Json();
    reply["window"] = window ? Json(window->window_id()) : Json();
    reply["tutorial"] = game && game->tutorial_is_up();
    reply["user_data"] = game_.game_data().user_data.json();
    reply["sounds"] = game_.audio.take_played();
    reply["level"] = game ? level_state(game->game_play()) : Json();
}

void Driver::monkey(Arguments& arguments, Json& reply) {
    refuse_while_paused();
    Monkey monkey(game_, random_);
    // A count of zero or less makes no input and still returns the tally, which starts anew with
    // each command.
    for (int left = arguments.integer(); left > 0; --left) monkey.act();
    reply["tally"] = monkey.tally();
}

void Driver::texts(Arguments&, Json& reply) {
    Json& list = reply["texts"] = Json::array();
    for (const Node* node : nodes_in_view(game_.stage.root())) {
        const auto* field = dynamic_cast<const TextField*>(node);
        if (!field || field->text().empty() || transparent(*field)) continue;
        // The root of the determinant is the scale of lengths: at double size the determinant is
        // 4, so a size of 20 becomes 40. std::abs keeps mirrored text, whose determinant is
        // negative, from yielding NaN.
        const double size = field->fitted_size() * std::sqrt(std::abs(field->world_transform().determinant()));
        list.push_back({{"name", field->name()},
                        {"text", field->text()},
                        {"size", std::round(size * 100) / 100},
                        {"fits", field->fits()}});
    }
}

/// A width and a height after the file's name show the game as a window of that size would.
void Driver::shot(Arguments& arguments, Json&) {
    const std::string file = arguments.word();
    const Point size = arguments.next_is_number() ? arguments.point() : Point{STAGE_RECT.w, STAGE_RECT.h};
    // Checked before the casts and the View, so no picture of zero or enormous size is begun.
    // Fractions are then dropped: 640.5 gives 640.
    if (!Rect{1, 1, 8192, 8192}.contains(size)) throw std::runtime_error("a picture cannot have that size");
    const View view(static_cast<int>(size.x), static_cast<int>(size.y));
    write_png(view.photograph(game_.stage.root(), rasterizer_), file);
}

}  // namespace pendrake
