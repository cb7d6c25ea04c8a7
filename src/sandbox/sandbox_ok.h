#pragma once

#include "platform_api/ok_connection.h"
#include "sandbox/sandbox_page.h"
#include "shell/services/loading_params.h"
#include "utils/network_proofs.h"
#include "utils/utils.h"

namespace pendrake {

class Config;

/// A page of OK. As the network would, it gives the player a session key, unless the parameters carry a `session_key`,
/// and signs the session, unless they carry an `auth_sig` of their own. It tells the game server of a payment, signed,
/// before it tells the game.
class SandboxOkPage : public SandboxPage {
public:
    SandboxOkPage(const Machine& machine, const UiKit& ui, const Config& config, LoadingParams& session,
                  const StartParams& params);

private:
    void js_call(const std::string& call_id, JsonView page_call) override;
    void pay(const std::string& item_id);
    void answer(const std::string& method, bool accepted, const std::string& data = {}) const;

    NetworkSecrets secrets_ = NetworkSecrets::from_environment();
    Utils http_;
};

class SandboxOkConnection : public OkConnection {
public:
    SandboxOkConnection(const UiKit& ui, Stage& stage);

    void open(const std::string& name) override;
    void show_notification(const std::string& text, const std::string& data) override;
    /// The window is the player's to size.
    void set_window_size(const std::string& /*width*/, const std::string& /*height*/) override {}

private:
    Phrases& phrases_;
    Sheet sheet_;
    Scope scope_;
};

}  // namespace pendrake
