#pragma once

#include <optional>

#include "shell/services/widget.h"

namespace pendrake {

class Config;

struct DevWindowParams {
    struct Button {
        std::string txt;
        /// Runs once the box has been removed; may be empty.
        Scope::Action click;
    };

    std::string title;
    std::string info;
    std::optional<Button> button_left;
    std::optional<Button> button_right;
    std::optional<Button> button_close;
};

/// The developer's message box. Its texts are built in, not translated.
class DevWindow : public Widget {
public:
    /// The art may draw it as a box, "DevWindow", or as a bar, "DevBar".
    explicit DevWindow(const UiKit& ui, const Config& config, std::string_view clip_name = "DevWindow");

    /// Puts it on top in the holder, in place of whatever it said before: in the middle of the stage, unless told
    /// where.
    void show(Clip& holder, const DevWindowParams& params, std::optional<Point> position = std::nullopt);

private:
    void set_up(Clip& button, const std::optional<DevWindowParams::Button>& params);

    const Config& config_;
    /// Where the art puts the left button.
    double left_x_;
    Scope scope_;
};

}  // namespace pendrake
