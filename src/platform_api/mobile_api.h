#pragma once

#include "engine/json_view.h"
#include "engine/machine.h"
#include "engine/scope.h"
#include "platform_api/outside_services.h"
#include "shell/services/platform_api.h"

namespace pendrake {

class Config;
class Loading;
struct Roster;

/// The base of the front ends that run as an application on a device: Facebook login and friends through the device's
/// service, interstitial ads, focus and the Back key.
class MobileApi : public PlatformApi {
public:
    /// The roster takes the player's own profile at login, and `loading` shows the wait for it.
    MobileApi(const Machine& machine, LoadingParams& session, const Config& config, Loading& loading, Roster& roster,
              DeviceServices services);
    ~MobileApi() override;

    bool is_mobile() const override { return true; }
    /// Once the player has logged in through Facebook, the game server checks purchases as it does for its page.
    bool proves_purchases() const override;

    void login() override;
    void logout() override;
    /// The player's own profile was stored at login.
    void get_user(UsersCallback callback) override { callback({}); }
    void get_friends(UsersCallback callback) override;
    void show_invite(const InviteParams& params) override;

    void purchase_item(const ShopItem& item) override;
    virtual void consume_item(const std::string& /*item_id*/) {}

    void ads_show(AdId ad_id) override;
    bool admob_show() override;

protected:
    void update_admob();
    /// Reports it when the application comes to the front, or leaves it.
    void set_aspect_ratio();
    void add_back_key_listener();

    const Config& config_;
    DeviceServices services_;

private:
    /// Returns whether there is a service to log in with.
    bool set_up_social_login();
    void listen_to_social_login();
    void stop_waiting();
    void fail_login();
    void request_own_profile();
    void complete_login(const UserInfo& user);
    UserInfo read_profile(JsonView profile) const;

    Stage& stage_;
    System& system_;
    Loading& loading_;
    Roster& roster_;
    std::unique_ptr<SocialLogin> social_login_;
    std::unique_ptr<AdService> admob_;
    Handle waiting_timeout_;
    Scope scope_;
};

}  // namespace pendrake
