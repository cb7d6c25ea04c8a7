#pragma once

#include "engine/display/node.h"
#include "engine/render/fill.h"

namespace pendrake {

/// What a sprite shows: graphics drawn side by side, and the box by which they are measured.
struct Artwork {
    std::vector<GraphicPtr> graphics;
    Rect box;

    static std::shared_ptr<const Artwork> of(GraphicPtr graphic);
};

using ArtworkPtr = std::shared_ptr<const Artwork>;

/// A leaf of the display tree: a picture, a filled shape, a photo or a snapshot.
class Sprite : public Node {
public:
    explicit Sprite(ArtworkPtr artwork) : artwork_(std::move(artwork)) {}

    /// Takes the pointer wherever it is filled, even with a colour of alpha 0, and lets it through its holes.
    static SpritePtr shape(Color color, Polygon outline, std::vector<Polygon> holes = {});
    /// A point to a pixel, with the origin at the top-left corner.
    static SpritePtr photo(BitmapPtr bitmap);
    /// A still copy of what `source` shows now inside `area` of its own coordinates, in those coordinates.
    static SpritePtr snapshot(const Node& source, const Rect& area);

    const ArtworkPtr& artwork() const { return artwork_; }
    void set_artwork(ArtworkPtr artwork) { artwork_ = std::move(artwork); }

    void draw_content(DrawList& list, const DrawState& state) const override;

private:
    Rect content_bounds() const override { return artwork_->box; }
    const Node* find_in_content(Point local, Probe probe) const override;

    ArtworkPtr artwork_;
};

}  // namespace pendrake
