#include "engine/render/turned_blit.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

namespace pendrake {
namespace {

// The compiler's portable vectors, which become SSE2 or NEON.
using Bytes = std::uint8_t __attribute__((vector_size(16)));
using Words = std::uint64_t __attribute__((vector_size(16)));
/// Two pixels side by side, with sixteen bits to each channel.
using Channels = std::uint16_t __attribute__((vector_size(16)));
using SignedChannels = std::int16_t __attribute__((vector_size(16)));

static_assert(std::endian::native == std::endian::little);

constexpr int FRACTION_BITS = 16;

/// Two neighbouring pixels, the left one in the low half.
using Pair = std::uint64_t;

Channels widen(Pair pair) {
    const auto bytes = std::bit_cast<Bytes>(Words{pair, 0});
    return std::bit_cast<Channels>(
        __builtin_shufflevector(bytes, Bytes{}, 0, 16, 1, 17, 2, 18, 3, 19, 4, 20, 5, 21, 6, 22, 7, 23));
}

/// The first of the two, with each channel held to 255.
std::uint32_t narrow(Channels channels) {
    const auto values = std::bit_cast<SignedChannels>(channels);
    const auto bytes = std::bit_cast<Bytes>(values < 255 ? values : 255);
    const Bytes packed =
        __builtin_shufflevector(bytes, bytes, 0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30);
    return static_cast<std::uint32_t>(std::bit_cast<Words>(packed)[0]);
}

/// `position` is in fixed point, and only its fraction counts.
Channels blended(Channels from, Channels to, std::int64_t position) {
    const auto weight = static_cast<std::uint16_t>(position >> (FRACTION_BITS - 8) & 0xff);
    return ((from << 8) + (to - from) * weight) >> 8;
}

std::int64_t fixed(double value) { return std::llround(value * (1 << FRACTION_BITS)); }

/// A bitmap with transparency all around it.
class Source {
public:
    explicit Source(const Bitmap& bitmap)
        : pixels_(bitmap.pixels().data()),
          width_(bitmap.width()),
          height_(bitmap.height()),
          forced_alpha_(bitmap.opaque() ? 0xff000000'ff000000 : 0) {}

    /// The two rows of the square of four pixels whose top left one is given.
    std::pair<Pair, Pair> square(std::int64_t x, std::int64_t y) const {
        if (x >= 0 && y >= 0 && x < width_ - 1 && y < height_ - 1) return {inner_pair(x, y), inner_pair(x, y + 1)};
        if (x < -1 || y < -1 || x >= width_ || y >= height_) return {};
        return {pixel(x, y) | pixel(x + 1, y) << 32, pixel(x, y + 1) | pixel(x + 1, y + 1) << 32};
    }

    std::int64_t width() const { return width_; }
    std::int64_t height() const { return height_; }

private:
    Pair inner_pair(std::int64_t x, std::int64_t y) const {
        Pair pair = 0;
        std::memcpy(&pair, pixels_ + y * width_ + x, sizeof pair);
        return pair | forced_alpha_;
    }

    Pair pixel(std::int64_t x, std::int64_t y) const {
        return x >= 0 && y >= 0 && x < width_ && y < height_ ? pixels_[y * width_ + x] | forced_alpha_ >> 32 : 0;
    }

    const std::uint32_t* pixels_;
    std::int64_t width_;
    std::int64_t height_;
    Pair forced_alpha_;
};

/// The steps `[first, last)` of a walk from `start` by `step` that may read a pixel of a source `length` pixels long:
/// a little more than that, never less, since `square` reads nothing outside.
std::pair<std::int64_t, std::int64_t> reach(std::int64_t start, std::int64_t step, std::int64_t length,
                                            std::int64_t steps) {
    const auto low = static_cast<double>(-2 * (std::int64_t{1} << FRACTION_BITS) - start);
    const auto high = static_cast<double>((length + 1) * (std::int64_t{1} << FRACTION_BITS) - start);
    if (step == 0) return low <= 0 && high >= 0 ? std::pair{std::int64_t{0}, steps} : std::pair{steps, steps};
    const double a = (step > 0 ? low : high) / static_cast<double>(step);
    const double b = (step > 0 ? high : low) / static_cast<double>(step);
    const auto first = static_cast<std::int64_t>(std::clamp(std::floor(a) - 1, 0.0, static_cast<double>(steps)));
    const auto last = static_cast<std::int64_t>(std::clamp(std::ceil(b) + 2, 0.0, static_cast<double>(steps)));
    return {first, std::max(first, last)};
}

/// One row's stretch of pixels. Light only adds to what lies beneath, and a blit at full strength needs no scaling:
/// the game's storms are made of both, so each gets a loop of its own.
template <bool ADDITIVE, bool WHOLE>
void paint_run(std::uint32_t* pixel, const std::uint32_t* end, const Source& source, std::int64_t u, std::int64_t v,
               std::int64_t u_step, std::int64_t v_step, std::uint16_t opacity) {
    for (; pixel != end; ++pixel, u += u_step, v += v_step) {
        const auto [top, bottom] = source.square(u >> FRACTION_BITS, v >> FRACTION_BITS);
        if ((top | bottom) == 0) continue;
        const Channels left = blended(widen(top), widen(bottom), v);
        const Channels right = __builtin_shufflevector(left, left, 4, 5, 6, 7, 4, 5, 6, 7);
        Channels color = blended(left, right, u);
        if constexpr (!WHOLE) color = color * opacity >> 8;
        if constexpr (ADDITIVE) {
            *pixel = narrow(color + widen(*pixel));
        } else {
            const Channels alpha = __builtin_shufflevector(color, color, 3, 3, 3, 3, 4, 5, 6, 7);
            *pixel = narrow(color + (widen(*pixel) * (256 - alpha) >> 8));
        }
    }
}

using RunPainter = void (*)(std::uint32_t*, const std::uint32_t*, const Source&, std::int64_t, std::int64_t,
                            std::int64_t, std::int64_t, std::uint16_t);

RunPainter painter_for(bool additive, bool whole) {
    if (additive) return whole ? paint_run<true, true> : paint_run<true, false>;
    return whole ? paint_run<false, true> : paint_run<false, false>;
}

}  // namespace

void paint_turned(const PixelView& target, const Blit& blit, const Box& part) {
    // Every position is a whole number of steps from the corner of the blit's box, so it does not depend on `part`.
    const Affine m = blit.transform.inverse();
    const Point corner = m(Point{blit.box.x + 0.5, blit.box.y + 0.5}) - Point{0.5, 0.5};
    const std::int64_t u_step = fixed(m.a);
    const std::int64_t v_step = fixed(m.b);
    const Source source(*blit.bitmap);
    // Out of 256.
    const auto opacity = static_cast<std::uint16_t>(blit.alpha + (blit.alpha >> 7));
    const RunPainter paint_run = painter_for(blit.additive, opacity == 256);

    for (int y = part.y; y < part.y + part.h; ++y) {
        std::int64_t u = fixed(corner.x) + (part.x - blit.box.x) * u_step + (y - blit.box.y) * fixed(m.c);
        std::int64_t v = fixed(corner.y) + (part.x - blit.box.x) * v_step + (y - blit.box.y) * fixed(m.d);
        // A thin stroke drawn aslant covers little of its box: walk only the stretch of the row that meets it.
        const auto [u_first, u_last] = reach(u, u_step, source.width(), part.w);
        const auto [v_first, v_last] = reach(v, v_step, source.height(), part.w);
        const std::int64_t first = std::max(u_first, v_first);
        const std::int64_t last = std::min(u_last, v_last);
        if (first >= last) continue;
        std::uint32_t* row = target.pixels + std::ptrdiff_t{y} * target.stride + part.x;
        paint_run(row + first, row + last, source, u + first * u_step, v + first * v_step, u_step, v_step, opacity);
    }
}

}  // namespace pendrake
