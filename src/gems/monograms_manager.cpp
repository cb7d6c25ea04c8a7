#include "gems/monograms_manager.h"

#include <fmt/core.h>

#include "engine/assets/bundle.h"
#include "engine/display/clip.h"

namespace pendrake {
namespace {

/// An edge gets its ornament from this many cells on.
constexpr int LONG_EDGE = 7;

Pos opposite(Pos side) { return Pos{} - side; }
Pos clockwise(Pos side) { return {-side.pos_y, side.pos_x}; }

/// The art faces the bottom side, or the bottom right corner. A corner is named by the second of its sides clockwise.
double turn_towards(Pos side) {
    constexpr std::pair<Pos, double> TURNS[] = {{DOWN, 0}, {LEFT, 90}, {UP, 180}, {RIGHT, -90}};
    for (const auto& [facing, turn] : TURNS) {
        if (facing == side) return turn;
    }
    return 0;
}

}  // namespace

MonogramsManager::MonogramsManager(Bundle& bundle, Point cell_size, Clip& border_holder)
    : bundle_(bundle), border_holder_(border_holder), cell_size_(cell_size) {}

void MonogramsManager::create_monograms(const Borders& borders) {
    for (const Pos side : SIDES) add_edges(borders, side);
    borders.for_each_position([&](Pos pos) {
        adorn_cell(borders, pos);
        adorn_gap(borders, pos);
    });
}

/// At `at` cells from the centre of the top left position, which need not be whole.
void MonogramsManager::add(int monogram, Point at, Pos facing) {
    const Point place{at.x * cell_size_.x, at.y * cell_size_.y};
    border_holder_.add(bundle_.make(fmt::format("Monogram{}", monogram)), place)->set_rotation(turn_towards(facing));
}

/// The middle of each run of cells that share a long straight edge, on that edge.
void MonogramsManager::add_edges(const Borders& borders, Pos side) {
    const Pos along = side.pos_x == 0 ? RIGHT : DOWN;
    borders.for_each_position([&](Pos start) {
        if (!bordered(borders, start, side) || bordered(borders, start - along, side)) return;
        int length = 1;
        while (bordered(borders, start + along * length, side)) ++length;
        if (length < LONG_EDGE) return;
        const double middle = (length - 1) / 2.0;
        add(1,
            {start.pos_x + along.pos_x * middle + side.pos_x / 2.0,
             start.pos_y + along.pos_y * middle + side.pos_y / 2.0},
            side);
    });
}

/// A cell closed on three sides faces the closed end; one closed on two sides that meet faces that corner.
void MonogramsManager::adorn_cell(const Borders& borders, Pos pos) {
    const std::set<Pos>& sides = *borders.at(pos);
    const Point centre{static_cast<double>(pos.pos_x), static_cast<double>(pos.pos_y)};
    for (const Pos side : SIDES) {
        if (sides.size() == 3 && !sides.contains(side)) add(2, centre, opposite(side));
        if (sides.size() == 2 && sides.contains(side) && sides.contains(clockwise(side))) {
            add(3, centre, clockwise(side));
        }
    }
}

/// The cells around a position say whether it has none itself: the outline runs along their sides that face it.
void MonogramsManager::adorn_gap(const Borders& borders, Pos pos) {
    const auto faced = [&](Pos at, Pos side) { return bordered(borders, at + side, opposite(side)); };
    const Point centre{static_cast<double>(pos.pos_x), static_cast<double>(pos.pos_y)};
    for (const Pos opening : SIDES) {
        // The closed end of a notch one cell wide and at least two long.
        const Pos across = clockwise(opening);
        const auto walled = [&](Pos at) { return faced(at, across) && faced(at, opposite(across)); };
        if (faced(pos, opposite(opening)) && walled(pos) && walled(pos + opening)) add(4, centre, opposite(opening));
    }
    for (const Pos first : SIDES) {
        // An inner corner whose walls go on past the position, which leaves its two other sides open.
        const Pos second = clockwise(first);
        const bool walls_go_on = faced(pos - second, first) && faced(pos - first, second);
        if (faced(pos, first) && faced(pos, second) && walls_go_on) add(5, centre, second);
    }
}

}  // namespace pendrake
