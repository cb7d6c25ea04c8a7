/*
 * Lets the developer pick what to paint and type the numbers that belong to a level. All palettes
 * are made at the start and kept, though the holder shows one at a time, so numbers in a hidden
 * palette survive and are still read. update_field_txt and read_into mirror each other and go
 * through the same two tables, so each number is read from the field it was written to. The
 * selection does not depend on which tab is open.
 */
#include "editor/palettes.h"

#include <fmt/core.h>

#include <ranges>

#include "engine/assets/bundle.h"
#include "engine/display/text_field.h"
#include "engine/strings.h"

namespace pendrake {
namespace {

/// Beside each gem stands a number: below 0 it never appears, at 0 it does, and above 0 that many are a target.
struct GemTexts {
    Palette palette;
    std::string_view icon;
    std::vector<int> Level::*possible;
    std::vector<Level::Target> Level::*targets;
};

// The member pointers let one loop serve all three kinds, both for showing and for reading.
constexpr GemTexts GEM_TEXTS[] = {{Palette::normal, "gem", &Level::possible_normal, &Level::target_normal},
                                  {Palette::marks, "gem", &Level::possible_mark, &Level::target_mark},
                                  {Palette::bonus, "bonus", &Level::possible_bonus, &Level::target_bonus}};

constexpr std::pair<char, std::string_view> PERIOD_TEXTS[] = {
    {'D', "spider1_txt"}, {'E', "spider2_txt"}, {'F', "ghost_txt"}};

/// Null for an id that the palette lacks.
TextField* text_of(const Clip& palette, const GemTexts& kind, int id) {
    // Id 4 of the bonuses is looked up as "bonus4_txt". Callers count up from 1 until this gives
    // null, so a gap in the numbering would hide every id after it.
    return palette.find_text(fmt::format("{}{}_txt", kind.icon, id));
}

bool has_block(const Level& level, char letter) {
    return std::ranges::any_of(level.fields, [letter](const Field& field) {
        return std::ranges::any_of(field.blocks | std::views::join,
                                   [letter](auto& code) { return code.starts_with(letter); });
    });
}

}  // namespace

void highlight(Node& part, bool chosen) {
    part.set_glow(chosen ? std::optional(Glow{Color::rgb(0xffff00), 15, 1.5}) : std::nullopt);
}

Palettes::Palettes(const UiKit& ui, Clip& panel) : Widget(panel), scope_(ui.scheduler) {
    for (const auto& [tab, clip_name] : all_panels()) {
        panel.part(tab).set_hand_cursor(true);
        // The size before the push is the index that this palette is about to get. It must equal
        // the value in the enum, which clip_of uses as an index.
        scope_.listen(panel.part(tab), CLICK, [this, index = palettes_.size()] { open(index); });
        palettes_.push_back(ui.bundle.make(clip_name));
    }
    // Comes after the loop above, since clip_of needs the palettes to be in place.
    for (const PaletteEntry& entry : all_items()) {
        Node& icon = clip_of(entry.palette).part(entry.icon);
        icon.set_hand_cursor(true);
        scope_.listen(icon, CLICK, [this, &entry] { select(entry); });
    }
    select(*selection_);
    open(0);
}

void Palettes::open(std::size_t index) {
    Clip& holder = clip_->clip("panel_holder");
    holder.remove_children();
    holder.add(palettes_[index]);
    for (std::size_t i = 0; i < all_panels().size(); ++i) highlight(clip_->part(all_panels()[i].tab), i == index);
}

void Palettes::select(const PaletteEntry& entry) {
    // The old glow goes before the new one comes, so choosing the selected entry again, as the
    // constructor does, leaves it lit.
    highlight(clip_of(selection_->palette).part(selection_->icon), false);
    highlight(clip_of(entry.palette).part(entry.icon), true);
    selection_ = &entry;
}

void Palettes::update_field_txt(const Level& level) {
    for (const GemTexts& kind : GEM_TEXTS) {
        for (int id = 1; TextField* field = text_of(clip_of(kind.palette), kind, id); ++id) {
            // Starts from 0 for a kind that may appear and -1 for one that may not; a target then
            // replaces either. A listed id 2 with a target of 20 shows 20, and without one shows
            // 0.
            int number = std::ranges::count(level.*kind.possible, id) > 0 ? 0 : -1;
            for (const Level::Target& target : level.*kind.targets) number = target.id == id ? target.amount : number;
            field->set_text(std::to_string(number));
        }
    }
    for (const auto& [letter, name] : PERIOD_TEXTS) {
        // A letter without a stored period shows 1.
        const bool given = level.reproductivity && level.reproductivity->contains(letter);
        clip_of(Palette::blocks).text(name).set_text(std::to_string(given ? level.reproductivity->at(letter) : 1));
    }
}

void Palettes::read_into(Level& level) const {
    for (const GemTexts& kind : GEM_TEXTS) {
        (level.*kind.possible).clear();
        (level.*kind.targets).clear();
        for (int id = 1; const TextField* field = text_of(clip_of(kind.palette), kind, id); ++id) {
            const int number = to_integer(field->text());
            // So -1 goes into neither list, 0 only into the possible kinds, and 20 into both, as a
            // kind and as a target of 20.
            if (number >= 0) (level.*kind.possible).push_back(id);
            if (number > 0) (level.*kind.targets).push_back({id, number});
        }
    }
    level.reproductivity = get_reproductivity(level);
}

std::optional<std::map<char, int>> Palettes::get_reproductivity(const Level& level) const {
    std::map<char, int> periods;
    for (const auto& [letter, name] : PERIOD_TEXTS) {
        // The number beside a block that no field holds is dropped, so it shows as 1 when the
        // level is loaded again.
        if (has_block(level, letter)) periods[letter] = to_integer(clip_of(Palette::blocks).text(name).text());
    }
    return periods.empty() ? std::nullopt : std::optional(periods);
}

}  // namespace pendrake
