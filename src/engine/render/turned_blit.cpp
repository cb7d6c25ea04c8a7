#include "engine/render/turned_blit.h"

#include <bit>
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
    const std::uint16_t covers = blit.additive ? 0 : 0xffff;

    for (int y = part.y; y < part.y + part.h; ++y) {
        std::int64_t u = fixed(corner.x) + (part.x - blit.box.x) * u_step + (y - blit.box.y) * fixed(m.c);
        std::int64_t v = fixed(corner.y) + (part.x - blit.box.x) * v_step + (y - blit.box.y) * fixed(m.d);
        std::uint32_t* pixel = target.pixels + std::ptrdiff_t{y} * target.stride + part.x;
        for (const std::uint32_t* end = pixel + part.w; pixel != end; ++pixel, u += u_step, v += v_step) {
            const auto [top, bottom] = source.square(u >> FRACTION_BITS, v >> FRACTION_BITS);
            if ((top | bottom) == 0) continue;
            const Channels left = blended(widen(top), widen(bottom), v);
            const Channels right = __builtin_shufflevector(left, left, 4, 5, 6, 7, 4, 5, 6, 7);
            const Channels color = blended(left, right, u) * opacity >> 8;
            const Channels alpha = __builtin_shufflevector(color, color, 3, 3, 3, 3, 4, 5, 6, 7) & covers;
            *pixel = narrow(color + (widen(*pixel) * (256 - alpha) >> 8));
        }
    }
}

}  // namespace pendrake
