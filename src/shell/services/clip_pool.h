#pragma once

#include <deque>
#include <map>
#include <string>

#include "engine/display/fwd.h"

namespace pendrake {

class Bundle;

/// The pool of idle clips, filed by class name. It neither detaches nor resets them.
class ClipPool {
public:
    explicit ClipPool(Bundle& bundle) : bundle_(bundle) {}

    void recycle(ClipPtr clip);
    bool check_recycled(std::string_view class_name) const;
    /// The oldest, made visible; null when none waits.
    ClipPtr get_recycled(std::string_view class_name);
    /// The same, but a new one when none waits.
    ClipPtr reuse_or_make(std::string_view class_name);

private:
    Bundle& bundle_;
    std::map<std::string, std::deque<ClipPtr>, std::less<>> recycle_items_;
};

}  // namespace pendrake
