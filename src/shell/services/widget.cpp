/*
 * Delegates so that `clip_` shares the new clip before the temporary pointer goes.
 */
#include "shell/services/widget.h"

#include "engine/assets/bundle.h"

namespace pendrake {

Widget::Widget(Bundle& bundle, std::string_view clip_name) : Widget(*bundle.make(clip_name)) {}

}  // namespace pendrake
