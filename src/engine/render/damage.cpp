/*
 * Looks up each blit by key among those remembered from the previous frame, collects the boxes of
 * whatever appeared, vanished or moved in the order, and rounds these out to tiles joined into
 * larger boxes. The remembered list must stay sorted by key and order, because the lookup is a
 * binary search.
 */
#include "engine/render/damage.h"

#include <utility>

namespace pendrake {
namespace {

/// Changes are rounded out to tiles, so that a swarm of sparks becomes a few boxes.
constexpr int TILE = 32;

std::vector<Box> merged(const std::vector<Box>& changes, const Box& target) {
    const int columns = (target.w + TILE - 1) / TILE;
    const int rows = (target.h + TILE - 1) / TILE;
    // The spare column stays false and ends the run scan below, which has no bound of its own: a
    // target 100 wide has columns 0 to 3, and column 4 stops it.
    std::vector<std::vector<bool>> dirty(rows, std::vector<bool>(columns + 1));
    for (const Box& change : changes) {
        const Box box = change & target;
        if (box.empty()) continue;
        for (int y = box.y / TILE; y <= (box.y + box.h - 1) / TILE; ++y) {
            std::fill(dirty[y].begin() + box.x / TILE, dirty[y].begin() + (box.x + box.w - 1) / TILE + 1, true);
        }
    }

    std::vector<Box> boxes;
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) {
            if (!dirty[y][x]) continue;
            const int start = x;
            while (dirty[y][x]) ++x;
            const Box run = Box{start * TILE, y * TILE, (x - start) * TILE, TILE} & target;
            // Only a run with the same left edge and width extends a box, so two equal runs in
            // rows 0 and 1 become one box 64 high.
            const auto above = std::ranges::find_if(
                boxes, [&](const Box& box) { return box.x == run.x && box.w == run.w && box.y + box.h == run.y; });
            if (above == boxes.end()) {
                boxes.push_back(run);
            } else {
                above->h += run.h;
            }
        }
    }
    return boxes;
}

}  // namespace

std::vector<Box> Damage::compare(std::span<const Blit> blits, const Box& target) {
    std::vector<Box> changed = target == target_ ? changes(blits) : std::vector{target};
    // With no difference the remembered list still describes the frame, so it is left alone.
    if (changed.empty()) return changed;

    target_ = target;
    previous_.clear();
    for (const Blit& blit : blits) previous_.push_back({blit.key, previous_.size(), blit.box});
    std::ranges::sort(previous_, {}, [](const Painted& p) { return std::pair(p.key, p.order); });
    return merged(changed, target);
}

std::vector<Box> Damage::changes(std::span<const Blit> blits) {
    // A blit is unchanged when the previous frame had it too, and after those found unchanged so far.
    std::vector<Box> changed;
    // If A, B becomes B, A, then B matches at order 1 and raises this to 2. A, remembered at order
    // 0, now comes too early, so its old and new boxes are both repainted.
    std::size_t next_order = 0;
    for (const Blit& blit : blits) {
        const auto match = std::ranges::lower_bound(previous_, std::pair(blit.key, next_order), {},
                                                    [](const Painted& p) { return std::pair(p.key, p.order); });
        if (match != previous_.end() && match->key == blit.key) {
            match->kept = true;
            next_order = match->order + 1;
        } else {
            changed.push_back(blit.box);
        }
    }
    for (Painted& painted : previous_) {
        if (!std::exchange(painted.kept, false)) changed.push_back(painted.box);
    }
    return changed;
}

}  // namespace pendrake
