#pragma once

#include "shell/services/game_events.h"
#include "shell/services/platform_events.h"
#include "shell/services/widget.h"

namespace pendrake {

/// Sent to a dialog, by whoever holds it.
inline constexpr EventType<> DESTROY{"DESTROY"};

/// The ways in which dialogs differ as to their buttons.
struct ButtonFeel {
    int frame_on_release = 1;
    bool sounds_on_hover = false;
};

inline constexpr ButtonFeel QUIET_BUTTON{};
inline constexpr ButtonFeel LIVELY_BUTTON{.frame_on_release = 2, .sounds_on_hover = true};

/// The base of every dialog. Its art is drawn around its origin.
///
/// Every dialog is made with the kit; the window table hands each the services that it uses besides. What must follow
/// the close goes in `afterwards_`. The dialog lives on, and its events are still relayed, until that is idle and it
/// awaits no reply, or has awaited one for longer than a reply ever takes.
class GameWindow : public Widget {
public:
    /// Keeps the request as `params_`, and calls `open`.
    void init(const WindowParams& params);
    /// The manager has taken it off the screen, whether or not it asked to be.
    void leave();
    bool finished() const;

    const WindowParams& params() const { return params_; }
    const std::string& window_id() const { return params_.window_id; }
    void set_overlay(ClipPtr overlay) { wnd_overlay_ = std::move(overlay); }
    const ClipPtr& get_overlay() const { return wnd_overlay_; }

    /// Whether the player would lose something, or could not go on, if it were taken away for good.
    virtual bool must_be_answered() const { return false; }
    virtual void update_language() {}
    virtual void update_full_screen() {}
    /// Every dialog that still lives is handed the same record.
    virtual void notification_reply(FriendsReply&) {}

protected:
    GameWindow(const UiKit& ui, std::string_view clip_name);

    virtual void open() = 0;
    /// What `button_close` does: it closes the dialog.
    virtual void handler_window_close() { close(); }
    /// The reaction to DESTROY.
    virtual void handler_destroy() {}
    /// The place to stop a sound that would otherwise go on.
    virtual void on_leave() {}
    virtual bool awaits_reply() const { return false; }
    /// The `item_id` of its phrases.
    virtual std::string phrase_group() const { return window_id(); }

    bool is_open() const { return !left_; }
    void close() { send(WINDOW_CLOSE); }
    /// Closes, and asks for the next dialog, which takes its turn in the queue.
    void close_and_show(WindowParams next);
    /// Closes, and asks for the previous dialog.
    void close_and_return();
    /// Asks for `prev_params`, if the request has them.
    void ask_for_previous();

    /// One of this dialog's phrases: those under "game_windows" and its group.
    TextKey phrase(std::string phrase_id, std::vector<TextValue> values = {}) const;
    void set_text(std::string_view part, std::string phrase_id, std::vector<TextValue> values = {});
    void set_number(std::string_view part, std::int64_t number);
    void on_click(std::string_view part, Scope::Action action);
    void sound_on_hover(Node& part);
    /// Makes the part a button, and with a phrase sets its label `txt`.
    void add_button(std::string_view part, std::string phrase_id, ButtonFeel feel, Scope::Action action);
    void add_button(std::string_view part, std::string phrase_id, Scope::Action action);

    const UiKit ui_;
    WindowParams params_;
    Scope afterwards_;

private:
    ClipPtr wnd_overlay_;
    bool left_ = false;
    Duration left_at_{};

protected:
    /// After the members that its callbacks use. It is cancelled when the dialog leaves the screen, so that the
    /// dialog's buttons and animations cannot act after that.
    Scope scope_;
};

}  // namespace pendrake
