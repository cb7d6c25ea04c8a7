#include "shell/curtain.h"

#include <utility>

namespace pendrake {
namespace {

constexpr Duration FADE_TIME = 500ms;

}  // namespace

void Curtain::appear_dark(Scope::Action step) {
    const bool darkening = std::exchange(step_, std::move(step)) != nullptr;
    if (darkening) return;
    if (!is_up()) layer_.add(clip_)->set_alpha(0);
    clip_->cancel_tweens();
    scope_.tween(*clip_, FADE_TIME).alpha(1).then([this] { lift(); });
}

void Curtain::lift() {
    // Begun before the step, which may ask for the curtain again.
    scope_.tween(*clip_, FADE_TIME).alpha(0).then([this] { clip_->remove(); });
    std::exchange(step_, nullptr)();
}

}  // namespace pendrake
