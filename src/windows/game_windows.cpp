/*
 * Shows one dialog at a time and queues further requests in `pending_windows_`. `game_window_`
 * points to the dialog on screen, while `windows_` owns that one and those that have left but
 * still have work to do or a reply to wait for. Closing takes the dialog off the screen and shows
 * the next request; a timer destroys the finished ones later. Events from dialogs are handled here
 * or relayed to whoever listens to this widget.
 */
#include "windows/game_windows.h"

#include <utility>

#include "engine/assets/bundle.h"
#include "engine/display/stage.h"
#include "engine/log.h"
#include "shell/services/game_data.h"

namespace pendrake {
namespace {

constexpr double OVERLAY_ALPHA = 0.35;
constexpr Duration RELEASE_PERIOD = 1s;

// Follows the chain of previous dialogs: a request for A that returns to B, which returns to C,
// leads to all three.
bool leads_to(const WindowParams& request, std::string_view window_id) {
    return request.window_id == window_id || (request.prev_params && leads_to(*request.prev_params, window_id));
}

}  // namespace

// `kinds` is a span and is not copied, so the table must outlive this object.
GameWindows::GameWindows(GameData& game_data, std::span<const WindowKind> kinds)
    : Widget(game_data.bundle, "GameWindows"),
      game_data_(game_data),
      kinds_(kinds),
      window_holder_(clip_->clip("window_holder")),
      scope_(game_data.scheduler) {}

void GameWindows::show_window(const WindowParams& params) {
    const auto kind = std::ranges::find(kinds_, params.window_id, &WindowKind::window_id);
    if (kind == kinds_.end()) return log::warning("there is no dialog \"{}\"", params.window_id);
    // A single dialog is compared with the one on screen only, so a request for it may still wait
    // in the queue more than once.
    if (kind->single && game_window_ && game_window_->window_id() == params.window_id) return;
    if (game_window_) return pending_windows_.push_back(params);
    display(*kind, params);
}

void GameWindows::display(const WindowKind& kind, const WindowParams& params) {
    GameWindow& dialog = *windows_.emplace_back(kind.create(game_data_));
    // Set before `init`, so that a dialog requested from within `open` is queued and not shown on
    // top of this one.
    game_window_ = &dialog;
    // Also before `init`, or events sent while opening would be lost.
    subscribe_to(dialog);

    // Added before the dialog, so that it lies beneath it and dims what is behind.
    const ClipPtr overlay = window_holder_.add(game_data_.bundle.make("WndOverlay"));
    overlay->set_alpha(OVERLAY_ALPHA);
    place(*window_holder_.add(share(dialog.clip())), kind.placement);

    dialog.init(params);
    dialog.set_overlay(overlay);
    send(WINDOW_DISPLAYED);
    send(SOUND_EVENT, sound_effect("dialog"));
}

void GameWindows::subscribe_to(GameWindow& dialog) {
    scope_.listen(dialog, WINDOW_CLOSE, [this] { close_window(); });
    // The event is relayed below as well; here it only clears out dialogs that belong to the
    // level.
    scope_.listen(dialog, DESTROY_LEVEL, [this, &dialog] { withdraw_level_dialogs(&dialog); });
    scope_.listen(dialog, SHOW_WINDOW, [this](const WindowParams& params) { show_window(params); });
    relay(dialog, SOUND_EVENT, SHOW_SCENE, MORE_GAMES, SHOW_MAP_ITEMS, FULL_VERSION, ADS_SHOW, BUY_MONEY, DESTROY_LEVEL,
          ADD_EXTRA_BONUS, UPDATE_MONEY, UPDATE_SCORE, CHECK_DISPLAY_ACHIEVEMENT, UPDATE_STATISTICS, UPDATE_HEARTS,
          ADD_HEARTS, REMOVE_HEART, UPDATE_USER_DATA, UPDATE_LOGOUT, UPDATE_LOCK, UPDATE_LANGUAGE,
          PURCHASE_STAGE_FINISHED, UPDATE_MAILBOX, UPDATE_MAP, UPDATE_BOOSTERS, MOVE_HEARTS);
}

// A centred dialog is drawn around its origin, so it stands at half the width and height and grows
// from a tenth of its size. The other kind has its origin at the right edge and fades in.
void GameWindows::place(Clip& dialog, WindowKind::Placement placement) {
    const auto& dim = game_data_.config->dim;
    if (placement == WindowKind::Placement::center) {
        dialog.set_position({dim.W / 2, dim.H / 2});
        dialog.set_scale(0.1);
        scope_.tween(dialog, 400ms).scale(1).ease(Ease::expo_out);
    } else {
        dialog.set_position({dim.W, 0});
        dialog.set_alpha(0);
        dialog.set_flatten(true);
        scope_.tween(dialog, 200ms).alpha(1);
    }
}

void GameWindows::clean_windows() {
    window_holder_.remove_children();
    // The pointer is cleared first, since `show_window` below would otherwise take the screen as
    // occupied and put the request back in the queue.
    if (GameWindow* dialog = std::exchange(game_window_, nullptr)) dialog->leave();
    game_data_.stage.set_focus(nullptr);
    // Never at once: the dialog that asked to be closed is still in the middle of its closing steps.
    if (!release_timer_.active()) release_timer_ = scope_.every(RELEASE_PERIOD, [this] { release_finished(); });

    if (pending_windows_.empty()) return;
    // Moved out and removed before it is shown, because the new dialog may add to the queue while
    // it opens.
    const WindowParams next = std::move(pending_windows_.front());
    pending_windows_.pop_front();
    show_window(next);
}

void GameWindows::close_window() {
    clean_windows();
    // Sent last, so the next dialog, if one was waiting, is already up when listeners hear of it.
    send(WINDOW_CLOSED);
}

void GameWindows::interrupt(const WindowParams& news) {
    std::optional<WindowParams> unanswered;
    // The request is copied and made again after the news, so the player gets a new dialog of the
    // same kind and not the old object.
    if (game_window_ && game_window_->must_be_answered()) unanswered = game_window_->params();
    clean_windows();
    show_window(news);
    if (unanswered) show_window(*unanswered);
}

// True also for a dialog that would come up only later, as the previous one of a request shown or
// queued.
bool GameWindows::expects(std::string_view window_id) const {
    const auto wanted = [window_id](const WindowParams& request) { return leads_to(request, window_id); };
    return (game_window_ && wanted(game_window_->params())) || std::ranges::any_of(pending_windows_, wanted);
}

/// A level goes on under its dialogs, so it may have asked for another just before it was left. That one must not offer
/// extra moves over the map.
void GameWindows::withdraw_level_dialogs(const GameWindow* sender) {
    const auto outdated = [this](const WindowParams& request) {
        return std::ranges::any_of(kinds_, [&](const WindowKind& kind) {
            return kind.occasion == WindowKind::Occasion::running_level && leads_to(request, kind.window_id);
        });
    };
    // The queue is cleared before the dialog on screen is closed, since closing brings up the next
    // request, which could be an outdated one.
    std::erase_if(pending_windows_, outdated);
    if (game_window_ && game_window_ != sender && outdated(game_window_->params())) close_window();
}

// Destroys dialogs that have left and have nothing more to wait for. The one on screen is not
// finished, so it stays.
void GameWindows::release_finished() {
    std::erase_if(windows_, [](const auto& dialog) { return dialog->finished(); });
    // With only the current dialog left, or none, there is nothing more to release. The next
    // `clean_windows` starts the timer again.
    if (windows_.size() == (game_window_ ? 1 : 0)) release_timer_.cancel();
}

void GameWindows::notification_reply(FriendsReply& reply) {
    // By index, since an answer may open another dialog; that one has sent nothing to be answered.
    for (std::size_t i = 0, count = windows_.size(); i < count; ++i) windows_[i]->notification_reply(reply);
}

// Reaches dialogs that have left the screen too, since a purchase may end after its dialog was
// closed. The count is taken first, as above, because a listener may open another dialog and make
// the vector grow.
void GameWindows::purchase_complete(PurchaseParams& params) {
    for (std::size_t i = 0, count = windows_.size(); i < count; ++i) windows_[i]->send(PURCHASE_COMPLETE, params);
}

void GameWindows::update_language() {
    // Only the dialog on screen is told; those that have left are no longer seen.
    if (game_window_) game_window_->update_language();
}

void GameWindows::update_full_screen() {
    if (game_window_) game_window_->update_full_screen();
}

void GameWindows::stop_tween() {
    if (game_window_) game_window_->clip().cancel_tweens();
}

}  // namespace pendrake
