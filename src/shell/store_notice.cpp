#include "shell/store_notice.h"

#include "engine/display/text_field.h"
#include "shell/services/data_manager.h"
#include "shell/services/phrases.h"

namespace pendrake {
namespace {

constexpr Duration FADE_TIME = 300ms;
/// Long enough to read two lines twice.
constexpr Duration SHOWN_FOR = 7s;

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
    : Widget(ui.bundle, "StoreNotice"), ui_(ui), holder_(holder), listeners_(ui.scheduler), showing_(ui.scheduler) {
    listeners_.listen(store, SAVE_FAILED, [this](const SaveFailure& failure) {
        show({"game", "cannot_save", std::string(fault_phrase(failure.fault)), {failure.folder}});
    });
    listeners_.listen(store, SAVES_HELD, [this] { show({"game", "saves_held", "1"}); });
    listeners_.listen(store, SAVED_AGAIN, [this] { show({"game", "saved_again", "1"}); });
    listeners_.listen(store, RECORD_SET_ASIDE, [this](const SetAside& aside) {
        show({"game", "record_set_aside", aside.whole ? "whole" : "part", {aside.copy}});
    });
}

/// A newer word takes the place of the one on show.
void StoreNotice::show(const TextKey& key) {
    showing_.cancel();
    ui_.phrases.update_text(clip_->text("txt"), key);
    if (!clip_->parent()) holder_.add(clip_)->set_alpha(0);
    showing_.tween(*clip_, FADE_TIME).alpha(1);
    showing_.after(SHOWN_FOR, [this] { showing_.tween(*clip_, FADE_TIME).alpha(0).then([this] { clip_->remove(); }); });
}

}  // namespace pendrake
