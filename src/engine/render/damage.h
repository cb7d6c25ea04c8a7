#pragma once

#include "engine/render/blit.h"

namespace pendrake {

/// Finds what must be repainted by comparing each frame's blits with the previous frame's. Nothing in the game has to
/// report that it changed, so nothing can forget to.
class Damage {
public:
    /// Boxes that do not overlap and hold every pixel that differs; none when the frame is the same.
    std::vector<Box> compare(std::span<const Blit> blits, const Box& target);
    /// The target has lost its contents: the next frame is repainted whole.
    void forget() { target_ = {}; }

private:
    struct Painted {
        std::uint64_t key;
        std::size_t order;
        Box box;
        bool kept = false;
    };

    std::vector<Box> changes(std::span<const Blit> blits);

    Box target_;
    /// By key, then by order.
    std::vector<Painted> previous_;
};

}  // namespace pendrake
