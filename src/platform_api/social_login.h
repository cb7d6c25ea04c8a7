#pragma once

#include <functional>
#include <string>

#include "engine/event.h"
#include "engine/json_view.h"

namespace pendrake {

/// The device's social-login service, as far as Facebook goes. It answers later, never inside a call.
class SocialLogin : public Emitter {
public:
    /// A profile holds `id`, `name` and `properties`. The reply to a request that has failed does not exist.
    using ReplyCallback = std::function<void(JsonView reply)>;

    static constexpr EventType<> LOGGED_IN{"SOCIAL_LOGGED_IN"};
    static constexpr EventType<> LOGGED_OUT{"SOCIAL_LOGGED_OUT"};
    static constexpr EventType<> LOGIN_CANCELED{"SOCIAL_LOGIN_CANCELED"};
    static constexpr EventType<> LOGIN_REFUSED{"SOCIAL_LOGIN_REFUSED"};
    static constexpr EventType<> REQUEST_RESPONSE{"SOCIAL_REQUEST_RESPONSE"};
    static constexpr EventType<> REQUEST_FAILED{"SOCIAL_REQUEST_FAILED"};
    static constexpr EventType<> DIALOG_FINISHED{"SOCIAL_DIALOG_FINISHED"};
    static constexpr EventType<> DIALOG_CANCELED{"SOCIAL_DIALOG_CANCELED"};
    static constexpr EventType<> DIALOG_FAILED{"SOCIAL_DIALOG_FAILED"};

    virtual bool supports_facebook() const = 0;
    virtual void init_facebook(const std::string& app_id) = 0;

    virtual bool authenticated() const = 0;
    /// LOGGED_IN, LOGIN_CANCELED or LOGIN_REFUSED follows.
    virtual void authenticate(const std::string& permissions) = 0;
    virtual void logout() = 0;

    /// The reply is a list of profiles, the player's first.
    virtual void request_profile(ReplyCallback callback) = 0;
    /// The reply's `data` is the Graph reply, whose `data` is the list of profiles.
    virtual void request_friends(ReplyCallback callback) = 0;
    virtual void show_request_dialog(const std::string& message, const std::string& title) = 0;

    /// The network's signed word of who the player is, for the game server: a `signed_request` of Facebook's. Empty
    /// where the service gives none, and the server then believes nobody.
    virtual std::string session_proof() const { return {}; }

    virtual std::string picture_url(const std::string& user_id) const {
        return "https://graph.facebook.com/" + user_id + "/picture?type=square";
    }
};

}  // namespace pendrake
