#pragma once

#include <optional>

#include "shell/services/widget.h"

namespace pendrake {

class Config;
class Random;
class UserData;

/// The schedule of the timed offer, and its icon on the map. It sends SHOW_TIME_LIMITED_OFFER when one falls due,
/// SHOW_SUPER_DEAL and SOUND_EVENT.
class TimeLimitedOffer : public Widget {
public:
    TimeLimitedOffer(const UiKit& ui, const Config& config, UserData& record, Random& random, Clip& clip);

    /// Draws the time of the next offer.
    void update_time_limited_offer();
    /// An offer has fallen due and waits for `display`.
    bool due() const { return due_; }
    /// Starts the offer's time and asks for its dialog.
    void display();
    /// What is left of the offer that was last shown, which is negative once that is over.
    std::optional<Duration> get_timeout() const;

    /// Opens the dialog again.
    void click();
    void offer_purchased() { hide(); }
    void update_language();

private:
    bool far_enough() const;
    void fall_due();
    void display_time();
    void hide();

    const UiKit ui_;
    const Config& config_;
    UserData& record_;
    Random& random_;
    bool due_ = false;
    Handle next_offer_;
    Handle timer_;
    Scope scope_;
};

}  // namespace pendrake
