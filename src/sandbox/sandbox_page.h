#pragma once

#include "platform_api/host_page.h"
#include "sandbox/sheet.h"

namespace pendrake {

class Config;
class Phrases;
class System;
struct LoadingParams;

/// What the stand-ins for the networks' pages share. Their dialogs are sheets.
class SandboxPage : public HostPage {
public:
    /// The test users are the configuration's, and the session says who the player is.
    SandboxPage(const UiKit& ui, Stage& stage, const System& system, const Config& config,
                const LoadingParams& session);

    void add_callback(const std::string& /*name*/, Callback callback) override { flash_call_ = std::move(callback); }
    void call(const std::string& function, const Json& record) override;

protected:
    /// Runs on the frame after the game's call.
    virtual void js_call(const std::string& call_id, JsonView page_call) = 0;
    void reply(const Json& page_reply) const;

    /// The friends whom the call names. Where a network would let the player pick them, it takes the first few.
    std::vector<std::string> recipients(JsonView page_call, bool inviting) const;
    /// For a payment or a request: no other player, and no other run, gets the same.
    std::string unique_id();

    Phrases& phrases_;
    const System& system_;
    const Config& config_;
    const LoadingParams& session_;
    Sheet sheet_;
    Scope scope_;

private:
    Callback flash_call_;
    int ids_given_ = 0;
};

}  // namespace pendrake
