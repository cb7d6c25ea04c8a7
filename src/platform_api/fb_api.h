#pragma once

#include "platform_api/page_api.h"

namespace pendrake {

class Config;
struct Roster;

/// The front end inside a page of Facebook. It makes no request of its own: the page does everything.
class FbApi : public PageApi {
public:
    FbApi(LoadingParams& session, const UserData& record, System& system, const Config& config, Roster& roster,
          std::unique_ptr<HostPage> page);

    void init() override { send(API_INIT); }
    void login() override;

    /// The player's own profile has come with the login.
    void get_user(UsersCallback callback) override { callback({}); }
    void get_friends(UsersCallback callback) override;
    void get_invitable_friends(UsersCallback callback) override;

    std::string get_currency() const override { return "dollar"; }
    void purchase_item(const ShopItem& item) override;
    bool proves_purchases() const override { return true; }
    void ads_show(AdId ad_id) override;

    void show_invite(const InviteParams& params) override;
    void send_notification(const NotificationParams& params) override;
    void share_achievement(const ShareParams& params) override;
    void wall_post(const Json& record) override;
    void ask_user(const Json& record) override { js_call(record); }
    void read_request(const std::string& request_id) override;

private:
    void flash_call(JsonView page_reply) override;
    void take_login(JsonView page_reply);
    void take_purchase(JsonView page_reply);
    void take_request_reply(const std::string& call_id, JsonView page_reply);
    void take_read_request(JsonView page_reply);

    const Config& config_;
    /// Where the player's own profile goes.
    Roster& roster_;
    bool logged_in_ = false;
    UsersCallback friends_received_func_;
    UsersCallback invitable_friends_func_;
};

}  // namespace pendrake
