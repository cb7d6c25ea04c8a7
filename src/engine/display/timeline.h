#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/display/fwd.h"
#include "engine/display/property.h"
#include "engine/easing.h"

namespace pendrake {

/// One property of a child over the frames.
struct Track {
    struct Key {
        double frame = 1;
        double value = 0;
        Ease ease = Ease::linear;
    };

    Property property{};
    /// In order of their frames; never empty.
    std::vector<Key> keys;

    double value_at(int frame) const;
};

/// A child that the art puts in a clip.
struct Placement {
    struct Span {
        int first = 1;
        int last = 1;
    };

    std::function<NodePtr()> create;
    /// The frames on which it exists; none means all.
    std::vector<Span> spans;
    std::vector<Track> tracks;
    /// A group is a clip that shows the same frame as its parent.
    bool is_group = false;

    bool exists_on(int frame) const;
};

/// A clip as the art defines it, shared by all its instances. Frames count from 1.
struct Timeline {
    enum class Play { no, once, loop };

    std::string name;
    int frames = 1;
    int start = 1;
    Play play = Play::no;
    bool is_button = false;
    bool takes_pointer = true;
    bool flatten = false;
    std::vector<Placement> placements;
    std::map<std::string, int, std::less<>> labels;
    std::set<int> stops;
    std::map<int, int> jumps;
};

using TimelinePtr = std::shared_ptr<const Timeline>;

}  // namespace pendrake
