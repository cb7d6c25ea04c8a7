/*
 * Turns JSON records into the parameter structs that open a scene or a window. Enumerations arrive
 * as names and go through lookup tables. An unknown scene makes the read throw, while an unknown
 * fail reason, booster, tutorial type or picker type falls back to a default. A window's record
 * can carry the window or scene that came before it, which is read by the same functions.
 */
#include "drive/requests.h"

#include <stdexcept>

namespace pendrake {
namespace {

Point read_point(JsonView record) { return {record["x"].number(), record["y"].number()}; }

}  // namespace

ShowParams read_show_params(JsonView record) {
    const auto scene_id = SCENE_IDS.find(record["scene_id"].text());
    if (!scene_id) throw std::runtime_error("there is no scene \"" + record["scene_id"].text() + "\"");
    return {.scene_id = *scene_id,
            .level_id = record["level_id"].integer(),
            .from_menu = record["from_menu"].flag(),
            .update_user_data = record["update_user_data"].flag(),
            .level_complete = record["level_complete"].flag(),
            .new_level = record["new_level"].flag(),
            .remove_heart = record["remove_heart"].flag(),
            .animate = record["animate"].flag(),
            .type = TUTORIAL_TYPES.find(record["type"].text()).value_or(TutorialType::game_map),
            .id = record["id"].integer(),
            .interactive = record["interactive"].flag()};
}

WindowParams read_window_params(JsonView record) {
    // The tab is the one enumeration here without a fallback: what find() gives for an unknown
    // name is passed on.
    WindowParams params{.window_id = record["window_id"].text(),
                        .level_id = record["level_id"].integer(),
                        .stars = record["stars"].integer(),
                        .score = record["score"].integer(),
                        .new_level = record["new_level"].flag(),
                        .fail_id = FAIL_IDS.find(record["fail_id"].text()).value_or(FailId::moves),
                        .required_stars = record["required_stars"].integer(),
                        .bonus_id = BONUS_IDS.find(record["bonus_id"].text()).value_or(BonusId::hammer),
                        .pt = read_point(record["pt"]),
                        .end_pt = read_point(record["end_pt"]),
                        .timeout = std::chrono::milliseconds(record["timeout"].integer()),
                        .tab = MailboxEntry::KINDS.find(record["tab"].text()),
                        .type = PICKER_TYPES.find(record["type"].text()).value_or(PickerType::invite),
                        .users = record["users"].texts()};
    // One key feeds two members: a window_id inside it fills prev_params, a scene_id fills
    // map_params. The two checks are independent, so a record with both keys fills both, and one
    // with neither leaves both unset.
    const JsonView previous = record["prev_params"];
    if (previous["window_id"].exists())
        params.prev_params = std::make_shared<WindowParams>(read_window_params(previous));
    if (previous["scene_id"].exists()) params.map_params = std::make_shared<ShowParams>(read_show_params(previous));
    return params;
}

}  // namespace pendrake
