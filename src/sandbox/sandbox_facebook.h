#pragma once

#include "sandbox/sandbox_page.h"
#include "shell/services/loading_params.h"
#include "utils/network_proofs.h"

namespace pendrake {

/// A page of Facebook, on which the player is whoever the start parameter `facebook` names. It signs the login and the
/// payments as Facebook would.
class SandboxFacebookPage : public SandboxPage {
public:
    SandboxFacebookPage(const UiKit& ui, Stage& stage, const System& system, const Config& config,
                        const LoadingParams& session, const StartParams& params);

private:
    void js_call(const std::string& call_id, JsonView page_call) override;
    void list_friends(const std::string& call_id, const std::vector<std::string>& user_ids) const;
    void sell(const std::string& item_id);
    void send_request(const std::string& call_id, JsonView page_call);
    void read_request(const std::string& request_id) const;

    /// Facebook's signed word, which the game server checks.
    std::string signed_request(Json payload) const;

    std::string player_id_;
    std::string secret_ = NetworkSecrets::from_environment().fb;
};

}  // namespace pendrake
