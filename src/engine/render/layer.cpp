/*
 * Builds graphics whose pixels come from lists of strokes or from a ready bitmap. Each fixes its
 * key and ink rectangle at construction from its contents, so equal contents can share pixels in
 * the rasterizer's cache. When pixels are needed the rasterizer calls rasterize with a scale; a
 * layer or halo calls back into it to compose its own list, then masks or blurs the result and
 * returns it with its offset in pixels.
 */
#include "engine/render/layer.h"

#include "engine/render/hash.h"
#include "engine/render/rasterizer.h"

namespace pendrake {
namespace {

// Whatever in a stroke changes its pixels has to be fed in here, since the cache finds pictures by
// key: a property left out would let a changed list show its old pixels.
std::uint64_t key_of(const DrawList& list) {
    Hash hash;
    for (const auto& [graphic, s] : list.strokes) {
        hash.add(graphic->key(), s.transform, s.alpha, s.shine, s.look.tint, s.look.grey, s.look.additive, s.crop);
    }
    return hash.value();
}

Rect ink_of(const DrawList& list) {
    Rect ink;
    for (const auto& [graphic, state] : list.strokes) ink = ink | (state.transform(graphic->ink()) & state.crop);
    return ink;
}

Box pixels_of(const Rect& ink, double scale) { return Box::covering(Affine::scaling(scale, scale)(ink)); }

class Layer : public Graphic {
public:
    // The base is initialised first, while both lists are still in the parameters; they are moved
    // only afterwards. From then on the mask has to be read through the member, so mask_ must stay
    // declared before mask_key_.
    Layer(DrawList&& content, std::optional<DrawList>&& mask)
        : Graphic(Hash::of(key_of(content), mask ? key_of(*mask) : 0),
                  mask ? ink_of(content) & ink_of(*mask) : ink_of(content)),
          content_(std::move(content)),
          mask_(std::move(mask)),
          mask_key_(mask_ ? key_of(*mask_) : 0) {}

    Raster rasterize(double scale, Rasterizer& rasterizer) const override {
        const Box box = pixels_of(ink(), scale);
        const auto bitmap = rasterizer.compose(content_, scale, box);
        if (mask_) {
            // What moves behind a mask is composed afresh each frame, but the mask itself seldom changes.
            const auto stencil = rasterizer.compose_kept(*mask_, mask_key_, scale, box);
            // Both bitmaps were composed for the same box, so their pixels pair up one to one.
            std::ranges::transform(bitmap->pixels(), stencil->pixels(), bitmap->pixels().begin(), masked);
        }
        return {bitmap, box.x, box.y};
    }

private:
    static std::uint32_t masked(std::uint32_t pixel, std::uint32_t stencil) {
        // Most of a mask is wholly in or wholly out.
        if (stencil >= 0xff000000) return pixel;
        if (stencil < 0x01000000) return 0;
        std::uint32_t result = 0;
        for (const int shift : {0, 8, 16, 24}) result |= Color::times(pixel >> shift & 0xff, stencil >> 24) << shift;
        return result;
    }

    DrawList content_;
    std::optional<DrawList> mask_;
    std::uint64_t mask_key_;
};

/// Blurs each row with a box of the given radius, and returns the result with rows and columns exchanged.
std::vector<float> blurred_across(const std::vector<float>& values, int width, int height, int radius) {
    std::vector<float> result(values.size());
    const float share = 1.0F / static_cast<float>(2 * radius + 1);
    for (int y = 0; y < height; ++y) {
        const auto at = [&](int x) { return x >= 0 && x < width ? values[y * width + x] : 0; };
        float sum = 0;
        // The walk starts a radius early to fill the window: by x = 0 the sum holds the values
        // from 0 to radius. With radius 2 each step adds the value two ahead and drops the one
        // three behind, and share is a fifth.
        for (int x = -radius; x < width; ++x) {
            sum += at(x + radius) - at(x - radius - 1);
            if (x >= 0) result[x * height + y] = sum * share;
        }
    }
    return result;
}

class Halo : public Graphic {
public:
    Halo(DrawList&& content, Color color, double blur, double strength)
        : Graphic(Hash::of(key_of(content), color, blur, strength), ink_of(content).grown(blur)),
          content_(std::move(content)),
          color_(color),
          blur_(blur),
          strength_(strength) {}

    /// A blur has no detail, so it is computed at no more than half a pixel a point and then enlarged.
    Raster rasterize(double scale, Rasterizer& rasterizer) const override {
        const Box box = pixels_of(ink(), scale);
        // With scale 2 and blur 20 the step is min(4, 10) = 4, so the content is composed at scale
        // 0.5. A blur of 4 gives min(4, 2) = 2, since a small blur would be lost in coarser
        // pixels.
        const int step = std::max(1, static_cast<int>(std::min(2 * scale, blur_ * scale / 4)));
        const Box coarse = pixels_of(box.rect(), 1.0 / step);
        const auto small = rasterizer.compose(content_, scale / step, coarse);

        std::vector<float> alphas;
        for (const std::uint32_t pixel : small->pixels()) alphas.push_back(static_cast<float>(pixel >> 24));
        // At scale 2 and step 4 a blur of 20 is 10 coarse pixels and the radius 4, so two passes
        // spread 8, within the margin by which the ink was grown.
        const int radius = std::max(1, static_cast<int>(blur_ * scale / step * 0.4));
        for (int pass = 0; pass < 2; ++pass) {
            alphas = blurred_across(alphas, small->width(), small->height(), radius);
            // Width and height are swapped because the first call exchanged rows and columns; this
            // one blurs the other direction and turns the picture back.
            alphas = blurred_across(alphas, small->height(), small->width(), radius);
        }
        std::ranges::transform(alphas, small->pixels().begin(), [this](float alpha) {
            return color_.premultiplied(static_cast<std::uint32_t>(std::clamp(alpha * strength_, 0.0, 255.0)));
        });

        const auto bitmap = std::make_shared<Bitmap>(coarse.w * step, coarse.h * step);
        stretch(*small, small->box(), *bitmap, bitmap->box());
        return {bitmap, coarse.x * step, coarse.y * step};
    }

private:
    DrawList content_;
    Color color_;
    double blur_;
    double strength_;
};

class Photo : public Graphic {
public:
    explicit Photo(BitmapPtr&& bitmap) : Graphic(key_of(*bitmap), bitmap->box().rect()), bitmap_(std::move(bitmap)) {}

    Raster rasterize(double scale, Rasterizer&) const override {
        const Box box = Box::nearest(Affine::scaling(scale, scale)(ink()));
        const auto resized = std::make_shared<Bitmap>(box.w, box.h, bitmap_->opaque());
        stretch(*bitmap_, bitmap_->box(), *resized, resized->box());
        return {resized};
    }

private:
    static std::uint64_t key_of(const Bitmap& bitmap) {
        const auto pixels = bitmap.pixels();
        return Hash::of(bitmap.width(),
                        std::string_view(reinterpret_cast<const char*>(pixels.data()), pixels.size_bytes()));
    }

    BitmapPtr bitmap_;
};

}  // namespace

GraphicPtr make_layer(DrawList content, std::optional<DrawList> mask) {
    return std::make_shared<Layer>(std::move(content), std::move(mask));
}

// Additive strokes go before the halo is built, so they count in neither its key nor its ink.
GraphicPtr make_halo(DrawList content, Color color, double blur, double strength) {
    // The light that a thing sheds is no part of its outline.
    std::erase_if(content.strokes, [](const Stroke& stroke) { return stroke.state.look.additive; });
    return std::make_shared<Halo>(std::move(content), color, blur, strength);
}

GraphicPtr make_photo(BitmapPtr bitmap) { return std::make_shared<Photo>(std::move(bitmap)); }

}  // namespace pendrake
