/*
 * Adds clips to a holder and removes them when their animation or tween ends. The scope is shared
 * with callers through scope(), so clear also stops the movements they have started there.
 */
#include "scenes/hidden/effects_layer.h"

#include "engine/assets/bundle.h"
#include "engine/display/clip.h"
#include "engine/random.h"

namespace pendrake {

EffectsLayer::EffectsLayer(const UiKit& ui, Random& random, Clip& holder)
    : ui_(ui), random_(random), holder_(holder), scope_(ui.scheduler) {}

ClipPtr EffectsLayer::add(std::string_view clip_name, Point position) {
    return holder_.add(ui_.bundle.make(clip_name), position);
}

void EffectsLayer::play_once(std::string_view clip_name, Point position) {
    Clip& effect = *add(clip_name, position);
    scope_.listen(effect, CLIP_STOPPED, [&effect] { effect.remove(); });
}

Tween& EffectsLayer::spark(std::string_view clip_name, Point position, double scale) {
    // Both ends of the drift are measured from position: the spark starts within 5 of it on each
    // axis and finishes within 50.
    const ClipPtr spark = add(clip_name, scattered(position, 5));
    spark->set_scale(scale);
    return scope_.tween(*spark, 1s).to(scattered(position, 50)).alpha(0.2).then([spark] { spark->remove(); });
}

void EffectsLayer::clear() {
    // Cancelled first, so that no tween or listener is left to act on a clip that has been
    // removed.
    scope_.cancel();
    holder_.remove_children();
}

Point EffectsLayer::scattered(Point position, double reach) {
    // Each axis is drawn separately, so the points fill a square: a reach of 5 around (100, 100)
    // gives 95 to 105 both ways.
    return position + Point{random_.between(-reach, reach), random_.between(-reach, reach)};
}

}  // namespace pendrake
