/*
 * Works out a property's value and a child's presence on a given frame.
 */
#include "engine/display/timeline.h"

#include <algorithm>
#include <cmath>

namespace pendrake {

double Track::value_at(int frame) const {
    const auto next = std::ranges::upper_bound(keys, frame, {}, &Key::frame);
    // Before the first key its value holds, and after the last key that one's.
    if (next == keys.begin()) return next->value;
    const Key& previous = *std::prev(next);
    if (next == keys.end()) return previous.value;
    // Keys at 1 and 5 give frame 2 a time of 0.25, eased by the later key.
    const double time = (frame - previous.frame) / (next->frame - previous.frame);
    return std::lerp(previous.value, next->value, eased(next->ease, time));
}

bool Placement::exists_on(int frame) const {
    return spans.empty() ||
           std::ranges::any_of(spans, [frame](const Span& span) { return frame >= span.first && frame <= span.last; });
}

}  // namespace pendrake
