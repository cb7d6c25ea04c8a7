#pragma once

#include <deque>

#include "engine/display/fwd.h"
#include "engine/scope.h"

namespace pendrake {

class Config;

inline constexpr EventType<> MAP_MOVED{"MAP_MOVED"};

/// Moves the map up and down: with the pointer, gliding on after it, or to a given place. A larger offset shows a
/// higher part. It sends MAP_MOVED.
class MapCamera : public Emitter {
public:
    MapCamera(Scheduler& scheduler, Stage& stage, const Config& config, Node& map);

    double bottom_y() const { return bottom_y_; }
    double top_y() const { return top_y_; }
    /// Whether the latest press has dragged the map, in which case its release is no click.
    bool dragged() const;

    /// A drag starts with a press on the scene that holds the map, and is followed on the whole stage.
    void add_listeners();
    void remove_listeners();

    /// These two take any offset, within the bounds or not.
    void update_position(double offset);
    void tween_position(double offset, Scope::Action on_complete, Duration duration = 2s);
    /// Returns false when an end of the map has stopped it.
    bool move_by(double distance);
    /// The offset that brings a point of the map as near to the middle of the stage as the bounds allow.
    double offset_for(Point on_map) const;
    void glide(int step);

private:
    struct Drag {
        bool down = false;
        double delta_move = 0;
        /// In points a millisecond, the newest first.
        std::deque<double> speed;
        Duration prev_time{};
        Point pt;
    };

    void press(Point pt);
    void move(Point pt);
    void release();

    Stage& stage_;
    Node& map_;
    double stage_height_;
    double bottom_y_;
    double top_y_;
    Drag drag_;
    bool listening_ = false;
    Handle glide_;
    Scope pointer_scope_;
    Scope scope_;
};

}  // namespace pendrake
