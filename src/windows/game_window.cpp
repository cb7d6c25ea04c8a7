/*
 * Gives dialogs their common life cycle and their helpers for texts, clicks and buttons. `init`
 * stores the request and opens the dialog, and `leave` cuts off its controls. `finished` then
 * tells the holder when the object can be destroyed. Clicks are tied to `scope_` and end on
 * leaving, while work in `afterwards_` goes on and delays the release.
 */
#include "windows/game_window.h"

#include "engine/display/text_field.h"
#include "shell/services/phrases.h"

namespace pendrake {
namespace {

/// A network answers its box as soon as the player has closed it; several front ends have no such box, and never do.
constexpr Duration LONGEST_REPLY = 10min;

}  // namespace

GameWindow::GameWindow(const UiKit& ui, std::string_view clip_name)
    : Widget(ui.bundle, clip_name), ui_(ui), afterwards_(ui.scheduler), scope_(ui.scheduler) {
    scope_.listen(*this, DESTROY, [this] { handler_destroy(); });
}

void GameWindow::init(const WindowParams& params) {
    // Stored first, because `open` and the phrase group read it.
    params_ = params;
    // The close button is optional: a dialog whose art has none must offer its own way out.
    if (clip_->find("button_close")) on_click("button_close", [this] { handler_window_close(); });
    open();
}

void GameWindow::leave() {
    left_ = true;
    left_at_ = afterwards_.now();
    // `afterwards_` is left running on purpose, as it holds the steps that follow the close.
    scope_.cancel();
    on_leave();
}

bool GameWindow::finished() const {
    if (!left_ || afterwards_.busy()) return false;
    // A dialog that expects no reply is finished at once. One that does is kept for 10 minutes
    // after leaving, unless the reply comes sooner.
    return !awaits_reply() || afterwards_.now() - left_at_ > LONGEST_REPLY;
}

// Closing first frees the screen. With an empty queue the next dialog then appears at once;
// otherwise it goes behind those already waiting.
void GameWindow::close_and_show(WindowParams next) {
    close();
    send(SHOW_WINDOW, next);
}

void GameWindow::close_and_return() {
    close();
    ask_for_previous();
}

void GameWindow::ask_for_previous() {
    if (params_.prev_params) send(SHOW_WINDOW, *params_.prev_params);
}

TextKey GameWindow::phrase(std::string phrase_id, std::vector<TextValue> values) const {
    return {"game_windows", phrase_group(), std::move(phrase_id), std::move(values)};
}

void GameWindow::set_text(std::string_view part, std::string phrase_id, std::vector<TextValue> values) {
    ui_.phrases.update_text(clip_->text(part), phrase(std::move(phrase_id), std::move(values)));
}

void GameWindow::set_number(std::string_view part, std::int64_t number) {
    clip_->text(part).set_text(std::to_string(number));
}

void GameWindow::on_click(std::string_view part, Scope::Action action) {
    // Tied to `scope_`, so the click does nothing once the dialog has left.
    scope_.listen(clip_->part(part), CLICK, std::move(action));
}

void GameWindow::sound_on_hover(Node& part) {
    scope_.listen(part, POINTER_OVER, [this] { send(SOUND_EVENT, sound_effect("button_over")); });
}

void GameWindow::add_button(std::string_view part, std::string phrase_id, Scope::Action action) {
    add_button(part, std::move(phrase_id), QUIET_BUTTON, std::move(action));
}

void GameWindow::add_button(std::string_view part, std::string phrase_id, ButtonFeel feel, Scope::Action action) {
    Clip& button = clip_->clip(part);
    button.make_button(feel.frame_on_release);
    // With an empty id the label is left alone, and the part needs no `txt` inside.
    if (!phrase_id.empty()) ui_.phrases.update_text(button.text("txt"), phrase(std::move(phrase_id)));
    if (feel.sounds_on_hover) sound_on_hover(button);
    scope_.listen(button, CLICK, std::move(action));
}

}  // namespace pendrake
