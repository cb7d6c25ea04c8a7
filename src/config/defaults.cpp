/*
 * Builds the record that a `Config` starts from, before a setting, an environment variable or a
 * game server's `platform_data` changes it. Nearly all of it is one JSON text, parsed anew at each
 * call; the test users are made by code from a table and added under `users_info`. On the server,
 * a new player's record begins as a copy of `init_user_data`, so a change to that part alters what
 * newcomers own but not the records already stored.
 */
#include "config/defaults.h"

#include <fmt/core.h>

#include "engine/json.h"

namespace pendrake {
namespace {

// A new player's life clock starts with the program, so DataManager adds the `timestamp` of `hearts_info`.
constexpr std::string_view DEFAULTS = R"({
    "game_name": "Pendrake",
    "langs": ["en", "ru", "fr", "de"],
    "waiting": {
        "en": "Please, wait...",
        "ru": "Пожалуйста, подождите...",
        "fr": "S'il vous plaît, attendez...",
        "es": "Espera, por favor",
        "pt": "Espere por favor!",
        "de": "Bitte, warten Sie mal..."
    },
    "invite_message": "Come and play Gourdlight with me!",
    "clear_cookies": false,
    "standalone": {"active": false},
    "mobile": true,
    "display_history": true,

    "facebook_app_id": "",
    "android_license_key": "",
    "sign_suffix": "",
    "admob": {"available": false, "banner_key": "", "interstitial_key": ""},
    "urls": {
        "php_url": "",
        "audio": "embedded_content/audio/",
        "gameplay_bgs": "embedded_content/bgs/",
        "hiddens": "embedded_content/hiddens/",
        "locations": "embedded_content/locations/",
        "wall_post": "embedded_content/wall_post/",
        "xml": "embedded_content/xml/",
        "tutorial": "game_tutorial/",
        "gameplay": "game_play/",
        "buildmap": "game_buildmap/",
        "hidden": "game_hidden/"
    },

    "dim": {"W": 1024, "H": 768, "item_width": 70, "item_height": 70},
    "hint_delay": 6000,
    "marked_gems_frequency": {"1": 5, "2": 7},
    "money_gems": {"frequency": 60, "timeout": 5, "start_level": 1},
    "score": {"normal": [10, 15, 20, 25, 30], "move": 140, "stars_coef": [40, 80, 110]},
    "stars_info": {"coef": [1, 0.3], "percentage": [30, 50, 80]},
    "volume_fade_time": 1000,
    "scene_fade_time": 1,
    "total_music": 4,
    "bgs": [30, 60, 90, 120, 150, 180, 210, 260],
    "hint_levels": 20,
    "hidden_recharge_time": 20,

    "hearts_data": {"available": true, "max": 5, "wait_time": 30},
    "shop": [
        {"item_id": "pendrake_money_1", "type": "money", "amount": 750, "price": 1.49},
        {"item_id": "pendrake_money_2", "type": "money", "amount": 3000, "price": 4.99},
        {"item_id": "pendrake_money_3", "type": "money", "amount": 6500, "price": 9.99},
        {"item_id": "pendrake_money_4", "type": "money", "amount": 15000, "price": 19.99},
        {"item_id": "pendrake_money_5", "type": "money", "amount": 45000, "price": 49.99},
        {"item_id": "pendrake_unlimit", "type": "unlimit", "amount": 24, "price": 2.99},
        {"item_id": "pendrake_spin", "type": "spin", "amount": 24, "price": 0.99},
        {"item_id": "pendrake_time_limited_offer", "type": "time_limited_offer", "amount": 3000, "price": 2.99}
    ],
    "sale": {
        "normal": {"money_1": 20, "money_2": 20, "money_3": 20, "money_4": 20, "money_5": 20},
        "first_payment": {"money_1": 50, "money_2": 50, "money_3": 50, "money_4": 50, "money_5": 50}
    },
    "heart_items": [
        {"type": "hearts", "amount": 1, "price": 250, "currency": "money"},
        {"type": "hearts", "amount": 5, "price": 750, "currency": "money"},
        {"type": "unlimit", "currency": "cash"}
    ],
    "bonuses": {
        "hammer": {"price": 50, "level_id": 15, "level_display": 15},
        "broom": {"price": 75, "level_id": 22, "level_display": 15},
        "reshuffle": {"price": 75, "level_id": 30, "level_display": 15},
        "color": {"price": 200, "level_id": 40, "level_display": 40},
        "candies": {"price": 250, "level_id": 50, "level_display": 40},
        "dracula": {"price": 150, "level_id": 61, "level_display": 40},
        "extra_time_moves": {"price": 100, "time": 20, "moves": 20},
        "unlock": {"price": 500}
    },
    "money_invite": 15,
    "money_gift": 10,
    "fortune_wheel": {
        "free_timeout": 24,
        "win_average_normal": 20,
        "win_average_paid": 35,
        "sector_items": [10, 999, 15, 30, 75, 15, 25, 50, 20, 100, 10, 20]
    },
    "unexpected_present": {"2": {"id": "coins", "amount": 99}, "100": {"id": "unlimit", "amount": 24}},
    "time_limited_offer": {"available": true, "time_average": 10, "time_variance": 0, "timeout": 2, "start_level": 0},

    "show_map_levels": [
        0, 5, 12, 17, 23, 30, 35, 40, 45, 50, 54, 58, 62, 70, 75, 79, 83, 90, 95, 101, 108, 114, 119, 125, 130,
        136, 141, 147, 152, 156, 160, 165, 170, 175, 180, 185, 190, 195, 200, 205, 210, 215, 220, 225, 230, 235,
        240, 245, 250
    ],
    "locked_levels": {
        "20": 50, "35": 90, "50": 135, "63": 170, "80": 216, "94": 254, "108": 291,
        "123": 332, "145": 391, "164": 442, "182": 491, "197": 531, "220": 594
    },
    "build_map_levels": [
        4, 8, 12, 16, 20, 24, 28, 32, 36, 40, 44, 48, 52, 56, 60, 64, 68, 72, 76, 80, 84, 88, 92, 96, 100, 104,
        108, 112, 116, 120, 124, 128, 132, 136, 140, 144, 148, 152, 156
    ],
    "wall_post": {},

    "bots": {
        "bot1": {"first_name": "Inkpot", "pic_big": "../global_library/users/bot1.png"},
        "bot2": {"first_name": "Hootley", "pic_big": "../global_library/users/bot2.png"},
        "bot3": {"first_name": "Puff", "pic_big": "../global_library/users/bot3.png"}
    },
    "invitable_friends": ["1", "2", "3"],
    "gift_friends": ["7", "8", "9"],

    "init_user_data": {
        "sound": 1,
        "music": 1,
        "full_screen": true,
        "lang": "en",
        "money": 400,
        "score": 0,
        "hints_shown": {},
        "stars_info": {"unknown": {}},
        "hearts_info": {"hearts": 5, "delta": 0},
        "bonuses": {"hammer": 3, "broom": 3, "reshuffle": 3, "color": 3, "candies": 3, "dracula": 3},
        "asked_unlock": {},
        "received_unlock": {},
        "unlock_levels": {},
        "invited_friends": {},
        "mailbox": [],
        "tutorials_shown": {"empty": true},
        "presents_shown": {"empty": true},
        "levels_passed": []
    }
})";

// A row gives the two names, and a third value only to turn the big picture off: Pip Tallow has
// one by default, Toby Conker has none. The place of a row decides both the user's id and the
// portrait, so a row put in the middle renumbers everybody after it, while one added at the end
// disturbs nobody.
struct TestUser {
    const char* first_name;
    const char* last_name;
    // When this is false the user's entry has no `pic_big` at all, rather than a null or an empty
    // text, so readers of the entry must allow for its absence. It stands last so that a row can
    // leave it out.
    bool has_big_picture = true;
};

// They take the four portraits in turn: a girl, a baker, a granny and a boy.
constexpr TestUser TEST_USERS[] = {
    {"Hazel", "Wick"},        {"Barnaby", "Crumb"},       {"Mabel", "Thimble"},     {"Pip", "Tallow"},
    {"Juniper", "Moss"},      {"Otto", "Ryeloaf"},        {"Agatha", "Plum"},       {"Finn", "Bramble"},
    {"Poppy", "Cinder"},      {"Gustav", "Treacle"},      {"Winifred", "Sage"},     {"Toby", "Conker", false},
    {"Ivy", "Lantern"},       {"Hugo", "Scone", false},   {"Edith", "Cobweb"},      {"Milo", "Acorn"},
    {"Willow", "Fenn"},       {"Ambrose", "Bunn"},        {"Olive", "Yarn", false}, {"Jasper", "Quill"},
    {"Tansy", "Dusk", false}, {"Rufus", "Gingersnap"},    {"Dorothea", "Kettle"},   {"Felix", "Haywain"},
    {"Clover", "Ember"},      {"Basil", "Toffee", false}, {"Marigold", "Pye"},      {"Ned", "Turnip", false},
};

// Turns the table into a record of users, keyed by ids that count up from "1". The ids in
// `invitable_friends` and `gift_friends`, 1 to 3 and 7 to 9, all have an entry here; with fewer
// than nine rows some of them would have none.
Json test_users() {
    // This starts as null and becomes an object when the first text key is used. A number as the
    // key would make it an array instead, which is why the ids are turned into text.
    Json users;
    int count = 0;
    for (const TestUser& user : TEST_USERS) {
        // Here `count` is still the number of users before this one, so the portraits run from 1
        // to 4 and begin again. For Juniper, the fifth user, it is 4, and 4 % 4 + 1 gives portrait
        // 1, the same as Hazel's. Were it raised earlier, each user would get the next portrait
        // and the table's order would no longer fit.
        const std::string portrait = fmt::format("../global_library/users/user{}", count % 4 + 1);
        // Raised before it is made into text, so Hazel becomes "1" and Ned, the last of the 28,
        // becomes "28".
        Json& entry = users[std::to_string(++count)];
        entry["first_name"] = user.first_name;
        entry["last_name"] = user.last_name;
        entry["pic_small"] = portrait + "_small.jpg";
        if (user.has_big_picture) entry["pic_big"] = portrait + "_big.jpg";
    }
    return users;
}

}  // namespace

// Each call gives the caller a record of its own, which `Config` then moves into place, so
// changing one configuration leaves the defaults of the next untouched.
Json default_configuration() {
    // The compiler sees only a string, so a mistake in the text, such as a trailing comma, passes
    // the build and shows up here: `parse` throws, and the constructor of `Config` fails with it.
    Json record = Json::parse(DEFAULTS);
    // This assignment would replace a `users_info` written in the text, so test users are changed
    // in the table and not there.
    record["users_info"] = test_users();
    return record;
}

}  // namespace pendrake
