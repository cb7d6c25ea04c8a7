#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "gems/rules/pos.h"

namespace pendrake {

/// A rectangle of positions, each of which holds a value or is a hole. Whatever lies beyond its edges reads as a hole
/// too, so that no rule needs a bounds check of its own. It is visited row by row from the top, each row from the left.
template <class T>
class Grid {
public:
    Grid() = default;
    Grid(int width, int height) : width_(width), height_(height), slots_(static_cast<std::size_t>(width * height)) {}

    int width() const { return width_; }
    int height() const { return height_; }
    bool within(Pos pos) const { return pos.pos_x >= 0 && pos.pos_x < width_ && pos.pos_y >= 0 && pos.pos_y < height_; }

    /// Null for a hole.
    const T* at(Pos pos) const { return within(pos) && slot(pos) ? &*slot(pos) : nullptr; }
    T* at(Pos pos) { return within(pos) && slot(pos) ? &*slot(pos) : nullptr; }

    /// The position must be within the rectangle.
    template <class... Args>
    T& emplace(Pos pos, Args&&... args) {
        return slot(pos).emplace(std::forward<Args>(args)...);
    }

    /// Leaves a hole. The position must be within the rectangle.
    std::optional<T> take(Pos pos) { return std::exchange(slot(pos), std::nullopt); }

    /// Calls `visit(pos)` for every position, holes included.
    template <class Visit>
    void for_each_position(Visit visit) const {
        for (int y = 0; y < height_; ++y) {
            for (int x = 0; x < width_; ++x) visit(Pos{x, y});
        }
    }

    /// Calls `visit(pos, value)` for every value.
    template <class Visit>
    void for_each(Visit visit) const {
        for_each_position([&](Pos pos) {
            if (slot(pos)) visit(pos, *slot(pos));
        });
    }

    template <class Visit>
    void for_each(Visit visit) {
        for_each_position([&](Pos pos) {
            if (slot(pos)) visit(pos, *slot(pos));
        });
    }

    /// The positions of the values that pass the test, which may be a member function.
    template <class Test>
    std::vector<Pos> where(Test test) const {
        std::vector<Pos> found;
        for_each([&](Pos pos, const T& value) {
            if (std::invoke(test, value)) found.push_back(pos);
        });
        return found;
    }

    template <class Test>
    bool any_of(Test test) const {
        return std::ranges::any_of(slots_, [&](const auto& value) { return value && std::invoke(test, *value); });
    }

    std::vector<Pos> positions() const {
        return where([](const T&) { return true; });
    }

private:
    const std::optional<T>& slot(Pos pos) const { return slots_[index(pos)]; }
    std::optional<T>& slot(Pos pos) { return slots_[index(pos)]; }
    std::size_t index(Pos pos) const { return static_cast<std::size_t>(pos.pos_y) * width_ + pos.pos_x; }

    int width_ = 0;
    int height_ = 0;
    std::vector<std::optional<T>> slots_;
};

}  // namespace pendrake
