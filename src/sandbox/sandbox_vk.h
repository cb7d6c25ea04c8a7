#pragma once

#include "platform_api/vk_container.h"
#include "sandbox/sheet.h"
#include "shell/services/loading_params.h"

namespace pendrake {

class Config;

/// A container of VK that answers the REST calls by itself. As VK's page would, it signs the session that its
/// parameters name, unless they carry an `auth_key` of their own.
class SandboxVkContainer : public VkContainer {
public:
    /// The test users are the configuration's.
    SandboxVkContainer(const UiKit& ui, Stage& stage, const Config& config, LoadingParams& session,
                       const StartParams& params);

    void api(const std::string& method, const Json& params, Callback on_complete, Callback on_error) override;
    void call_method(const std::string& name, const Json& argument) override;

private:
    /// Null for a call that is refused.
    Json respond(const std::string& method, JsonView params) const;

    Phrases& phrases_;
    const Config& config_;
    const LoadingParams& session_;
    Sheet sheet_;
    Scope scope_;
};

}  // namespace pendrake
