#pragma once

#include <optional>
#include <vector>

#include "engine/color.h"
#include "engine/render/bitmap.h"

namespace pendrake {

class Rasterizer;

/// A graphic's pixels at some scale; `x` and `y` place their top-left corner, in pixels from the graphic's origin.
struct Raster {
    BitmapPtr bitmap;
    int x = 0;
    int y = 0;
};

/// Something that can be drawn at any scale and never changes: a picture, a laid-out text, a shape, a layer of others.
/// Nothing becomes pixels until a renderer asks, so a game that nobody watches costs no drawing.
class Graphic {
public:
    /// Graphics that look the same have the same key. `ink` holds all that is drawn.
    Graphic(std::uint64_t key, const Rect& ink) : key_(key), ink_(ink) {}
    virtual ~Graphic() = default;

    std::uint64_t key() const { return key_; }
    const Rect& ink() const { return ink_; }

    virtual Raster rasterize(double scale, Rasterizer& rasterizer) const = 0;
    /// The colour, when it is nothing but its ink rectangle filled with one.
    virtual std::optional<Color> solid() const { return std::nullopt; }
    virtual bool hit(Point point) const { return ink_.contains(point); }
    /// Whether it is unlikely to be drawn again once it is off the screen.
    virtual bool fleeting() const { return true; }

private:
    std::uint64_t key_;
    Rect ink_;
};

using GraphicPtr = std::shared_ptr<const Graphic>;

/// How a node, with all that it holds, is recoloured and laid over what is beneath.
struct Look {
    Color tint = WHITE;
    bool grey = false;
    bool additive = false;
};

/// What a node hands down to its children as the tree is drawn.
struct DrawState {
    Affine transform;
    double alpha = 1;
    double shine = 0;
    Look look;
    /// Nothing outside it is seen.
    Rect crop{-1e5, -1e5, 2e5, 2e5};
};

struct Stroke {
    GraphicPtr graphic;
    DrawState state;
};

/// A picture of the display tree: what to draw, from the bottom up.
struct DrawList {
    std::vector<Stroke> strokes;

    void add(const GraphicPtr& graphic, const DrawState& state) {
        if (state.transform(graphic->ink()).overlaps(state.crop)) strokes.push_back({graphic, state});
    }
};

}  // namespace pendrake
