/*
 * Draws unclicked objects at random and marks them, after a star's flight if a starting point is
 * given. Both ways end in highlight, which records the mark and sets the timer that calls
 * remove_hint. Flights and timers keep references into the caller's list, which is why it must not
 * be reallocated meanwhile.
 */
#include "scenes/hidden/hint_manager.h"

#include "engine/display/clip.h"
#include "engine/random.h"

namespace pendrake {
namespace {

/// In points a second.
constexpr double FLIGHT_SPEED = 1000;
constexpr int SPARKS_PER_STEP = 10;

/// An S-shaped way that bows the more, the shorter it is.
std::vector<Point> hint_path(Point start, Point end) {
    // At a distance of 500 the bow is 50, so the first control point lies 100 below start.y in
    // value and the second 50 above end.y. The floor of 1 avoids dividing by zero.
    const double bow = 25000 / std::max(distance(start, end), 1.0);
    return {{(2 * start.x + end.x) / 3, start.y - 2 * bow}, {(start.x + 2 * end.x) / 3, end.y + bow}, end};
}

}  // namespace

HintManager::HintManager(const UiKit& ui, Random& random, Clip& layer) : random_(random), layer_(ui, random, layer) {}

void HintManager::update_manager(std::span<const RoomElem> room_elems) {
    room_elems_ = room_elems;
    current_hints_.clear();
    layer_.clear();
}

void HintManager::show_hints(std::optional<Point> from, std::size_t count) {
    std::vector<const RoomElem*> chosen;
    for (const RoomElem& elem : room_elems_) {
        if (!elem.removing) chosen.push_back(&elem);
    }
    random_.shuffle(chosen);
    // The shuffled order survives within both groups, so special objects come up only once count
    // exceeds the ordinary ones.
    std::ranges::stable_partition(chosen, std::not_fn(&RoomElem::special));
    chosen.resize(std::min(count, chosen.size()));
    for (const RoomElem* elem : chosen) from ? fly_to(*elem, *from) : highlight(*elem);
}

void HintManager::fly_to(const RoomElem& elem, Point from) {
    const Point start = layer_.holder().from_stage(from);
    const Point end = layer_.holder().from_stage(elem.pt);
    const ClipPtr particle = layer_.add("HintParticle", start);
    layer_.scope()
        .tween(*particle, from_seconds(distance(start, end) / FLIGHT_SPEED))
        .through(hint_path(start, end))
        .on_update([this, particle] {
            for (int i = 0; i < SPARKS_PER_STEP; ++i) {
                layer_.spark("Particle10", particle->position(), random_.between(0.5, 1.5));
            }
        })
        .then([this, particle, &elem] {
            particle->remove();
            highlight(elem);
        });
}

void HintManager::highlight(const RoomElem& elem) {
    current_hints_.push_back({elem.id, layer_.add("RoomHintAnim", layer_.holder().from_stage(elem.pt))});
    layer_.scope().after(1500ms, [this, &elem] { remove_hint(elem); });
}

void HintManager::remove_hint(const RoomElem& elem) {
    const auto hint = std::ranges::find(current_hints_, elem.id, &Hint::id);
    // An object hinted twice has two entries; each call takes the older, and a call that finds
    // none is harmless.
    if (hint == current_hints_.end()) return;
    hint->mc->remove();
    current_hints_.erase(hint);
}

void HintManager::show_current_hints() {
    // Hidden marks stay in the list, so one whose timer ran out meanwhile does not come back.
    for (const Hint& hint : current_hints_) layer_.holder().add(hint.mc);
}

void HintManager::hide_current_hints() {
    for (const Hint& hint : current_hints_) hint.mc->remove();
}

}  // namespace pendrake
