#pragma once

#include <optional>
#include <span>

#include "scenes/hidden/effects_layer.h"
#include "scenes/hidden/hidden_utils.h"

namespace pendrake {

/// Points out objects that are still hidden.
class HintManager {
public:
    HintManager(const UiKit& ui, Random& random, Clip& layer);

    /// Forgets the last room's hints. The objects must stay where they are until the next call.
    void update_manager(std::span<const RoomElem> room_elems);
    /// Highlights objects drawn at random: at once or, given a stage point, when a star from there has reached them.
    void show_hints(std::optional<Point> from, std::size_t count = 1);
    void remove_hint(const RoomElem& elem);
    void show_current_hints();
    void hide_current_hints();
    /// Its stars and highlights end by their own timers, so there is nothing to release.
    void destroy() {}

private:
    struct Hint {
        int id = 0;
        ClipPtr mc;
    };

    void fly_to(const RoomElem& elem, Point from);
    void highlight(const RoomElem& elem);

    Random& random_;
    std::span<const RoomElem> room_elems_;
    std::vector<Hint> current_hints_;
    EffectsLayer layer_;
};

}  // namespace pendrake
