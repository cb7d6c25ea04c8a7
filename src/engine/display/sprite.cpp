/*
 * Wraps graphics in an `Artwork` with a measuring box, then draws and hit-tests them in turn for
 * the sprite.
 */
#include "engine/display/sprite.h"

#include "engine/render/layer.h"

namespace pendrake {

ArtworkPtr Artwork::of(GraphicPtr graphic) {
    // Read before the graphic is moved away.
    const Rect box = graphic->ink();
    return std::make_shared<Artwork>(Artwork{{std::move(graphic)}, box});
}

SpritePtr Sprite::shape(Color color, Polygon outline, std::vector<Polygon> holes) {
    return std::make_shared<Sprite>(Artwork::of(make_fill(color, std::move(outline), std::move(holes))));
}

SpritePtr Sprite::photo(BitmapPtr bitmap) {
    return std::make_shared<Sprite>(Artwork::of(make_photo(std::move(bitmap))));
}

// Calls `draw_content` rather than `draw`, so the source's own position, alpha and glow stay out.
// The box is the whole area, even where nothing was drawn.
SpritePtr Sprite::snapshot(const Node& source, const Rect& area) {
    DrawList list;
    source.draw_content(list, {.crop = area});
    return std::make_shared<Sprite>(std::make_shared<Artwork>(Artwork{{make_layer(std::move(list))}, area}));
}

void Sprite::draw_content(DrawList& list, const DrawState& state) const {
    for (const GraphicPtr& graphic : artwork_->graphics) list.add(graphic, state);
}

const Node* Sprite::find_in_content(Point local, Probe) const {
    // Tests the graphics, not the box, so gaps let the point through.
    const auto hit = [local](const GraphicPtr& graphic) { return graphic->hit(local); };
    return std::ranges::any_of(artwork_->graphics, hit) ? this : nullptr;
}

}  // namespace pendrake
