#pragma once

#include <set>

#include "level/level_context.h"
#include "shell/services/level.h"

namespace pendrake {

/// Where the board stands in its holder, and how large.
struct Placement {
    Point position;
    double scale = 1;
};

/// Centres the opened part of a field in the box, shrinking it if it would not fit.
Placement fit_field(const Field& field, const std::set<int>& unlocked_cells, Point cell_size, const Rect& box);

/// Moves the board as a whole: into its place, in a quake and in the bats' pulse.
class BoardMotion {
public:
    /// The field box is that of the placeholder in the scene's `playing_field_holder`, which the board replaces.
    BoardMotion(const LevelContext& context, Clip& scene, ClipPtr board);

    double field_scale() const { return field_scale_; }
    void place(const Field& field, const std::set<int>& unlocked_cells, bool is_smooth);
    /// Shakes the whole scene.
    void make_quake();
    void make_dracula_resize();
    /// Puts back whatever the end of a level has left half done.
    void rest();

private:
    LevelContext context_;
    Clip& scene_;
    Point scene_rest_;
    Clip& holder_;
    Rect field_box_;
    ClipPtr board_;
    double field_scale_ = 1;
};

}  // namespace pendrake
