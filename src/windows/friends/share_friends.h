#pragma once

#include "windows/game_window.h"

namespace pendrake {

class Config;
class Loading;
class PlatformApi;
struct LoadingParams;

/// Offers to publish the picture of a level that was passed for the first time. The map's animation waits for it.
class ShareFriends : public GameWindow {
public:
    ShareFriends(const UiKit& ui, Loading& loading, PlatformApi& front_end, const LoadingParams& session,
                 const Config& config)
        : GameWindow(ui, "ShareFriends"),
          loading_(loading),
          front_end_(front_end),
          session_(session),
          config_(config) {}

    bool must_be_answered() const override { return true; }

private:
    void open() override;
    void handler_window_close() override;

    void show_picture();
    void share_level();
    std::string image_url() const;
    /// `length` is "short" or "long".
    TextKey level_text(std::string_view length) const;

    Loading& loading_;
    PlatformApi& front_end_;
    const LoadingParams& session_;
    const Config& config_;
};

}  // namespace pendrake
