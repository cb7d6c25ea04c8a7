#include "scenes/hidden/effects_layer.h"

#include "engine/assets/bundle.h"
#include "engine/display/clip.h"
#include "engine/random.h"
#include "shell/services/game_data.h"

namespace pendrake {

EffectsLayer::EffectsLayer(GameData& game_data, Clip& holder)
    : game_data_(game_data), holder_(holder), scope_(game_data.scheduler) {}

ClipPtr EffectsLayer::add(std::string_view clip_name, Point position) {
    return holder_.add(game_data_.bundle.make(clip_name), position);
}

void EffectsLayer::play_once(std::string_view clip_name, Point position) {
    Clip& effect = *add(clip_name, position);
    scope_.listen(effect, CLIP_STOPPED, [&effect] { effect.remove(); });
}

Tween& EffectsLayer::spark(std::string_view clip_name, Point position, double scale) {
    const ClipPtr spark = add(clip_name, scattered(position, 5));
    spark->set_scale(scale);
    return scope_.tween(*spark, 1s).to(scattered(position, 50)).alpha(0.2).then([spark] { spark->remove(); });
}

void EffectsLayer::clear() {
    scope_.cancel();
    holder_.remove_children();
}

Point EffectsLayer::scattered(Point position, double reach) {
    return position + Point{game_data_.random.between(-reach, reach), game_data_.random.between(-reach, reach)};
}

}  // namespace pendrake
