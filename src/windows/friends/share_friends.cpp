/*
 * Shows the picture and text of a passed level and, if the box is ticked when the player
 * continues, passes both to the network as an achievement. The picture's address and the texts are
 * derived from the request's `level_id`. Closing by either button ends in `handler_window_close`,
 * which also releases the waiting map.
 */
#include "windows/friends/share_friends.h"

#include <fmt/core.h>

#include "config/config.h"
#include "engine/display/sprite.h"
#include "engine/json.h"
#include "shell/services/loading.h"
#include "shell/services/loading_params.h"
#include "shell/services/phrases.h"
#include "shell/services/platform_api.h"

namespace pendrake {
namespace {

// Frames of the check box clip. The current frame is the only record of the choice.
constexpr int CHECKED = 1;
constexpr int UNCHECKED = 2;
constexpr int ACHIEVEMENT_POINTS = 10;
/// Only OK shows this link, so it is in Russian.
constexpr const char* PLAY_LINK = "Сыграть в игру!";

std::string open_graph_record(const LoadingParams& session, const std::string& title, const std::string& image_url) {
    Json record{{"og:type", "game.achievement"},
                {"og:title", title},
                {"og:image", image_url},
                {"game:points", ACHIEVEMENT_POINTS}};
    // An unknown id or address is left out of the record rather than sent as an empty value.
    if (!session.app_id.empty()) record["fb:app_id"] = session.app_id;
    if (!session.app_url.empty()) record["og:url"] = session.app_url;
    // With the default handler, `dump` throws on a text that is not valid UTF-8. Here the bad
    // bytes are replaced and the record still goes out.
    return record.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace

void ShareFriends::open() {
    set_text("title_txt", "title");
    ui_.phrases.update_text(clip_->text("info_txt"), level_text("short"));
    show_picture();

    Clip& check_box = clip_->clip("check_box");
    check_box.set_hand_cursor(true);
    check_box.set_mouse_children(false);
    set_text("check_box/txt", "2");
    // These callbacks run after `open` has returned. They refer to the clip itself, which the
    // dialog holds, and not to a local object.
    on_click("check_box",
             [&check_box] { check_box.go_to_and_stop(check_box.frame() == CHECKED ? UNCHECKED : CHECKED); });

    add_button("button_continue", "1", [this, &check_box] {
        if (check_box.frame() == CHECKED) share_level();
        handler_window_close();
    });
}

void ShareFriends::show_picture() {
    Clip& holder = clip_->clip("wall_post_holder");
    // Measured before the holder is emptied, because its first content gives the size of the frame
    // to fill.
    const Rect box = holder.local_bounds();
    holder.remove_children();
    // The picture may arrive late; the guard ties the callback to `scope_`, which is cancelled
    // when the dialog leaves.
    loading_.load_image(image_url(), scope_.guard([&holder, box](const SpritePtr& picture) {
        // The smaller ratio makes the whole picture fit. A 600 x 300 picture in a 300 x 200 box
        // gets scale 0.5, and the next line then centres the resulting 300 x 150 at (0, 25).
        picture->set_scale(std::min(box.w / picture->width(), box.h / picture->height()));
        holder.add(picture, {(box.w - picture->width()) / 2, (box.h - picture->height()) / 2});
    }));
}

void ShareFriends::share_level() {
    const std::string short_text = ui_.phrases.get_phrase(level_text("short")).text;
    const std::string long_text = ui_.phrases.get_phrase(level_text("long")).text;
    front_end_.share_achievement({.object = open_graph_record(session_, long_text, image_url()),
                                  .image_url = image_url(),
                                  .action = PLAY_LINK,
                                  .title = short_text,
                                  .description = long_text,
                                  .description2 = short_text,
                                  .level_id = params_.level_id});
}

// Sends the map its parameters whether or not the level was shared; a request without them sends
// nothing.
void ShareFriends::handler_window_close() {
    close();
    if (params_.map_params) send(UPDATE_MAP, *params_.map_params);
}

std::string ShareFriends::image_url() const {
    // No separator is added, so the configured address must end with its own. Level 7 gives
    // "wall_post_7.png".
    return fmt::format("{}wall_post_{}.png", config_->urls.wall_post, params_.level_id);
}

// These phrases are shared ones under "general", not the dialog's own group, so `set_text` cannot
// fetch them. "short" and level 7 give "short_7".
TextKey ShareFriends::level_text(std::string_view length) const {
    return {"general", "wall_post", fmt::format("{}_{}", length, params_.level_id)};
}

}  // namespace pendrake
