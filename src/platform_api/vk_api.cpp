/*
 * Turns the game's social calls into REST calls and boxes of VK's container, and the replies into
 * the game's own types and events. init() has to run first, since it creates the container;
 * without one, calls are dropped and their callbacks do not run. A post on a wall is a chain in
 * which each reply starts the next step: ask for an upload address, have the game's server upload
 * the picture, save it, then post it. LOADED is sent after the last reply, or when VK refuses a
 * step.
 */
#include "platform_api/vk_api.h"

#include "engine/json.h"
#include "engine/log.h"

namespace pendrake {
namespace {

constexpr const char* PROFILE_FIELDS = "uid,first_name,last_name,sex,photo_rec,photo_medium_rec";
constexpr const char* SITE = "https://vk.com";

UserInfo read_profile(JsonView profile) {
    const std::string user_id = profile["uid"].text();
    // A `sex` of 1 gives "female", and any other value "male".
    return {.user_id = user_id,
            .first_name = profile["first_name"].text(),
            .last_name = profile["last_name"].text(),
            .gender = profile["sex"].integer() == 1 ? "female" : "male",
            .pic_small = profile["photo_rec"].text(),
            .pic_big = profile["photo_medium_rec"].text(),
            .url_profile = fmt::format("{}/id{}", SITE, user_id)};
}

}  // namespace

VkApi::VkApi(const Machine& machine, LoadingParams& session, Maker<VkContainer> container)
    : SocialApi(session), create_container_(std::move(container)), server_utils_(machine), scope_(machine.scheduler) {}

void VkApi::init() {
    // An empty maker and one that returns null end the same way: no listeners are set and
    // become_ready() is not called.
    if (create_container_) container_ = create_container_();
    if (!container_) return;
    scope_.listen(*container_, VkContainer::CONNECTION_INIT, [this] { become_ready(); });
    // The container's order events carry no item, so both outcomes report the one that
    // show_payment stored last.
    scope_.listen(*container_, VkContainer::ORDER_SUCCESS, [this] { send(PURCHASE_COMPLETE, {.item_id = item_id_}); });
    scope_.listen(*container_, VkContainer::ORDER_FAIL, [this] { send(PURCHASE_FAILED, {.item_id = item_id_}); });
}

void VkApi::api(const std::string& method, const Json& params, VkContainer::Callback on_complete,
                std::function<void()> on_error) {
    if (!container_) return;
    // The method and the handler are captured by copy, because the answer comes after this call
    // has returned. Where no on_error is given, a refusal is only logged and on_complete does not
    // run.
    container_->api(method, params, std::move(on_complete), [method, on_error](JsonView error) {
        log::warning("VK refused {} with error {}", method, error["error_code"].integer());
        if (on_error) on_error();
    });
}

void VkApi::open_box(const std::string& name, const Json& argument) {
    if (container_) container_->call_method(name, argument);
}

void VkApi::get_user(UsersCallback callback) { users_get(session_.user_id, std::move(callback)); }

void VkApi::get_friends(UsersCallback callback) {
    // Takes two requests, one for the ids and one for their profiles. Without ids the second is
    // skipped and the callback gets an empty list; with 250, the profiles of the first 100 are
    // asked for.
    api("friends.getAppUsers", {}, [this, callback](JsonView reply) {
        const std::vector<std::string> ids = reply.texts();
        ids.empty() ? callback({}) : users_get(join_part(ids, 0), callback);
    });
}

void VkApi::get_friends_online(IdsCallback callback) {
    api("friends.getOnline", {}, [callback](JsonView reply) { callback(reply.texts()); });
}

void VkApi::users_get(const std::string& user_ids, UsersCallback callback) {
    api("getProfiles", {{"uids", user_ids}, {"fields", PROFILE_FIELDS}},
        [callback](JsonView reply) { callback(reply.list(read_profile)); });
}

void VkApi::check_group(const std::string& group_id, std::function<void(bool)> callback) {
    // The reply is a number, and only 1 counts as membership.
    api("groups.isMember", {{"group_id", group_id}, {"user_id", session_.user_id}},
        [callback](JsonView reply) { callback(reply.integer() == 1); });
}

void VkApi::purchase_item(const ShopItem& item) { show_payment({{"code", item.item_id}}); }

void VkApi::show_payment(const Json& record) {
    // Stored before the box opens, because the order's outcome is reported with this id.
    item_id_ = JsonView(record)["code"].text();
    open_box("showOrderBox", {{"type", "item"}, {"item", item_id_}});
}

void VkApi::show_offer() { open_box("showOrderBox", {{"type", "offers"}, {"currency", 1}}); }

void VkApi::get_balance(std::function<void(double)> callback) {
    // A reply of 250 is passed on as 2.5.
    api("getUserBalance", {}, [callback](JsonView hundredths) { callback(hundredths.number() / 100); });
}

void VkApi::show_invite(const InviteParams& /*params*/) { open_box("showInviteBox", {}); }

void VkApi::wall_post(const Json& record) {
    const JsonView given = record;
    const Post post{given["photo_url"].text(), given["user_id"].text(), given["comment"].text()};
    post_step("photos.getWallUploadServer", {},
              [this, post](JsonView reply) { upload_picture(post, reply["upload_url"].text()); });
}

void VkApi::upload_picture(const Post& post, const std::string& upload_url) {
    // This step goes to the game's server and not through the container, so the form has to carry
    // the player's session itself, along with the picture's address and the one that VK gave for
    // the upload.
    const FormFields form{{"app_id", session_.app_id},           {"user_id", session_.user_id},
                          {"session_key", session_.session_key}, {"auth_key", session_.auth_sig},
                          {"image_url", post.photo_url},         {"upload_url", upload_url}};
    // The base URL ends in a slash already.
    server_utils_.server_request({session_.php_url + "upload_image.php", form}, [this, post](const std::string& text) {
        if (const std::optional<Json> upload = parse_json(text)) return save_picture(post, *upload);
        // post_step covers only the calls to VK, so here the end of the wait has to be sent
        // explicitly.
        log::warning("the answer to the upload of a picture is not JSON");
        send(LOADED);
    });
}

void VkApi::save_picture(const Post& post, JsonView upload) {
    Json params;
    // The values are copied as JSON and not as text, so each goes back to VK in the form in which
    // the upload returned it.
    for (const char* key : {"server", "photo", "hash"}) params[key] = upload[key].json();
    // The reply is a list, and the id of its first picture becomes the attachment of the post.
    post_step("photos.saveWallPhoto", params,
              [this, post](JsonView saved) { post_picture(post, saved.at(0)["id"].text()); });
}

void VkApi::post_picture(const Post& post, const std::string& picture_id) {
    post_step("wall.post", {{"owner_id", post.owner_id}, {"message", post.comment}, {"attachments", picture_id}},
              [this](JsonView reply) {
                  // Either a true flag or a record counts as success. LOADED follows in both
                  // cases, and after POSTED when both are sent.
                  if (reply.flag() || reply.is_record()) send(POSTED);
                  send(LOADED);
              });
}

void VkApi::post_step(const std::string& method, const Json& params, VkContainer::Callback on_complete) {
    api(method, params, std::move(on_complete), [this] { send(LOADED); });
}

}  // namespace pendrake
