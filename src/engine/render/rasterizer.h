#pragma once

#include <unordered_map>

#include "engine/render/blit.h"
#include "engine/render/graphic.h"

namespace pendrake {

/// Turns draw lists into blits, and keeps the pixels of graphics from frame to frame.
///
/// What stands upright at a steady scale is rasterised at exactly that scale and set on whole pixels, so it is sharp
/// and is merely copied. What turns, grows or shrinks is resampled from the nearest larger of a few fixed sizes; what
/// stands turned and still is resampled once, and then copied too.
class Rasterizer {
public:
    /// The blits of one frame, for a list that was drawn in the target's pixels, `view_scale` to a stage point.
    std::vector<Blit> frame(const DrawList& list, double view_scale);

    /// The pixels of a list, for a graphic that is made of others. `box` is in pixels at that scale.
    std::shared_ptr<Bitmap> compose(const DrawList& list, double scale, const Box& box);
    /// The same for a list that is likely to be asked for again as it is, such as a mask: kept while it is in use.
    std::shared_ptr<const Bitmap> compose_kept(const DrawList& list, std::uint64_t key, double scale, const Box& box);

    /// How many bytes of pixels are kept.
    std::size_t memory() const;

private:
    struct Entry {
        Raster raster;
        bool fleeting = false;
        std::uint64_t last_frame = 0;
    };

    void add_blits(const Graphic& graphic, const DrawState& state, bool steady, std::vector<Blit>& blits);
    /// The blit, painted once upright into a bitmap of its own, when it stood the same in the previous frame.
    void pre_turn(Blit& blit);
    Raster raster_of(const Graphic& graphic, const Look& look, double scale, std::uint64_t key);
    double fixed_scale(double scale, bool fleeting) const;
    void evict();

    double view_scale_ = 1;
    std::uint64_t frame_ = 0;
    std::unordered_map<std::uint64_t, Entry> cache_;
    /// Which graphics were drawn at which scales in the previous frame, in order.
    std::vector<std::uint64_t> previous_sizes_;
    /// Which blits stand turned in this frame, also inside the layers that it composes, and how; and in the previous
    /// frame, in order.
    std::vector<std::uint64_t> turns_;
    std::vector<std::uint64_t> previous_turns_;
};

}  // namespace pendrake
