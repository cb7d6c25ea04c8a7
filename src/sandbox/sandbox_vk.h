#pragma once

#include "platform_api/vk_container.h"
#include "sandbox/sheet.h"
#include "shell/services/loading_params.h"

namespace pendrake {

/// A container of VK that answers the REST calls by itself. As VK's page would, it signs the session that its
/// parameters name, unless they carry an `auth_key` of their own.
class SandboxVkContainer : public VkContainer {
public:
    SandboxVkContainer(GameData& game_data, const StartParams& params);

    void api(const std::string& method, const Json& params, Callback on_complete, Callback on_error) override;
    void call_method(const std::string& name, const Json& argument) override;

private:
    /// Null for a call that is refused.
    Json respond(const std::string& method, JsonView params) const;

    GameData& game_data_;
    Sheet sheet_;
    Scope scope_;
};

}  // namespace pendrake
