#pragma once

#include <functional>

#include "engine/json_fwd.h"
#include "shell/services/platform_events.h"

namespace pendrake {

struct InviteParams {
    std::string call_id = "friends_invite";
    std::optional<std::string> message;
    /// The friends, when the player has picked them already.
    std::optional<std::vector<std::string>> users;
    std::optional<std::string> user_id;
};

struct NotificationParams {
    /// "send_unlock", "gift_money" or "send_gift".
    std::string call_id;
    std::string message;
    std::optional<std::vector<std::string>> users;
    /// For "send_unlock", which has this one friend as its `users`.
    std::optional<std::string> user_id;
    std::optional<int> level_id;
};

struct ShareParams {
    std::string call_id = "wall_post";
    /// An Open Graph record as JSON text.
    std::string object;
    std::string image_url;
    std::string action;
    std::string title;
    std::string description;
    std::string description2;
    int level_id = 0;
};

/// The game's one way to its platform. A front end replaces the operations that its platform has; the others do
/// nothing, and never call back. Results come as the events of platform_events.h.
class PlatformApi : public Emitter {
public:
    using UsersCallback = std::function<void(const std::vector<UserInfo>&)>;
    using IdsCallback = std::function<void(const std::vector<std::string>&)>;

    /// The session, which `skip_login` and the logins of the front ends fill.
    explicit PlatformApi(LoadingParams& session) : session_(session) {}

    /// Called once, when the listeners are in place.
    virtual void init() {}
    bool get_api_ready() const { return api_ready_; }
    virtual bool is_mobile() const { return false; }
    virtual bool is_social() const { return false; }

    /// The language to speak until the player's record has told theirs.
    virtual std::string start_lang() const { return "en"; }
    /// The network's own box picks the friends to invite or to send coins to, in place of the game's picker, and its
    /// answer names the friends that it invited.
    virtual bool picks_friends() const { return false; }
    /// The network speaks the player's language and keeps the game's page, so the settings offer neither.
    virtual bool sets_language() const { return false; }
    /// The host page gives the game its whole width.
    virtual bool spans_page() const { return false; }
    /// A purchase's answer carries a proof, which the game server checks before it credits what it holds.
    virtual bool proves_purchases() const { return false; }

    virtual void login() {}
    /// Plays as a guest: LOGIN_COMPLETE comes at once.
    void skip_login();
    virtual void logout() {}

    /// The player's own profile.
    virtual void get_user(UsersCallback) {}
    /// The friends who play.
    virtual void get_friends(UsersCallback) {}
    virtual void get_users(const std::vector<std::string>& /*user_ids*/, UsersCallback) {}
    virtual void get_invitable_friends(UsersCallback callback) { callback({}); }
    virtual void get_friends_online(IdsCallback) {}

    /// The label of the currency icon's frame.
    virtual std::string get_currency() const { return "dollar"; }
    virtual void purchase_item(const ShopItem&) {}
    virtual void show_offer() {}

    virtual void ads_show(AdId) {}
    virtual void ads_hide() {}
    virtual bool admob_show() { return false; }

    virtual void show_invite(const InviteParams&) {}
    virtual void send_notification(const NotificationParams&) {}
    virtual void share_achievement(const ShareParams&) {}
    virtual void wall_post(const Json&) {}
    virtual void send_gift(const Json&) {}
    virtual void ask_user(const Json&) {}
    virtual void read_request(const std::string& /*request_id*/) {}
    virtual void js_call(const Json& /*page_call*/) {}

    virtual void save_data() {}
    virtual void load_friends_data() {}
    virtual void exit_application() {}

    bool ready = false;
    bool friends_loaded = false;

protected:
    /// Sends API_READY.
    void become_ready();

    LoadingParams& session_;
    bool api_ready_ = false;
};

}  // namespace pendrake
