#include "shell/services/embedded_content.h"

#include <fmt/core.h>

#include "engine/assets/bundle.h"
#include "engine/display/clip.h"

namespace pendrake {
namespace {

constexpr int BACKGROUNDS = 10;
constexpr int HIDDEN_ROOMS = 8;

constexpr const char* SINGLE_SOUNDS[] = {
    "add_coin",          "add_hearts",      "add_star",       "bad_move",        "bonus_create",
    "bottom_complete",   "box_destroyed",   "button_click",   "button_over",     "coin_take",
    "complete_window",   "crest_destroyed", "dialog",         "few_moves",       "field_unlocked",
    "fireball_complete", "gem_click",       "gem_drop",       "ghost_destroyed", "hidden_complete",
    "hidden_hint",       "level_begin",     "level_complete", "level_failed",    "level_start_fall",
    "menu_start",        "music_build_map", "music_hidden",   "music_map",       "net_destroyed",
    "object_fly",        "post_level_show", "remove_heart",   "reproduct",       "spider_destroyed",
    "star_gained",       "super_deal",      "task_done",      "tile_destroyed",  "window_open",
    "wrong_click"};

/// Each has so many members, numbered from 1.
constexpr std::pair<const char*, int> SOUND_FAMILIES[] = {{"bonus_use", 13},   {"build_map_", 38}, {"combo", 13},
                                                          {"monster_hurt", 5}, {"music", 5},       {"paid_bonus", 6}};

ClipSource made_once(Bundle& bundle, std::string name) {
    return [&bundle, name = std::move(name), clip = std::make_shared<ClipPtr>()] {
        if (!*clip) *clip = bundle.make(name);
        return *clip;
    };
}

}  // namespace

EmbeddedContent::EmbeddedContent(Bundle& bundle) : bundle_(bundle) {
    const auto add_sound = [&](const std::string& name) { sounds_[name] = bundle.root() / "sounds" / (name + ".ogg"); };
    for (const char* name : SINGLE_SOUNDS) add_sound(name);
    for (const auto& [family, count] : SOUND_FAMILIES) {
        for (int number = 1; number <= count; ++number) add_sound(family + std::to_string(number));
    }
    for (int index = 0; index < BACKGROUNDS; ++index) {
        backgrounds_[index] = made_once(bundle, fmt::format("Bg{}", index + 1));
    }
}

std::optional<std::filesystem::path> EmbeddedContent::get_audio(const std::string& name) const {
    if (!sounds_.contains(name)) return std::nullopt;
    return sounds_.at(name);
}

std::vector<ClipSource> EmbeddedContent::get_hiddens() const {
    std::vector<ClipSource> rooms;
    for (int number = 1; number <= HIDDEN_ROOMS; ++number) {
        rooms.emplace_back([&bundle = bundle_, number] { return bundle.make(fmt::format("Hidden{}", number)); });
    }
    return rooms;
}

}  // namespace pendrake
