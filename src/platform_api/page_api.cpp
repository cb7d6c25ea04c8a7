/*
 * Carries records between the game and the host page. The two page_call overloads turn a
 * notification or a share into the page's record, js_call sends a record out, and what the page
 * sends back arrives through the "flash_call" callback, which passes it to the derived front end.
 */
#include "platform_api/page_api.h"

#include "engine/json.h"
#include "engine/log.h"
#include "engine/system.h"
#include "shell/services/user_data.h"

namespace pendrake {

PageApi::PageApi(LoadingParams& session, const UserData& record, System& system, std::unique_ptr<HostPage> page)
    : SocialApi(session), record_(record), system_(system), page_(std::move(page)) {
    if (!page_) return;
    page_->add_callback("flash_call", [this](JsonView page_reply) {
        // A reply of another shape stops here, so flash_call can count on a record.
        if (!page_reply.is_record()) return log::warning("the page's reply is not a record");
        flash_call(page_reply);
    });
}

void PageApi::leave_full_screen() {
    if (record_.full_screen()) system_.set_full_screen(false);
}

void PageApi::js_call(const Json& page_call) {
    if (page_) page_->call("js_call", page_call);
}

Json PageApi::page_call(const NotificationParams& params) {
    Json call{{"call_id", params.call_id}, {"message", params.message}};
    if (params.users) call["users"] = *params.users;
    // Runs after the list of users has been written, so a single user_id replaces that list.
    if (params.user_id) call["users"] = call["user_id"] = *params.user_id;
    if (params.level_id) call["level_id"] = *params.level_id;
    return call;
}

Json PageApi::page_call(const ShareParams& params) {
    return {{"call_id", params.call_id},
            {"object", params.object},
            {"image_url", params.image_url},
            {"action", params.action},
            {"title", params.title},
            {"description", params.description},
            {"description2", params.description2},
            {"level_id", params.level_id}};
}

}  // namespace pendrake
