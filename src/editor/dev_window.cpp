/*
 * Fills one reusable box with texts and up to three buttons, and puts it on the stage. Each
 * showing first drops the listeners of the one before, so that a button does not also run an old
 * action.
 */
#include "editor/dev_window.h"

#include "config/config.h"
#include "engine/display/text_field.h"

namespace pendrake {

DevWindow::DevWindow(const UiKit& ui, const Config& config, std::string_view clip_name)
    : Widget(ui.bundle, clip_name), config_(config), left_x_(clip_->part("button_left").x()), scope_(ui.scheduler) {}

void DevWindow::show(Clip& holder, const DevWindowParams& params, std::optional<Point> position) {
    scope_.cancel();
    holder.add(clip_, position.value_or(Point{config_->dim.W / 2, config_->dim.H / 2}));
    clip_->text("title_txt").set_text(params.title);
    clip_->text("info_txt").set_text(params.info);

    Clip& left = clip_->clip("button_left");
    Clip& right = clip_->clip("button_right");
    set_up(left, params.button_left);
    set_up(right, params.button_right);
    set_up(clip_->clip("button_close"), params.button_close);
    // A left button on its own moves to the midpoint: with the two at 100 and 300, it stands at
    // 200. The art's own x is remembered because this line overwrites it.
    left.set_x(params.button_right ? left_x_ : (left_x_ + right.x()) / 2);
}

void DevWindow::set_up(Clip& button, const std::optional<DevWindowParams::Button>& params) {
    button.set_visible(params.has_value());
    if (!params) return;
    if (TextField* label = button.find_text("txt")) label->set_text(params->txt);
    scope_.listen(button, CLICK, [this, click = params->click] {
        // The box goes first, so an action that shows it again does not have the new message
        // removed.
        clip_->remove();
        if (click) click();
    });
}

}  // namespace pendrake
