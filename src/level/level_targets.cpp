/*
 * Builds the popup of a level's targets, a row with icon, text and amount for each, and spreads
 * the rows evenly over the height of a background part. Whether the rows are visible is also the
 * popup's state: showing them makes it wait, and the first click hides them and sends them on to
 * whoever flies them into the panel. Until the next update the rows stay alive for that flight.
 */
#include "level/level_targets.h"

#include "config/config.h"
#include "engine/assets/bundle.h"
#include "engine/display/clip.h"
#include "engine/display/text_field.h"
#include "engine/log.h"
#include "level/target_icon.h"
#include "shell/services/phrases.h"

namespace pendrake {
namespace {

TextKey phrase(std::string phrase_id) { return {"game_play", "level_targets", std::move(phrase_id)}; }

// Normal gems share one text, and so do tiles, whatever their id. The others have a text for each
// type and id, under "target_", the type's name, "_" and the id.
TextKey description(const Target& target) {
    if (target.type == TargetType::normal) return phrase("1");
    if (target.type == TargetType::tiles) return phrase("target_tiles");
    return phrase(fmt::format("target_{}_{}", TARGET_TYPES[target.type], target.id));
}

}  // namespace

LevelTargetsItem::LevelTargetsItem(const UiKit& ui, const Target& target) : clip_(ui.bundle.make("LevelTargetsItem")) {
    Clip& icon_holder = clip_->clip("icon_holder");
    show_target_icon(icon_holder, icon_holder.local_bounds(), ui.bundle, target);
    ui.phrases.update_text(clip_->text("info_txt"), description(target));
    clip_->text("amount_mc/txt").set_text(std::to_string(target.amount));
}

Node& LevelTargetsItem::get_icon_mc() const { return clip_->part("icon_holder"); }
Node& LevelTargetsItem::get_amount_mc() const { return clip_->part("amount_mc"); }

Point LevelTargetsItem::get_icon_pt() const { return get_icon_mc().to_stage(); }

Point LevelTargetsItem::get_amount_pt() const { return get_amount_mc().to_stage(); }

LevelTargets::LevelTargets(const UiKit& ui, const Config& config)
    : ui_(ui),
      clip_(ui.bundle.make("LevelTargets")),
      items_holder_(clip_->clip("items_holder")),
      area_height_(clip_->part("bg").height()),
      scope_(ui.scheduler) {
    // The part has served to measure area_height_ and is not meant to be seen.
    clip_->part("bg").set_visible(false);
    // The overlay's width centres the popup across the stage, and its origin goes to half the
    // height.
    clip_->set_position({(config->dim.W - clip_->part("overlay").width()) / 2, config->dim.H / 2});
    scope_.listen(*clip_, CLICK, [this] { dismiss(); });
}

void LevelTargets::update_targets(std::span<const Target> targets) {
    ui_.phrases.update_text(clip_->text("title_txt"), phrase("title"));
    ui_.phrases.update_text(clip_->text("button_play/txt"), phrase("play"));
    items_holder_.remove_children();
    target_items_.clear();
    // With a height of 300 and three targets, a share is 100 and the rows are centred on 50, 150
    // and 250. Without targets the loop does not run, and the quotient is not used.
    const double share = area_height_ / static_cast<double>(targets.size());
    double middle = share / 2;
    for (const Target& target : targets) {
        // The reference holds until the next emplace_back may move the items, and the row is
        // placed before that.
        const ClipPtr& row = target_items_.emplace_back(ui_, target).clip();
        items_holder_.add(row, {0, middle - row->height() / 2});
        middle += share;
    }
    show_content(true);
}

bool LevelTargets::waiting() const { return items_holder_.shown(); }

void LevelTargets::show_content(bool shown) {
    items_holder_.set_visible(shown);
    clip_->part("targets_bg").set_visible(shown);
}

void LevelTargets::dismiss() {
    // Clicks after the first end here, so the rows are sent once for each update_targets().
    if (!waiting()) return;
    show_content(false);
    // The event carries a view of target_items_, not a copy. It is valid until update_targets()
    // clears them, so a listener must not keep it longer.
    send(MOVE_LEVEL_TARGETS, {target_items_});
}

}  // namespace pendrake
