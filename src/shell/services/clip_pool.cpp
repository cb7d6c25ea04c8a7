/*
 * Keeps idle clips in one queue per class name and hands them out oldest first, falling back on
 * the bundle when a queue is empty or was never made.
 */
#include "shell/services/clip_pool.h"

#include "engine/assets/bundle.h"
#include "engine/display/clip.h"

namespace pendrake {

void ClipPool::recycle(ClipPtr clip) {
    // The clip must not be null, and its name is read before the pointer is moved away. A queue
    // stays in the map once emptied, which is why check_recycled() tests for both cases.
    auto& idle = recycle_items_[std::string(clip->class_name())];
    idle.push_back(std::move(clip));
}

bool ClipPool::check_recycled(std::string_view class_name) const {
    const auto idle = recycle_items_.find(class_name);
    return idle != recycle_items_.end() && !idle->second.empty();
}

ClipPtr ClipPool::get_recycled(std::string_view class_name) {
    if (!check_recycled(class_name)) return nullptr;
    std::deque<ClipPtr>& idle = recycle_items_.find(class_name)->second;
    ClipPtr clip = std::move(idle.front());
    idle.pop_front();
    clip->set_visible(true);
    return clip;
}

ClipPtr ClipPool::reuse_or_make(std::string_view class_name) {
    ClipPtr clip = get_recycled(class_name);
    return clip ? clip : bundle_.make(class_name);
}

}  // namespace pendrake
