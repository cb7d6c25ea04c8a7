#pragma once

#include <memory>

#include "platform_api/host_page.h"
#include "platform_api/social_api.h"

namespace pendrake {

/// A front end whose network's dialogs are opened, and answered, by the host page.
class PageApi : public SocialApi {
public:
    /// Without a page, calls go nowhere.
    PageApi(GameData& game_data, std::unique_ptr<HostPage> page);

    void js_call(const Json& page_call) override;

protected:
    /// Takes each of the page's replies that is a record.
    virtual void flash_call(JsonView page_reply) = 0;

    static Json page_call(const NotificationParams& params);
    static Json page_call(const ShareParams& params);

private:
    std::unique_ptr<HostPage> page_;
};

}  // namespace pendrake
