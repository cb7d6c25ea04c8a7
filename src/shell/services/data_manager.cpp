/*
 * Loads the player's record and saves its changes, by one of two routes. A guest's record lives in
 * the local document; a logged-in player's comes from the game server, and changed keys are
 * queued, written locally and then sent. The local document is put together on demand by
 * store_contents() from the live record, the queue and whatever else the document held. The same
 * signed request path also carries statistics and gift queries, and the platform's friend lists
 * are loaded into the roster.
 */
#include "shell/services/data_manager.h"

#include "engine/json.h"
#include "engine/log.h"
#include "engine/strings.h"
#include "engine/system.h"
#include "shell/services/game_data.h"
#include "shell/services/loading.h"
#include "shell/services/platform_api.h"
#include "utils/md5.h"

namespace pendrake {

// The document and the save queue call back into this object: the first asks for its contents, the
// second has its keys sent. A batch counts as taken on any reply that parses as JSON, and as
// failed otherwise.
DataManager::DataManager(GameData& game_data)
    : game_data_(game_data),
      program_start_(std::chrono::round<std::chrono::seconds>(game_data.system.device_time())),
      http_(game_data),
      document_(game_data.store, game_data.scheduler, [this] { return store_contents(); }),
      saves_(
          game_data.scheduler,
          [this](const Json& keys, std::function<void()> taken, std::function<void()> failed) {
              Json action = keys;
              action["save"] = true;
              send_action(
                  json_text(action), [taken](JsonView) { taken(); }, std::move(failed));
          },
          [this] { flush(); }),
      scope_(game_data.scheduler) {
    relay(document_, SAVE_FAILED, SAVED_AGAIN);
    relay(saves_, SAVES_HELD, SAVED_AGAIN);
    StoredDocument::Opened opened = document_.open(game_data.config["init_user_data"], game_data.config->hearts_data,
                                                   game_data.config->langs, program_start_);
    stored_ = std::move(opened.record.record);
    set_aside_ = std::move(opened.set_aside);
    // A device may end a program that is not in front without a word.
    scope_.listen(game_data.system, APPLICATION_DEACTIVATED, [this] { flush(); });
}

// Runs while the members are still alive, as store_contents() needs the queue and the held copy.
DataManager::~DataManager() { flush(); }

void DataManager::load_user_data(std::function<void(std::optional<UserData>)> callback) {
    const auto tell = [this] {
        // The exchange empties the notice, so it is sent once at most.
        if (set_aside_) send(RECORD_SET_ASIDE, *std::exchange(set_aside_, std::nullopt));
    };
    if (game_data_.loading_params.is_guest()) {
        const bool anew = !stored_.loaded() || game_data_.config->clear_cookies;
        // Set before the flush below, or store_contents() would leave the guest's record out.
        record_in_store_ = true;
        document_.forget_record();
        callback(anew ? new_user_data() : std::exchange(stored_, {}));
        // The new record, or the mended one, is on the device from the start.
        flush();
        return tell();
    }

    const auto finish = [this, callback, tell](JsonView reply) {
        game_data_.loading->hide_loading();
        std::optional<UserData> record = take_init_reply(reply);
        const bool started = record.has_value();
        // Keys that an earlier run could not send are handed over with the server's record before
        // the game receives it, because the callback takes the record away.
        if (record) saves_.take_kept(JsonView(document_.rest())["unsent_saves"][identity()], *record);
        callback(std::move(record));
        if (!started) return;
        tell();
        saves_.send_due();
    };
    game_data_.loading->show_loading();
    // A failed request goes through the same path with an empty reply, which yields no record: the
    // callback gets nullopt, and nothing is announced or sent.
    send_action(json_text({{"init", true}}), finish, [finish] { finish({}); });
}

UserData DataManager::new_user_data() const {
    UserData record(game_data_.config["init_user_data"].json());
    as_record(record.json()["hearts_info"]).emplace("timestamp", program_start_.time_since_epoch().count());
    return record;
}

std::optional<UserData> DataManager::take_init_reply(JsonView reply) {
    // This reading and the merge below must precede the conversion of the hearts' time, since
    // time_delta() uses this reading and the configuration's server_init_timestamp.
    local_init_timestamp_ = std::chrono::round<std::chrono::seconds>(game_data_.system.device_time());
    const JsonView platform_data = reply["platform_data"];
    game_data_.config.merge(platform_data);
    if (platform_data["users_info"].exists()) game_data_.roster.users_info = game_data_.config->users_info;
    game_data_.roster.invitable_friends = game_data_.config->invitable_friends;
    if (!reply["user_data"].is_record()) return std::nullopt;

    UserData record(reply["user_data"].json());
    if (record.get("hearts_info")["timestamp"].exists()) {
        HeartsInfo hearts = record.hearts_info();
        hearts.timestamp = convert_server_to_local_time(hearts.timestamp);
        record.set_hearts_info(hearts);
    }
    record.set_full_screen(false);
    return record;
}

// Files unsent saves by network and user, so that accounts sharing a device do not receive each
// other's.
std::string DataManager::identity() const {
    const LoadingParams& session = game_data_.loading_params;
    return fmt::format("{}/{}", NET_IDS[session.net_id], session.user_id);
}

// Every save reaches the device before the player sees what it counts: a record of a few hundred bytes is cheap
// to write, and a win or a purchase that a crash takes away is not.
void DataManager::save_user_data(const std::vector<UserKey>& keys) {
    // While a copy is held, changes to the live record are neither stored nor sent.
    if (held_) return;
    if (game_data_.loading_params.is_guest()) return local_save();
    Json subset = Json::object();
    for (const UserKey key : keys) {
        // The record must be changed before the call, as values are read here. A key that the
        // record lacks is left out of the request.
        const JsonView value = game_data_.user_data.get(USER_KEYS[key]);
        if (value.exists()) subset[USER_KEYS[key]] = value.json();
    }
    post_save(subset);
}

void DataManager::save_notice(std::string_view notice) {
    if (held_) return;
    if (game_data_.loading_params.is_guest()) return local_save();
    post_save({{std::string(notice), true}});
}

// Also off mobile devices the keys are kept locally until the game server has them, or the next start would lack
// them.
void DataManager::post_save(const Json& subset) {
    // The order matters: store_contents() reads both the queue and mobile_, so they are brought up
    // to date before the document is saved, and sending comes last.
    saves_.add(subset);
    mobile_ = game_data_.platformApi->is_mobile();
    document_.save();
    saves_.send_due();
}

void DataManager::local_save() {
    // Once true it stays true. Before a record is loaded, a guest's save therefore does not claim
    // there is one to store.
    record_in_store_ = record_in_store_ || game_data_.user_data.loaded();
    document_.save();
}

void DataManager::flush() { document_.flush(); }

Json DataManager::store_contents() const {
    Json document = document_.rest();
    // Logged in, only a mobile device keeps the whole record.
    const bool keeps_record = game_data_.loading_params.is_guest() ? record_in_store_ : mobile_;
    // During a hold the copy is written in place of the live record, so a crash in the meantime
    // loses only the temporary changes.
    if (keeps_record && game_data_.user_data.loaded()) document["info"] = held_ ? *held_ : game_data_.user_data.json();
    Json unsent = saves_.pending();
    // Indexing adds the entry if it is missing; the check at the end removes it again when no
    // account has anything unsent. Other accounts' entries are left alone.
    Json& kept = document["unsent_saves"];
    if (!unsent.empty()) {
        kept[identity()] = std::move(unsent);
    } else if (kept.is_object()) {
        kept.erase(identity());
    }
    if (kept.empty()) document.erase("unsent_saves");
    return document;
}

// A second hold keeps the first copy. Releasing puts that copy back, dropping the changes made
// since, and does nothing when none is held.
void DataManager::hold_record() {
    if (!held_) held_ = std::make_unique<Json>(game_data_.user_data.json());
}

void DataManager::release_record() {
    if (held_) game_data_.user_data.json() = std::move(*std::exchange(held_, nullptr));
}

void DataManager::load_users_info(std::function<void()> callback) {
    if (game_data_.loading_params.is_guest()) return callback();

    // The steps are chained because each needs the one before: invitable friends are checked
    // against the users already known, and the gift query lists the friends' ids. The callback
    // does not wait for the gift reply.
    game_data_.platformApi->get_user([this, callback](const std::vector<UserInfo>& own) {
        if (!own.empty() && !own.back().user_id.empty()) game_data_.roster.users_info[own.back().user_id] = own.back();
        game_data_.platformApi->get_friends([this, callback](const std::vector<UserInfo>& friends) {
            take_friends(friends);
            load_invitable_friends(callback);
            load_gift_friends();
        });
    });
}

void DataManager::take_friends(const std::vector<UserInfo>& friends) {
    game_data_.roster.friends_ids.clear();
    for (const UserInfo& user : friends) {
        if (user.user_id.empty()) continue;
        game_data_.roster.users_info[user.user_id] = user;
        game_data_.roster.friends_ids.push_back(user.user_id);
    }
}

void DataManager::load_invitable_friends(std::function<void()> callback) {
    game_data_.roster.invitable_friends.clear();
    game_data_.platformApi->get_invitable_friends([this, callback](const std::vector<UserInfo>& friends) {
        for (const UserInfo& user : friends) {
            const bool is_new =
                !user.user_id.empty() && game_data_.roster.users_info.emplace(user.user_id, user).second;
            if (is_new) game_data_.roster.invitable_friends.push_back(user.user_id);
        }
        callback();
    });
}

void DataManager::load_gift_friends() {
    server_request({{"gift_friends", true}, {"user_ids", join(game_data_.roster.friends_ids, ",")}},
                   [this](JsonView reply) {
                       if (reply["success"].flag())
                           game_data_.user_data.set_gift_friends(reply["gift_friends"].texts());
                   });
}

void DataManager::update_stat(const BonusStat& stat) {
    if (game_data_.loading_params.is_guest()) return;
    server_request({{"stat", true},
                    {"bonus", true},
                    {"bonus_id", stat.bonus_id == BonusId::extra_time_moves ? "extra" : BONUS_IDS[stat.bonus_id]},
                    {"level_id", stat.level_id},
                    {"money", stat.money},
                    {"amount", stat.amount}});
}

void DataManager::server_request(const Json& action, ReplyCallback callback) {
    send_action(json_text(action), std::move(callback), {});
}

void DataManager::send_action(const std::string& data, ReplyCallback callback, std::function<void()> on_failure) {
    // The signature covers the exact text sent as data, so the action is turned into text once and
    // that string serves both.
    const FormFields fields{{"data", data},
                            {"time_delta", std::to_string(time_delta().count())},
                            {"sn", sign_request(data, game_data_.config->sign_suffix)}};
    post("server_request.php", fields, std::move(callback), std::move(on_failure));
}

void DataManager::post(std::string_view script, const FormFields& fields, ReplyCallback callback,
                       std::function<void()> on_failure) {
    const LoadingParams& session = game_data_.loading_params;
    LoadRequest request{.url = session.php_url + std::string(script),
                        .params = {{"net_id", std::string(NET_IDS[session.net_id])},
                                   {"user_id", session.user_id},
                                   {"session_key", session.session_key},
                                   {"auth_key", session.auth_sig},
                                   {"app_id", session.app_id}}};
    request.params.insert(request.params.end(), fields.begin(), fields.end());

    // A reply that is not JSON counts as a failure, so at most one of the two callbacks runs. This
    // lambda copies on_failure before the last line moves it.
    const auto on_text = [callback, on_failure](const std::string& text) {
        const std::optional<Json> reply = parse_json(text);
        if (!reply) log::warning("the game server's reply is not JSON");
        if (reply && callback) callback(*reply);
        if (!reply && on_failure) on_failure();
    };
    http_.server_request(request, on_text, std::move(on_failure));
}

std::chrono::seconds DataManager::time_delta() const {
    const JsonView server_time = game_data_.config["server_init_timestamp"];
    // Until both clocks have been read the difference is zero, and times pass through unchanged.
    if (!server_time.exists() || !local_init_timestamp_) return 0s;
    return UnixTime(std::chrono::seconds(server_time.large())) - *local_init_timestamp_;
}

UnixTime DataManager::convert_server_to_local_time(UnixTime time) const {
    // With the server at 1000 when the device reads 940, the difference is 60, and a server time
    // of 990 becomes 930. A time of zero is kept as zero.
    return time > UnixTime() ? time - time_delta() : time;
}

Json DataManager::cloneObject(const Json& value) { return value; }

}  // namespace pendrake
