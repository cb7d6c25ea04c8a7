/*
 * Shows questions one at a time and hands each click to the callback of its question. show queues,
 * open builds the clip for the front of the queue, and answer takes it down and opens the next.
 * clip_ is set exactly while a question is up, which is how show knows whether to wait.
 */
#include "sandbox/sheet.h"

#include <utility>

#include "engine/assets/bundle.h"
#include "engine/display/stage.h"
#include "engine/display/text_field.h"
#include "shell/services/phrases.h"

namespace pendrake {
namespace {

constexpr Duration OPENING_TIME = 250ms;

}  // namespace

Sheet::Sheet(const UiKit& ui, Stage& stage) : ui_(ui), stage_(stage), scope_(ui.scheduler) {}

Sheet::~Sheet() {
    // The clip hangs on the stage's root, so it has to be taken off when the sheet goes.
    if (clip_) clip_->remove();
}

void Sheet::show(Content content, Answer on_answer) {
    questions_.push_back({std::move(content), std::move(on_answer)});
    if (!clip_) open(questions_.front().content);
}

void Sheet::open(const Content& content) {
    clip_ = stage_.root().add(ui_.bundle.make("SandboxSheet"));
    clip_->clip("subject").go_to_and_stop(content.subject);
    clip_->clip("detail").go_to_and_stop(content.price.empty() ? "words" : "price");
    clip_->text("title_txt").set_text(content.title);
    clip_->text("heading_txt").set_text(content.heading);
    // A price takes the place of the message: content with both shows the price alone.
    clip_->text("detail_txt").set_text(content.price.empty() ? content.message : content.price);
    clip_->text("note_txt").set_text(content.note);
    set_up_buttons(content);

    // The buttons wait until it stands, so that the second half of a double click cannot answer.
    Node& panel = clip_->part("panel");
    panel.set_scale(0.8);
    panel.set_mouse_enabled(false);
    scope_.tween(panel, OPENING_TIME).scale(1).ease(Ease::back_out).then([&panel] { panel.set_mouse_enabled(true); });
}

void Sheet::set_up_buttons(const Content& content) {
    clip_->clip("answers").go_to_and_stop(content.can_cancel ? "question" : "notice");
    Clip& accept = clip_->clip("sandbox_ok");
    // The renaming comes after the lookup. Every sheet is a new clip, so the next one is again
    // found as "sandbox_ok".
    accept.set_name(content.accept_name);
    accept.text("txt").set_text(content.accept);
    scope_.listen(accept, CLICK, [this] { answer(true); });
    // A notice stops here, so its callback can receive nothing but true.
    if (!content.can_cancel) return;

    Clip& cancel = clip_->clip("sandbox_cancel");
    ui_.phrases.update_text(cancel.text("txt"), {"general", "sandbox", "cancel"});
    scope_.listen(cancel, CLICK, [this] { answer(false); });
}

void Sheet::answer(bool accepted) {
    // Moved out first, because pop_front destroys the question that holds it.
    const Answer on_answer = std::move(questions_.front().on_answer);
    questions_.pop_front();
    scope_.cancel();
    std::exchange(clip_, nullptr)->remove();
    if (!questions_.empty()) open(questions_.front().content);
    // The callback comes last, when the queue and clip_ agree again. If A is answered while B
    // waits, B is already up, and a question that A's callback shows lines up behind it. Called
    // earlier, with clip_ null, show would open B itself and the line above would open it twice.
    if (on_answer) on_answer(accepted);
}

}  // namespace pendrake
