#pragma once

#include "platform_api/outside_services.h"
#include "platform_api/social_api.h"
#include "platform_api/vk_container.h"
#include "utils/utils.h"

namespace pendrake {

/// The front end inside a page of VK. All but the upload of a picture goes through the page's container.
class VkApi : public SocialApi {
public:
    /// The container is created once the listeners are in place.
    VkApi(const Machine& machine, LoadingParams& session, Maker<VkContainer> container);

    void init() override;
    void login() override { send(LOGIN_COMPLETE); }
    std::string start_lang() const override { return "ru"; }

    void get_user(UsersCallback callback) override;
    /// No more than the first PART_SIZE of them.
    void get_friends(UsersCallback callback) override;
    void get_friends_online(IdsCallback callback) override;
    /// The ids are joined by ",".
    void users_get(const std::string& user_ids, UsersCallback callback);
    void check_group(const std::string& group_id, std::function<void(bool)> callback) override;

    void purchase_item(const ShopItem& item) override;
    void show_payment(const Json& record) override;
    void show_offer() override;
    void get_balance(std::function<void(double)> callback) override;

    void show_invite(const InviteParams& params) override;
    /// Posts the picture at `photo_url` on the wall of `user_id`, with a `comment`.
    void wall_post(const Json& record) override;

private:
    struct Post {
        std::string photo_url;
        std::string owner_id;
        std::string comment;
    };

    /// A failure is logged, and told to `on_error`.
    void api(const std::string& method, const Json& params, VkContainer::Callback on_complete,
             std::function<void()> on_error = {});
    void open_box(const std::string& name, const Json& argument);

    void upload_picture(const Post& post, const std::string& upload_url);
    void save_picture(const Post& post, JsonView upload);
    void post_picture(const Post& post, const std::string& picture_id);
    /// A step of a post: when it fails, the wait for the post ends.
    void post_step(const std::string& method, const Json& params, VkContainer::Callback on_complete);

    Maker<VkContainer> create_container_;
    std::unique_ptr<VkContainer> container_;
    std::string item_id_;
    Utils server_utils_;
    Scope scope_;
};

}  // namespace pendrake
