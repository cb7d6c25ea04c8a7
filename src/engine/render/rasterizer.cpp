/*
 * Turns lists of strokes into blits and keeps the bitmaps they need in one cache, found by hash. A
 * frame advances the counter first and evicts last, because every use stamps its entry with the
 * frame number. Graphics made of others come back in through compose while they are being
 * rasterised, so the cache can grow in the middle of a lookup. Sorted keys from the previous frame
 * tell what has stood still and is worth rasterising exactly or turning in advance.
 */
#include "engine/render/rasterizer.h"

#include <malloc.h>

#include <cmath>

#include "engine/render/hash.h"

namespace pendrake {
namespace {

/// The pixels kept of pictures that are off the screen, at one pixel a point.
constexpr double SPARE_BYTES = 12 << 20;
/// Only a change of scene drops so much at once.
constexpr std::size_t LARGE_DROP_BYTES = 3 << 20;
/// No graphic is rasterised larger than this many times the view's scale; beyond it, it is resampled.
constexpr double LARGEST_ZOOM = 2;
constexpr double SMALLEST_ZOOM = 0.25;
/// A graphic that is composed afresh whenever what it holds moves gains nothing from a size it could keep, and pays
/// for every pixel of it: so it is rasterised at most an eighth of an octave larger than it stands.
constexpr double FLEETING_STEPS = 8;

std::uint8_t to_byte(double fraction) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(fraction, 0.0, 1.0) * 255));
}

double scale_of(const Affine& m) { return std::sqrt(std::max(m.a * m.a + m.b * m.b, m.c * m.c + m.d * m.d)); }

bool nearly(double x, double y) { return std::abs(x - y) < 1e-6; }

// The grey weights add up to 256, so white stays 255 and grey never exceeds the alpha of a
// premultiplied pixel. Grey is taken before the tint, so the two together give shades of the tint.
BitmapPtr recoloured(const Bitmap& source, const Look& look) {
    auto result = std::make_shared<Bitmap>(source);
    for (std::uint32_t& pixel : result->pixels()) {
        std::uint32_t r = pixel >> 16 & 0xff;
        std::uint32_t g = pixel >> 8 & 0xff;
        std::uint32_t b = pixel & 0xff;
        if (look.grey) r = g = b = (r * 77 + g * 150 + b * 29) >> 8;
        pixel = (pixel & 0xff000000) | Color::times(r, look.tint.r) << 16 | Color::times(g, look.tint.g) << 8 |
                Color::times(b, look.tint.b);
    }
    return result;
}

std::size_t bytes_of(const Raster& raster) { return raster.bitmap->pixels().size_bytes(); }

}  // namespace

std::vector<Blit> Rasterizer::frame(const DrawList& list, double view_scale) {
    ++frame_;
    if (view_scale != view_scale_) cache_.clear();
    view_scale_ = view_scale;

    std::vector<Blit> blits;
    std::vector<std::uint64_t> sizes;
    turns_.clear();
    blits.reserve(list.strokes.size());
    for (const auto& [graphic, state] : list.strokes) {
        sizes.push_back(Hash::of(graphic->key(), state.transform.a));
        add_blits(*graphic, state, std::ranges::binary_search(previous_sizes_, sizes.back()), blits);
    }
    std::ranges::sort(sizes);
    previous_sizes_ = std::move(sizes);
    // In the next frame pre_turn does a binary search in this list, so it has to be in order
    // before the swap.
    std::ranges::sort(turns_);
    std::swap(previous_turns_, turns_);
    evict();
    return blits;
}

std::shared_ptr<Bitmap> Rasterizer::compose(const DrawList& list, double scale, const Box& box) {
    auto bitmap = std::make_shared<Bitmap>(box.w, box.h);
    // Scales first, then moves the box's corner to the origin: with scale 2 and box.x = -10, x = 3
    // lands at 16.
    const Affine to_pixels = Affine::translation(-box.x, -box.y) * Affine::scaling(scale, scale);
    std::vector<Blit> blits;
    for (auto [graphic, state] : list.strokes) {
        state.transform = to_pixels * state.transform;
        state.crop = to_pixels(state.crop) & bitmap->box().rect();
        add_blits(*graphic, state, false, blits);
    }
    const Box whole = bitmap->box();
    paint(PixelView::of(*bitmap), blits, {&whole, 1});
    return bitmap;
}

std::shared_ptr<const Bitmap> Rasterizer::compose_kept(const DrawList& list, std::uint64_t key, double scale,
                                                       const Box& box) {
    const std::uint64_t kept = Hash::of(key, scale, box.x, box.y, box.w, box.h);
    auto entry = cache_.find(kept);
    if (entry == cache_.end()) entry = cache_.emplace(kept, Entry{Raster{compose(list, scale, box)}, true}).first;
    entry->second.last_frame = frame_;
    return entry->second.raster.bitmap;
}

void Rasterizer::add_blits(const Graphic& graphic, const DrawState& state, bool steady, std::vector<Blit>& blits) {
    const Affine& m = state.transform;
    Blit blit{.alpha = to_byte(state.alpha), .additive = state.look.additive};
    if (blit.alpha == 0 || std::abs(m.determinant()) < 1e-6) return;

    if (const auto color = graphic.solid(); color && m.upright()) {
        if (color->a == 0) return;
        blit.color = *color * state.look.tint;
        blit.box = Box::nearest(m(graphic.ink()) & state.crop);
    } else {
        // Say the view's scale is 2 and a sprite stands at 1.5: the fixed size is 2, and the first
        // frame resamples it from there. If the next frame finds it still at 1.5 it is steady, and
        // is rasterised at exactly 1.5 and copied.
        const double fixed = fixed_scale(scale_of(m), graphic.fleeting());
        const bool square = m.upright() && m.a > 0 && nearly(m.a, m.d);
        const bool exact = square && (nearly(m.a, fixed) || (steady && m.a < fixed));
        const double scale = exact && !nearly(m.a, fixed) ? m.a : fixed;

        // Tint and grey are baked into the pixels and so belong to the key; alpha and additive act
        // only when painting, so a fade reuses the same bitmap.
        blit.key = Hash::of(graphic.key(), scale, state.look.tint, state.look.grey);
        const Raster raster = raster_of(graphic, state.look, scale, blit.key);
        // Halves go up on both sides of zero, -0.5 to 0 and 0.5 to 1, so neighbours keep their
        // distance.
        const Affine placement = exact ? Affine::translation(std::floor(m.tx + 0.5), std::floor(m.ty + 0.5))
                                       : m * Affine::scaling(1 / scale, 1 / scale);
        blit.bitmap = raster.bitmap;
        blit.transform = placement * Affine::translation(raster.x, raster.y);
        const Rect reach = raster.bitmap->box().rect().grown(blit.aligned() ? 0 : 0.5);
        blit.box = Box::covering(blit.transform(reach));
        // Must come before the crop: the turned picture is kept by the size of its box, which a
        // crop would alter as the blit slides past its edge.
        if (resampled_by_hand(blit)) pre_turn(blit);
        blit.box = blit.box & Box::nearest(state.crop);
    }
    if (blit.box.empty()) return;

    const auto push = [&blits](Blit next) {
        next.key = Hash::of(next.key, next.color, next.transform, next.box, next.alpha, next.additive);
        blits.push_back(std::move(next));
    };
    push(blit);
    blit.alpha = to_byte(state.alpha * state.shine);
    blit.additive = true;
    if (blit.alpha > 0) push(blit);
}

void Rasterizer::pre_turn(Blit& blit) {
    // Only the fraction of a pixel by which it stands off the grid changes what the turned pixels look like.
    const Affine& m = blit.transform;
    // A blit at 112.25 in a box at 100 gives 12.25, and so does one at 119.25 in a box at 107: a
    // move by whole pixels finds the same picture.
    const Affine on_grid = Affine::translation(-blit.box.x, -blit.box.y) * m;
    const std::uint64_t key = Hash::of(blit.key, on_grid, blit.box.w, blit.box.h);
    turns_.push_back(key);
    // A first appearance is only noted, so what takes a new angle in each frame gets no bitmap of
    // its own.
    if (!std::ranges::binary_search(previous_turns_, key)) return;

    auto entry = cache_.find(key);
    if (entry == cache_.end()) {
        auto bitmap = std::make_shared<Bitmap>(blit.box.w, blit.box.h);
        const Blit upright{.bitmap = blit.bitmap, .transform = on_grid, .box = bitmap->box()};
        paint(PixelView::of(*bitmap), {&upright, 1}, {&upright.box, 1});
        entry = cache_.emplace(key, Entry{Raster{std::move(bitmap)}, true}).first;
    }
    entry->second.last_frame = frame_;
    blit.bitmap = entry->second.raster.bitmap;
    blit.transform = Affine::translation(blit.box.x, blit.box.y);
}

Raster Rasterizer::raster_of(const Graphic& graphic, const Look& look, double scale, std::uint64_t key) {
    auto entry = cache_.find(key);
    if (entry == cache_.end()) {
        // This may call compose and add to the cache, which can invalidate iterators; entry is
        // therefore set anew from emplace.
        Raster raster = graphic.rasterize(scale, *this);
        if (look.grey || look.tint != WHITE) raster.bitmap = recoloured(*raster.bitmap, look);
        entry = cache_.emplace(key, Entry{std::move(raster), graphic.fleeting()}).first;
    }
    entry->second.last_frame = frame_;
    return entry->second.raster;
}

double Rasterizer::fixed_scale(double scale, bool fleeting) const {
    if (fleeting) {
        // For a view scale of 1 and a scale of 1.5 this is 4.68 rounded up to 5, or a size of
        // 1.54. The small allowance keeps a scale that already lies on a step from going up one.
        const double steps = std::ceil(std::log2(scale / view_scale_) * FLEETING_STEPS - 1e-6);
        return view_scale_ * std::clamp(std::exp2(steps / FLEETING_STEPS), SMALLEST_ZOOM, LARGEST_ZOOM);
    }
    // Halves the size while the half still suffices: at a view scale of 1, a scale of 0.6 gives 1,
    // and 0.1 stops at 0.25.
    double zoom = LARGEST_ZOOM;
    while (zoom > SMALLEST_ZOOM && view_scale_ * zoom / 2 > scale - 1e-6) zoom /= 2;
    return view_scale_ * zoom;
}

void Rasterizer::evict() {
    std::erase_if(cache_,
                  [this](const auto& item) { return item.second.fleeting && item.second.last_frame != frame_; });

    std::size_t spare = 0;
    for (const auto& [key, entry] : cache_) spare += entry.last_frame == frame_ ? 0 : bytes_of(entry.raster);
    const auto allowed = static_cast<std::size_t>(SPARE_BYTES * view_scale_ * view_scale_);
    if (spare <= allowed) return;

    std::vector<std::pair<std::uint64_t, std::uint64_t>> by_age;
    for (const auto& [key, entry] : cache_) by_age.emplace_back(entry.last_frame, key);
    std::ranges::sort(by_age);
    const bool large_drop = spare - allowed > LARGE_DROP_BYTES;
    // Entries used in this frame sort last and are not counted as spare, so the loop ends before
    // it reaches them.
    for (auto oldest = by_age.begin(); spare > allowed; ++oldest) {
        spare -= bytes_of(cache_.extract(oldest->second).mapped().raster);
    }
    // Or the holes that the paintings leave in the heap would stay resident, and add up over a long evening.
    if (large_drop) malloc_trim(0);
}

std::size_t Rasterizer::memory() const {
    std::size_t bytes = 0;
    for (const auto& [key, entry] : cache_) bytes += bytes_of(entry.raster);
    return bytes;
}

}  // namespace pendrake
