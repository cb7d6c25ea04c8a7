#pragma once

#include <memory>

#include "platform_api/host_page.h"
#include "platform_api/social_api.h"

namespace pendrake {

class System;
class UserData;

/// A front end whose network's dialogs are opened, and answered, by the host page.
class PageApi : public SocialApi {
public:
    /// Without a page, calls go nowhere. The record says whether the game is in full screen.
    PageApi(LoadingParams& session, const UserData& record, System& system, std::unique_ptr<HostPage> page);

    void js_call(const Json& page_call) override;

protected:
    /// Takes each of the page's replies that is a record.
    virtual void flash_call(JsonView page_reply) = 0;
    /// A network's own dialogs cannot be seen in full screen.
    void leave_full_screen();

    static Json page_call(const NotificationParams& params);
    static Json page_call(const ShareParams& params);

private:
    const UserData& record_;
    System& system_;
    std::unique_ptr<HostPage> page_;
};

}  // namespace pendrake
