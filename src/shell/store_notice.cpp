/*
 * Turns the store's events into a passing line of text and a lasting sign. Events about saving
 * first show their line, then have `update_sign` ask the store for its present state. Both clips
 * join `holder_` only when needed. The line's timing has a scope of its own, so cancelling it
 * leaves the listeners in place.
 */
#include "shell/store_notice.h"

#include "engine/assets/bundle.h"
#include "engine/display/input.h"
#include "engine/display/text_field.h"
#include "shell/services/data_manager.h"
#include "shell/services/phrases.h"

namespace pendrake {
namespace {

constexpr Duration FADE_TIME = 300ms;
/// Long enough to read two lines twice.
constexpr Duration SHOWN_FOR = 7s;

const TextKey SAVES_HELD_KEY{"game", "saves_held", "1"};

std::string_view fault_phrase(StoreFault fault) {
    switch (fault) {
        case StoreFault::full: return "full";
        case StoreFault::unwritable: return "unwritable";
        case StoreFault::in_use:
        case StoreFault::other: break;
    }
    return "other";
}

}  // namespace

StoreNotice::StoreNotice(const UiKit& ui, DataManager& store, Clip& holder)
    : Widget(ui.bundle, "StoreNotice"),
      ui_(ui),
      store_(store),
      holder_(holder),
      sign_(ui.bundle.make("StoreSign")),
      listeners_(ui.scheduler),
      showing_(ui.scheduler) {
    listeners_.listen(store, SAVE_FAILED, [this](const SaveFailure& failure) {
        // Kept as a member because a later click on the sign shows it again.
        cannot_save_ = {"game", "cannot_save", std::string(fault_phrase(failure.fault)), {failure.folder}};
        show(cannot_save_);
        update_sign();
    });
    listeners_.listen(store, SAVES_HELD, [this] {
        show(SAVES_HELD_KEY);
        update_sign();
    });
    listeners_.listen(store, SAVED_AGAIN, [this] {
        show({"game", "saved_again", "1"});
        update_sign();
    });
    listeners_.listen(store, RECORD_SET_ASIDE, [this](const SetAside& aside) {
        show({"game", "record_set_aside", aside.whole ? "whole" : "part", {aside.copy}});
    });
    listeners_.listen(*sign_, CLICK, [this] { show(store_.writes_fail() ? cannot_save_ : SAVES_HELD_KEY); });
}

/// A newer word takes the place of the one on show.
void StoreNotice::show(const TextKey& key) {
    // Drops the old line's pending removal: a line shown at 0 s starts to fade at 7 s, which would
    // take away one that replaced it at 5 s.
    showing_.cancel();
    ui_.phrases.update_text(clip_->text("txt"), key);
    // Only a line that was off the stage starts transparent; one on show keeps its alpha and does
    // not blink.
    if (!clip_->parent()) holder_.add(clip_)->set_alpha(0);
    showing_.tween(*clip_, FADE_TIME).alpha(1);
    showing_.after(SHOWN_FOR, [this] { showing_.tween(*clip_, FADE_TIME).alpha(0).then([this] { clip_->remove(); }); });
}

void StoreNotice::update_sign() {
    const bool writes_fail = store_.writes_fail();
    if (!writes_fail && !store_.saves_held()) {
        sign_->remove();
        return;
    }
    // Failing writes win when both troubles hold, as in the click handler.
    sign_->clip("kind").go_to_and_stop(writes_fail ? "device" : "server");
    if (!sign_->parent()) holder_.add(sign_);
}

}  // namespace pendrake
