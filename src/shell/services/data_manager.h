#pragma once

#include <initializer_list>
#include <memory>

#include "engine/scope.h"
#include "shell/services/save_queue.h"
#include "shell/services/saving_events.h"
#include "shell/services/stored_document.h"
#include "shell/services/user_data.h"
#include "utils/utils.h"

namespace pendrake {

struct GameData;

/// Coins spent on a booster, or on extra moves or time.
struct BonusStat {
    BonusId bonus_id = BonusId::hammer;
    int level_id = 0;
    int money = 0;
    int amount = 1;
};

/// Keeps the player's record: a guest's in the local store, a logged-in player's on the game server, and what the
/// server has not taken yet on the device as well. It sends the events above.
class DataManager : public Emitter {
public:
    using ReplyCallback = std::function<void(JsonView reply)>;

    explicit DataManager(GameData& game_data);
    /// The program ends, so the store is flushed. That happens as well whenever the program leaves the front.
    ~DataManager() override;

    /// Calls back at once for a guest. Gives nothing when the game server cannot be reached or sends no record.
    void load_user_data(std::function<void(std::optional<UserData>)> callback);
    /// Writes the whole record to the device before it returns, for a guest and on a mobile device. A logged-in
    /// player's keys are also kept on the device until the game server has taken them: they are sent one save at a
    /// time, again and again while it cannot be reached, and at the next start if need be.
    void save_user_data(std::initializer_list<UserKey> keys) { save_user_data(std::vector<UserKey>(keys)); }
    void save_user_data(const std::vector<UserKey>& keys);
    /// A save that only tells the game server that something happened: "preroll_ads" or "reward_ads".
    void save_notice(std::string_view notice);
    void local_save();
    /// Writes the local store, if what it should hold has changed.
    void flush();
    /// The program ends. After one last try to write the local store, says in one line what it could not keep;
    /// nothing when it keeps it all. Saves that only the game server lacks are kept there, and sent at the next start.
    std::optional<std::string> unkept() { return document_.unkept(); }
    /// The device cannot be written just now: SAVE_FAILED has been sent, and SAVED_AGAIN not yet.
    bool writes_fail() const { return document_.failing(); }
    /// Logged in, the game server has taken nothing for a while: SAVES_HELD has been sent, and SAVED_AGAIN not yet.
    bool saves_held() const { return saves_.held(); }
    /// From now on the record may change, but nothing of it is saved or stored: what it holds now is what stays stored.
    /// `release_record` gives it back as it was. The editor's play-test runs so.
    void hold_record();
    void release_record();

    /// Fills `users_info` and the lists of friends. Calls back at once for a guest.
    void load_users_info(std::function<void()> callback);
    /// A guest sends nothing.
    void update_stat(const BonusStat& stat);

    /// Posts an action such as `{{"received_money", true}, {"user_id", id}}`. A request that fails never calls back.
    /// The callback may outlive its caller, so pass it through `Scope::guard`.
    void server_request(const Json& action, ReplyCallback callback = {});
    /// Posts the session's identity and these fields to another of the game server's scripts.
    void post(std::string_view script, const FormFields& fields, ReplyCallback callback,
              std::function<void()> on_failure = {});

    UnixTime convert_server_to_local_time(UnixTime time) const;
    static Json cloneObject(const Json& value);

private:
    UserData new_user_data() const;
    std::optional<UserData> take_init_reply(JsonView reply);
    std::string identity() const;
    void post_save(const Json& subset);
    /// What the store should hold now.
    Json store_contents() const;
    void send_action(const std::string& data, ReplyCallback callback, std::function<void()> on_failure);
    /// How far the server's clock is ahead of the device's.
    std::chrono::seconds time_delta() const;
    void take_friends(const std::vector<UserInfo>& friends);
    void load_invitable_friends(std::function<void()> callback);
    void load_gift_friends();

    GameData& game_data_;
    UnixTime program_start_;
    std::optional<UnixTime> local_init_timestamp_;

    /// What the store held at start, until it is handed out.
    UserData stored_;
    std::optional<SetAside> set_aside_;
    /// The live record is the store's entry.
    bool record_in_store_ = false;
    /// The front end is a mobile device's, as the last save found; the front end ends before this.
    bool mobile_ = false;
    /// The record as it was when it was held.
    std::unique_ptr<Json> held_;

    Utils http_;
    StoredDocument document_;
    SaveQueue saves_;
    Scope scope_;
};

}  // namespace pendrake
