#pragma once

#include "platform_api/social_login.h"
#include "sandbox/sheet.h"

namespace pendrake {

class Config;
class Phrases;
struct LoadingParams;

/// A social network on which the player is always the same test account, with the first few test users for friends.
class SandboxLogin : public SocialLogin {
public:
    static constexpr const char* PLAYER_ID = "1000";

    /// The test users are the configuration's, and the session says who is asking for friends.
    SandboxLogin(const UiKit& ui, Stage& stage, const Config& config, const LoadingParams& session);

    bool supports_facebook() const override { return true; }
    void init_facebook(const std::string& /*app_id*/) override {}

    bool authenticated() const override { return authenticated_; }
    void authenticate(const std::string& permissions) override;
    void logout() override;

    void request_profile(ReplyCallback callback) override;
    void request_friends(ReplyCallback callback) override;
    void show_request_dialog(const std::string& message, const std::string& title) override;

    std::string session_proof() const override;
    std::string picture_url(const std::string& user_id) const override;

private:
    void set_authenticated(bool authenticated);
    void reply_later(ReplyCallback callback, Json reply);

    Phrases& phrases_;
    const Config& config_;
    const LoadingParams& session_;
    bool authenticated_ = false;
    Sheet sheet_;
    Scope scope_;
};

}  // namespace pendrake
