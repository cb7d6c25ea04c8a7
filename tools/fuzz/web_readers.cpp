/*
 * Plays whole games against scripted social networks, so that mutated JSON reaches the code that
 * reads friends, gifts and invitations. Each reader joins seed documents and a mutator to a
 * function that plays one input. That function parses the input, rebuilds its server part so that
 * only chosen keys survive, hands the one script to both the network and the outside services, and
 * runs social_tour in the resulting game. Web inputs differ in the start parameters they are
 * played with; the mobile ones get their address from the configuration.
 */
#include "fuzz/web_readers.h"

#include <fmt/core.h>

#include "engine/json.h"
#include "fuzz/outside.h"
#include "fuzz/trial.h"
#include "shell/game.h"
#include "shell/services/game_data.h"
#include "shell/services/platform_api.h"

namespace pendrake {
namespace {

const StartParams OK{{"logged_user_id", "7"},          {"application_key", "app"},   {"session_key", "session"},
                     {"session_secret_key", "secret"}, {"api_server", "http://ok/"}, {"apiconnection", "game"},
                     {"php_url", "http://game/"}};
// The id r1 is the one that the read_request reply in facebook_scripts carries; no seed holds a
// reply with r2. The player is 7 here too, which is the id that the profile lists of the web seeds
// use for the player.
const StartParams FACEBOOK{{"facebook", "7"}, {"php_url", "http://game/"}, {"request_ids", "r1,r2"}};
const StartParams VK{{"viewer_id", "7"}, {"api_id", "5"}, {"auth_key", "key"}, {"php_url", "http://game/"}};

/// Of the record, only what the friends' dialogs read comes from the script: the rest of what a server may say has its
/// own reader, which allows it to put the player in debt.
constexpr const char* FRIENDS_KEYS[] = {"asked_unlock",     "received_unlock", "received_money",
                                        "accepted_invites", "gift_friends",    "invited_friends"};
// These end up under platform_data in the init reply, not in the player's record.
constexpr const char* PLATFORM_KEYS[] = {"users_info", "invitable_friends", "gift_friends", "bots"};
// The init action is left out because server_of builds that reply itself; were it listed, the
// input's version would still be overwritten there.
constexpr const char* HARMLESS_ACTIONS[] = {
    "gift_friends", "save", "get_rating", "get_level_rating", "invitations_sent", "request_accepted", "unlock_asked"};

// Copies only the listed keys, and skips those that are absent instead of storing null. That
// matters to server_of, whose merge patch would take a null as an order to delete the key from the
// full record.
Json pick(JsonView given, std::span<const char* const> keys) {
    Json picked = Json::object();
    for (const char* key : keys) {
        if (given[key].exists()) picked[key] = given[key].json();
    }
    return picked;
}

/// The game server of a player who has passed a few levels, with the friends' part of the script.
Json server_of(JsonView script) {
    Json record = full_record(16);
    // A merge patch goes into objects but replaces arrays whole. With the common script,
    // asked_unlock gains or changes the entry for 11 and keeps its others, while gift_friends
    // becomes just 11 and 12. Keys that the mailbox lacks keep what full_record gave them.
    record.merge_patch(pick(script["mailbox"], FRIENDS_KEYS));
    Json server = pick(script["server"], HARMLESS_ACTIONS);
    // Set after the pick, so that start-up gets a successful reply whatever the input says. The
    // input reaches it only through the filtered mailbox and platform parts.
    server["init"] = {
        {"success", true}, {"user_data", record}, {"platform_data", pick(script["platform"], PLATFORM_KEYS)}};
    return server;
}

// Throws Malformed for text that is not JSON or whose top level is not an object, before any game
// is built. The right side of the server assignment is evaluated first, so server_of still sees
// the input's own server part before the filtered one replaces it. The result is const and shared,
// as the network and the services are both made from it.
Script read_script(const std::string& input) {
    std::optional<Json> script = parse_json(input);
    if (!script || !script->is_object()) throw Malformed();
    (*script)["server"] = server_of(*script);
    return std::make_shared<const Json>(std::move(*script));
}

/// Opens what shows the friends, and has the front end call the page for each kind of thing sent to them.
void social_tour(HeadlessGame& game) {
    GameData& game_data = game.game_data();
    // A copy, so that the later calls send the list as it was at the start, even if the prodding
    // changes the roster meanwhile.
    const std::vector<std::string> friends = game_data.roster.friends_ids;
    // As the map asks to share a level that is worth it.
    const int shared_level = game_data.config->wall_post.empty() ? 0 : *game_data.config->wall_post.begin();
    const WindowParams dialogs[] = {
        {.window_id = "select_friends", .type = PickerType::gift_money},
        {.window_id = "select_friends", .type = PickerType::invite},
        {.window_id = "mailbox", .tab = MailboxEntry::Kind::receive},
        {.window_id = "mailbox", .tab = MailboxEntry::Kind::send},
        {.window_id = "share_friends",
         .map_params = std::make_shared<ShowParams>(ShowParams{.scene_id = SceneId::MAP, .level_id = shared_level}),
         .level_id = shared_level},
        {.window_id = "friends_invited", .users = friends},
    };
    // Broken rules count as faults here, unlike in prod's default, because the key lists above
    // keep the script from putting the player in debt.
    for (const WindowParams& dialog : dialogs) {
        game.game().show_window(dialog);
        game.wait(300ms);
        prod(game, 6, true);
    }
    PlatformApi& api = *game_data.platformApi;
    // Needs a shop with at least one item, as front() of an empty container is undefined.
    api.purchase_item(game_data.config->shop.front());
    api.show_invite({.message = "Come and play", .users = friends});
    // The call_id is also the key under which the ok and facebook seeds keep the page's reply, so
    // renaming one without the other would leave the seed's reply unused.
    api.send_notification({.call_id = "send_gift", .message = "A present", .users = friends});
    // Level 20 lies beyond the 16 levels that server_of's record has passed, and friend 11 is the
    // one who asks for that same level in the common mailbox.
    api.send_notification({.call_id = "send_unlock", .message = "Help", .user_id = "11", .level_id = 20});
    api.wall_post({{"photo_url", "http://game/picture.png"}, {"user_id", "7"}, {"comment", "Look"}});
    game.wait(1s);
    prod(game, 15, true);
}

// Runs one input as a web edition; the start parameters decide which social network the game
// believes it is in.
void try_web(const std::string& input, const StartParams& params) {
    const Script script = read_script(input);
    // Declared before the trial, which keeps only a plain pointer to it: locals are destroyed in
    // reverse order, so the network outlives the trial.
    ScriptedNetwork network(script);
    Trial trial;
    // The editions in web pages show the mailbox.
    trial.config.set("mobile", false);
    trial.front_end = FrontEndKind::web;
    trial.params = params;
    trial.services = scripted_services(script);
    trial.network = &network;
    trial.play(social_tour);
}

// Keeps the trial's default android front end and empty start parameters. The address that the web
// editions get as the php_url parameter is therefore set in the configuration instead.
void try_mobile(const std::string& input) {
    const Script script = read_script(input);
    ScriptedNetwork network(script);
    Trial trial;
    trial.config.set("standalone.active", true);
    trial.config.set("urls.php_url", "http://game/");
    trial.services = scripted_services(script);
    trial.network = &network;
    trial.play(social_tour);
}

// The profile builders put the id into the first name and the addresses, so 11 becomes Ann11 with
// 11_small.png, and a mix-up between friends shows in the data. Each builder keeps its own
// network's field names and nesting, which must match what that network's reader looks up.
Json ok_profile(const std::string& id) {
    return {{"uid", id},
            {"first_name", "Ann" + id},
            {"last_name", "Lee"},
            {"gender", "female"},
            {"age", 30},
            {"pic_1", "http://ok/" + id + "_small.png"},
            {"pic_3", "http://ok/" + id + "_big.png"},
            {"url_profile", "http://ok/" + id}};
}

// The picture's address sits two objects deep, under picture and then data, where the other
// builders have flat picture fields.
Json facebook_profile(const std::string& id) {
    return {{"id", id},
            {"first_name", "Bo" + id},
            {"last_name", "Dunn"},
            {"gender", "male"},
            {"link", "http://fb/" + id},
            {"locale", "en_GB"},
            {"picture", {{"data", {{"url", "http://fb/" + id + ".png"}}}}}};
}

Json vk_profile(const std::string& id) {
    return {{"uid", id},
            {"first_name", "Ida" + id},
            {"last_name", "Ros"},
            {"sex", 1},
            {"photo_rec", "http://vk/" + id + "a.png"},
            {"photo_medium_rec", "http://vk/" + id + "b.png"}};
}

// The names appear both as one top-level name and split up under properties.
Json device_profile(const std::string& id) {
    return {{"id", id},
            {"name", "Cy" + id},
            {"properties",
             {{"first_name", "Cy" + id}, {"last_name", "Moor"}, {"link", "http://fb/" + id}, {"gender", ""}}}};
}

// Starts from an explicit array, so no ids give an empty list and not null, and a single id still
// gives a list of one.
Json list_of(Json (*profile)(const std::string&), std::initializer_list<const char*> ids) {
    Json list = Json::array();
    for (const char* id : ids) list.push_back(profile(id));
    return list;
}

/// What every script shares: the friends' part of the server, and a picture that is no picture.
Json common_script() {
    // The ids are meant to meet across the parts: 11 and 12 are friends who play in the web seeds,
    // and 13 and 14 are people to invite. Friend 21 is known only from the platform part. The
    // server and platform keys must stay within HARMLESS_ACTIONS and PLATFORM_KEYS, or server_of
    // drops them.
    return R"({
        "server": {"gift_friends": {"success": true, "gift_friends": ["11", "12"]}, "save": {"success": true},
                   "get_level_rating": {"success": true, "rating": [{"user_id": "11", "score": 500}]}},
        "mailbox": {"asked_unlock": {"11": 20}, "received_unlock": {"20": {"12": true}}, "received_money": {"11": true},
                    "accepted_invites": {"13": true}, "gift_friends": ["11", "12"], "invited_friends": {"14": true}},
        "platform": {"users_info": {"21": {"first_name": "Eve", "last_name": "Hart", "pic_small": "http://game/21.png"}},
                     "invitable_friends": ["21"]},
        "files": {"11.png": "not a picture"}})"_json;
}

std::vector<std::string> ok_scripts() {
    Json script = common_script();
    // Replies are keyed by the REST method's name. Friends 13 and 14 are in friends.get but not in
    // friends.getAppUsers, which makes them friends without the game; they are also the ones whom
    // the friends_invite reply names.
    script["rest"] = {{"users.getInfo", list_of(ok_profile, {"7", "11", "12"})},
                      {"friends.getAppUsers", {{"uids", {"11", "12"}}}},
                      {"friends.get", {"11", "12", "13", "14"}},
                      {"users.getCallsLeft", Json::object()}};
    // The send_unlock entry is a list of two replies, first cancelled and then accepted, so that
    // the seed holds both outcomes.
    script["page"] = R"({
        "purchase": {"method": "showPayment", "result": "ok", "data": ""},
        "friends_invite": {"method": "showInvite", "result": "ok", "data": "13,14"},
        "send_gift": {"method": "showNotification", "result": "ok", "data": "11,12"},
        "send_unlock": [{"method": "showNotification", "result": "cancel", "data": ""},
                        {"method": "showNotification", "result": "ok", "data": "11"}],
        "wall_post": {"method": "postMediatopic", "result": "ok"}})"_json;
    // Id 15 occurs nowhere else in this seed, so this message names somebody for whom no profile
    // is given.
    script["pushed"] = R"([{"method": "showInvite", "result": "ok", "data": "15"}])"_json;
    return {json_text(script)};
}

std::vector<std::string> facebook_scripts() {
    Json script = common_script();
    Json& page = script["page"];
    page["login"] = {{"call_id", "login"}, {"user_id", "7"}, {"user_data", facebook_profile("7")}};
    page["friends"] = {{"call_id", "friends"}, {"response", {{"data", list_of(facebook_profile, {"11", "12"})}}}};
    page["invitable_friends"] = {{"call_id", "invitable_friends"},
                                 {"response", {{"data", list_of(facebook_profile, {"13", "14"})}}}};
    // The update adds these keys beside login, friends and invitable_friends, which stay because
    // the literal does not name them. It replaces whole values and does not merge them. Under
    // share_achievement the call_id is wall_post, so there the key and the call_id differ.
    page.update(R"({
        "purchase": {"call_id": "purchase", "item_id": "pendrake_money_1",
                     "response": {"status": "completed", "payment_id": "p1", "signed_request": "s"}},
        "friends_invite": {"call_id": "friends_invite", "response": {"request": "q1", "to": ["13"]}},
        "send_gift": {"call_id": "send_gift", "response": {"request": "q2", "to": ["11", "12"]}},
        "send_unlock": {"call_id": "send_unlock", "response": {"request": "q3", "to": ["11"]}},
        "read_request": {"call_id": "read_request", "user_id": "11", "request_object_id": "q9", "request_id": "r1"},
        "share_achievement": {"call_id": "wall_post"}})"_json);
    script["pushed"] = R"([{"call_id": "ask_unlock", "response": {"to": ["11"]}, "level_id": 20},
        {"call_id": "app_request", "response": {"request": "q4", "to": ["12"]}},
        {"call_id": "reward_user"}, {"call_id": "hide_video_ad"}])"_json;
    return {json_text(script)};
}

std::vector<std::string> vk_scripts() {
    Json script = common_script();
    // The brace nesting decides the JSON shape: the triple braces of photos.saveWallPhoto give a
    // list holding one object, while the double ones of wall.post give a plain object. The friend
    // lists hold ids as numbers, whereas vk_profile writes them as strings, so both forms occur.
    script["rest"] = {{"friends.getAppUsers", {{"response", {11, 12}}}},
                      {"getProfiles", {{"response", list_of(vk_profile, {"7", "11", "12"})}}},
                      {"friends.getOnline", {{"response", {11}}}},
                      {"photos.getWallUploadServer", {{"response", {{"upload_url", "http://vk/upload"}}}}},
                      {"photos.saveWallPhoto", {{"response", {{{"id", "photo1"}}}}}},
                      {"wall.post", {{"response", {{"post_id", 1}}}}}};
    script["events"] = {"onConnectionInit"};
    script["boxes"] = {{"showOrderBox", {"onOrderSuccess", "onOrderFail"}}, {"showInviteBox", {"onOrderCancel"}}};
    // Added beside the common 11.png. It answers the upload that lies between asking for an upload
    // address and saving the photo.
    script["files"]["upload_image.php"] = {{"server", 1}, {"photo", "x"}, {"hash", "h"}};
    return {json_text(script)};
}

std::vector<std::string> mobile_scripts() {
    Json script = common_script();
    script["login"] = {{"facebook", true}, {"answer", "logged_in"}};
    // The player's own profile also comes as a list, here with one entry.
    script["profile"] = list_of(device_profile, {"1000"});
    script["friends"] = {{"data", {{"data", list_of(device_profile, {"11", "12", "13"})}}}};
    return {json_text(script)};
}

/// Both networks whose friends carry every field, with many friends for the picker's pages.
std::vector<std::string> friends_scripts() {
    std::vector<std::string> scripts;
    // Takes only the first document of each network, so a second seed added to either would not be
    // widened here.
    for (auto documents : {ok_scripts(), facebook_scripts()}) {
        Json script = Json::parse(documents.front());
        // A reference into the script, so the loop extends the document itself. The twenty ids
        // from 30 to 49 bring users_info, invitable_friends and received_money from one entry each
        // to 21. Friend 30, for instance, is called Friend 30, can be invited and has sent money.
        Json& users = script["platform"]["users_info"];
        for (int id = 30; id < 50; ++id) {
            users[std::to_string(id)] = {{"first_name", "Friend"},
                                         {"last_name", std::to_string(id)},
                                         {"pic_big", fmt::format("http://game/{}.png", id)}};
            script["platform"]["invitable_friends"] += std::to_string(id);
            script["mailbox"]["received_money"][std::to_string(id)] = true;
        }
        scripts.push_back(json_text(script));
    }
    return scripts;
}

/// One front end or the other, so that the same input serves both.
void try_friends(const std::string& input) { try_web(input, input.size() % 2 == 0 ? OK : FACEBOOK); }

// The lambdas capture nothing, which lets them stand in a constexpr table as plain functions. The
// friends reader chooses its network by the parity of the input's length, so either of its seeds
// may be played as either network, but the same bytes get the same one each time.
constexpr Reader WEB_READERS[] = {
    {"ok", ok_scripts, mutate_json, [](const std::string& input) { try_web(input, OK); }},
    {"facebook", facebook_scripts, mutate_json, [](const std::string& input) { try_web(input, FACEBOOK); }},
    {"vk", vk_scripts, mutate_json, [](const std::string& input) { try_web(input, VK); }},
    {"mobile", mobile_scripts, mutate_json, try_mobile},
    {"friends", friends_scripts, mutate_json, try_friends},
};

}  // namespace

// The span refers to a static table, so it stays valid for the whole run of the program.
std::span<const Reader> web_readers() { return WEB_READERS; }

}  // namespace pendrake
