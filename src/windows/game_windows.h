#pragma once

#include <deque>

#include "windows/window_table.h"

namespace pendrake {

struct GameData;

/// The window manager: it shows one dialog at a time over a dimming overlay, queues the other requests, and relays the
/// dialogs' events. Its own are WINDOW_DISPLAYED and WINDOW_CLOSED.
class GameWindows : public Widget {
public:
    explicit GameWindows(GameData& game_data, std::span<const WindowKind> kinds = window_table());

    /// An unknown id is dropped.
    void show_window(const WindowParams& params);
    /// Removes the open dialog without its closing steps, and opens the next in the queue.
    void clean_windows();
    /// Removes the open dialog in favour of some news. One that must be answered comes back afterwards.
    void interrupt(const WindowParams& news);
    /// Whether that dialog is open or is to come, from the queue or as the way back from another.
    bool expects(std::string_view window_id) const;
    void notification_reply(FriendsReply& reply);
    void purchase_complete(PurchaseParams& params);
    void update_language();
    void update_full_screen();
    void stop_tween();

    /// Closes the dialogs about the level being played, and forgets those that are waiting.
    void withdraw_level_dialogs() { withdraw_level_dialogs(nullptr); }

    /// Null when none is open.
    const GameWindow* game_window() const { return game_window_; }
    /// The open dialog and the closed ones that are not done yet.
    std::size_t living_dialogs() const { return windows_.size(); }

private:
    void display(const WindowKind& kind, const WindowParams& params);
    void subscribe_to(GameWindow& dialog);
    void place(Clip& dialog, WindowKind::Placement placement);
    void close_window();
    /// All but the sender, which is in the middle of its own closing steps.
    void withdraw_level_dialogs(const GameWindow* sender);
    void release_finished();

    /// What the table makes each dialog with.
    GameData& game_data_;
    std::span<const WindowKind> kinds_;
    Clip& window_holder_;
    GameWindow* game_window_ = nullptr;
    std::deque<WindowParams> pending_windows_;
    /// In the order of their display.
    std::vector<std::unique_ptr<GameWindow>> windows_;
    Handle release_timer_;
    Scope scope_;
};

}  // namespace pendrake
