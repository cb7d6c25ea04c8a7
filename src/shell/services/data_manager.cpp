#include "shell/services/data_manager.h"

#include "engine/json.h"
#include "engine/log.h"
#include "engine/store.h"
#include "engine/strings.h"
#include "engine/system.h"
#include "shell/services/game_data.h"
#include "shell/services/game_utils.h"
#include "shell/services/platform_api.h"
#include "utils/md5.h"

namespace pendrake {

DataManager::DataManager(GameData& game_data)
    : game_data_(game_data),
      program_start_(std::chrono::round<std::chrono::seconds>(game_data.system.device_time())),
      http_(game_data),
      scope_(game_data.scheduler) {
    open_store();
    // A device may end a program that is not in front without a word.
    scope_.listen(game_data.system, APPLICATION_DEACTIVATED, [this] { flush(); });
}

DataManager::~DataManager() { flush(); }

void DataManager::open_store() {
    const std::optional<std::string> text = game_data_.store.read();
    if (!text) return;
    const Json document = parse_json(*text).value_or(nullptr);
    const JsonView info = JsonView(document)["info"];
    if (info.is_record()) {
        stored_ = UserData(info.json());
        written_ = *text;
    } else if (document != Json::object()) {
        game_data_.store.set_aside();
    }
}

void DataManager::load_user_data(std::function<void(std::optional<UserData>)> callback) {
    if (game_data_.loading_params.is_guest()) {
        if (!stored_.loaded() || game_data_.config->clear_cookies) return callback(new_user_data());
        record_in_store_ = true;
        return callback(std::exchange(stored_, {}));
    }

    const auto finish = [this, callback](JsonView reply) {
        game_data_.utils->hide_loading();
        callback(take_init_reply(reply));
    };
    game_data_.utils->show_loading();
    send_action(json_text({{"init", true}}), finish, [finish] { finish({}); });
}

UserData DataManager::new_user_data() const {
    UserData record(game_data_.config["init_user_data"].json());
    as_record(record.json()["hearts_info"]).emplace("timestamp", program_start_.time_since_epoch().count());
    return record;
}

std::optional<UserData> DataManager::take_init_reply(JsonView reply) {
    local_init_timestamp_ = std::chrono::round<std::chrono::seconds>(game_data_.system.device_time());
    const JsonView platform_data = reply["platform_data"];
    game_data_.config.merge(platform_data);
    if (platform_data["users_info"].exists()) game_data_.users_info = game_data_.config->users_info;
    game_data_.invitable_friends = game_data_.config->invitable_friends;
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

void DataManager::save_user_data(std::initializer_list<UserKey> keys, bool force) {
    if (held_) return;
    if (game_data_.loading_params.is_guest()) return local_save(force);
    Json subset;
    for (const UserKey key : keys) {
        const JsonView value = game_data_.user_data.get(USER_KEYS[key]);
        if (value.exists()) subset[USER_KEYS[key]] = value.json();
    }
    post_save(std::move(subset), force);
}

void DataManager::save_notice(std::string_view notice) {
    if (held_) return;
    if (game_data_.loading_params.is_guest()) return local_save(false);
    post_save({{std::string(notice), true}}, false);
}

void DataManager::post_save(Json subset, bool force) {
    subset["save"] = true;
    saves_.push_back(json_text(subset));
    if (saves_.size() == 1) send_next_save();
    if (game_data_.platformApi->is_mobile()) local_save(force);
}

void DataManager::send_next_save() {
    const auto go_on = [this] {
        saves_.pop_front();
        if (!saves_.empty()) send_next_save();
    };
    send_action(
        saves_.front(), [go_on](JsonView) { go_on(); }, go_on);
}

void DataManager::local_save(bool force) {
    record_in_store_ = record_in_store_ || game_data_.user_data.loaded();
    if (force) flush();
}

void DataManager::flush() {
    if (!record_in_store_ || !game_data_.user_data.loaded()) return;
    std::string document = json_text({{"info", held_ ? *held_ : game_data_.user_data.json()}});
    if (document == written_) return;
    if (game_data_.store.write(document)) written_ = std::move(document);
}

void DataManager::hold_record() {
    if (!held_) held_ = std::make_unique<Json>(game_data_.user_data.json());
}

void DataManager::release_record() {
    if (held_) game_data_.user_data.json() = std::move(*std::exchange(held_, nullptr));
}

void DataManager::load_users_info(std::function<void()> callback) {
    if (game_data_.loading_params.is_guest()) return callback();
    game_data_.friends_ids_str.clear();
    game_data_.platformApi->get_user([this, callback](const std::vector<UserInfo>& own) {
        if (!own.empty() && !own.back().user_id.empty()) game_data_.users_info[own.back().user_id] = own.back();
        game_data_.platformApi->get_friends([this, callback](const std::vector<UserInfo>& friends) {
            take_friends(friends);
            load_invitable_friends(callback);
            load_gift_friends();
        });
    });
}

void DataManager::take_friends(const std::vector<UserInfo>& friends) {
    game_data_.friends_ids.clear();
    for (const UserInfo& user : friends) {
        if (user.user_id.empty()) continue;
        game_data_.users_info[user.user_id] = user;
        game_data_.friends_ids.push_back(user.user_id);
    }
    game_data_.friends_ids_str = join(game_data_.friends_ids, ",");
}

void DataManager::load_invitable_friends(std::function<void()> callback) {
    game_data_.invitable_friends.clear();
    game_data_.platformApi->get_invitable_friends([this, callback](const std::vector<UserInfo>& friends) {
        for (const UserInfo& user : friends) {
            const bool is_new = !user.user_id.empty() && game_data_.users_info.emplace(user.user_id, user).second;
            if (is_new) game_data_.invitable_friends.push_back(user.user_id);
        }
        callback();
    });
}

void DataManager::load_gift_friends() {
    server_request({{"gift_friends", true}, {"user_ids", game_data_.friends_ids_str}}, [this](JsonView reply) {
        if (reply["success"].flag()) game_data_.user_data.set_gift_friends(reply["gift_friends"].texts());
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
    if (!server_time.exists() || !local_init_timestamp_) return 0s;
    return UnixTime(std::chrono::seconds(server_time.large())) - *local_init_timestamp_;
}

UnixTime DataManager::convert_server_to_local_time(UnixTime time) const {
    return time > UnixTime() ? time - time_delta() : time;
}

Json DataManager::cloneObject(const Json& value) { return value; }

}  // namespace pendrake
