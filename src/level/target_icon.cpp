#include "level/target_icon.h"

#include "engine/assets/bundle.h"
#include "engine/display/clip.h"

namespace pendrake {
namespace {

constexpr EnumNames<TargetType, 6> ICON_CLIPS{"GemNormal",       "GemMark",   "GemBonus",
                                              "TargetTilesIcon", "GemBottom", "GemFireball"};

/// A special gem glows on the board; as an icon it keeps still, and costs no redrawing.
void hold_still(Node& node) {
    if (auto* clip = dynamic_cast<Clip*>(&node)) clip->stop();
}

}  // namespace

void show_target_icon(Clip& holder, const Rect& size, Bundle& bundle, const Target& target) {
    const ClipPtr art = bundle.make(ICON_CLIPS[target.type]);
    art->go_to_and_stop(target.id);
    art->for_each_descendant(hold_still);
    const NodePtr icon = target.type == TargetType::mark ? share(art->part("gem/mark")) : art;
    const Rect box = icon->local_bounds();
    icon->set_scale(std::min(size.w / box.w, size.h / box.h));
    holder.remove_children();
    holder.add(icon, {});
}

}  // namespace pendrake
