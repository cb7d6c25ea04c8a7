#pragma once

#include "platform_api/ad_service.h"
#include "sandbox/sheet_contents.h"

namespace pendrake {

/// An advertising service whose one ad is a sheet that says so.
class SandboxAds : public AdService {
public:
    SandboxAds(const UiKit& ui, Stage& stage) : phrases_(ui.phrases), sheet_(ui, stage) {}

    void set_keys(const std::string& /*banner_key*/, const std::string& /*interstitial_key*/) override {}
    void preload_interstitial() override { ready_ = true; }
    bool interstitial_ready() const override { return ready_; }

    void show_interstitial() override {
        ready_ = false;
        sheet_.show(ad_sheet(phrases_));
    }

private:
    Phrases& phrases_;
    Sheet sheet_;
    bool ready_ = false;
};

}  // namespace pendrake
