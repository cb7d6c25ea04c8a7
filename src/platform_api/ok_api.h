#pragma once

#include "platform_api/ok_connection.h"
#include "platform_api/page_api.h"
#include "utils/utils.h"

namespace pendrake {

class Phrases;
struct Roster;

/// The front end inside a page of OK. Profiles come from the network's REST interface, and dialogs from the page.
class OkApi : public PageApi {
public:
    /// By name, which is also the order in which they are sent.
    using RestParams = std::map<std::string, std::string>;
    using ReplyCallback = std::function<void(JsonView reply)>;

    struct RequestOptions {
        RestParams params;
        ReplyCallback on_complete;
        /// Gets the network's error record, or the text "IO_ERROR".
        ReplyCallback on_error;
    };

    /// The record keeps the item that is being bought; whom the roster knows is not invited again.
    OkApi(const Machine& machine, LoadingParams& session, UserData& record, const Roster& roster, Phrases& phrases,
          std::unique_ptr<HostPage> page, std::unique_ptr<OkConnection> connection);

    void init() override;
    void login() override { send(LOGIN_COMPLETE); }

    std::string start_lang() const override { return "ru"; }
    bool picks_friends() const override { return true; }
    bool sets_language() const override { return true; }
    bool spans_page() const override { return true; }

    void get_user(UsersCallback callback) override;
    void get_users(const std::vector<std::string>& user_ids, UsersCallback callback) override;
    /// The player is the last of them.
    void get_friends(UsersCallback callback) override;
    void get_invitable_friends(UsersCallback callback) override;
    void users_get(const std::vector<std::string>& user_ids, const std::string& fields, UsersCallback callback);
    void handler_users_get(std::vector<UserInfo> users) { send(USERS_INFO_GET, {std::move(users)}); }

    std::string get_currency() const override { return "ok"; }
    void purchase_item(const ShopItem& item) override;

    void show_invite(const InviteParams& params) override;
    void send_notification(const NotificationParams& params) override;
    void share_achievement(const ShareParams& params) override;
    void ask_user(const Json& record) override { open_dialog(record); }
    void send_gift(const Json& record) override;
    void show_friend_ask() override;
    void set_window_size(int width, int height) override;
    void stream_publish(const Json& event) override;

    void request(const std::string& method, RequestOptions options);
    /// Adds the session's own parameters, unless they are there, and signs the whole.
    std::string signature(RestParams& params) const;

private:
    void flash_call(JsonView page_reply) override;
    void open_dialog(const Json& page_call);

    UserData& record_;
    const Roster& roster_;
    Phrases& phrases_;
    std::string payment_item_id_;
    std::unique_ptr<OkConnection> connection_;
    Utils http_;
    Scope scope_;
};

}  // namespace pendrake
