/*
 * Plane geometry in doubles, with y growing downwards, and its counterpart in whole pixels.
 * Intersections are built from edges and may come out with negative sizes, which count as empty,
 * so test a result with empty() before using its size. Affine carries points and rectangles from
 * one coordinate system to another, and its inverse carries them back.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace pendrake {

constexpr double radians(double degrees) { return degrees * std::numbers::pi / 180; }

struct Point {
    double x = 0;
    double y = 0;

    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Point operator*(Point a, double k) { return {a.x * k, a.y * k}; }
    friend constexpr bool operator==(Point, Point) = default;
};

inline double distance(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }
// Nothing clamps t: below 0 or above 1 the result lies on the line beyond a or b.
constexpr Point mix(Point a, Point b, double t) { return a + (b - a) * t; }

struct Rect {
    double x = 0;
    double y = 0;
    double w = 0;
    double h = 0;

    static constexpr Rect between(double left, double top, double right, double bottom) {
        return {left, top, right - left, bottom - top};
    }
    static constexpr Rect around(Point centre, double w, double h) {
        return {centre.x - w / 2, centre.y - h / 2, w, h};
    }

    constexpr double right() const { return x + w; }
    constexpr double bottom() const { return y + h; }
    constexpr Point centre() const { return {x + w / 2, y + h / 2}; }
    // Written as a negation so that a NaN size counts as empty too.
    constexpr bool empty() const { return !(w > 0 && h > 0); }
    // The left and top edges belong to the rectangle, the right and bottom ones do not, so a point
    // on a shared edge is in one neighbour only.
    constexpr bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
    // Rectangles that merely touch share no area and do not overlap.
    constexpr bool overlaps(const Rect& other) const { return !(*this & other).empty(); }
    constexpr Rect grown(double margin) const { return {x - margin, y - margin, w + 2 * margin, h + 2 * margin}; }

    friend constexpr Rect operator&(const Rect& a, const Rect& b) {
        return between(std::max(a.x, b.x), std::max(a.y, b.y), std::min(a.right(), b.right()),
                       std::min(a.bottom(), b.bottom()));
    }
    friend constexpr Rect operator|(const Rect& a, const Rect& b) {
        // An empty rectangle adds nothing, not even its position, so a union can be gathered
        // starting from Rect{}.
        if (a.empty() || b.empty()) return a.empty() ? b : a;
        return between(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.right(), b.right()),
                       std::max(a.bottom(), b.bottom()));
    }
    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

/// A rectangle of whole pixels.
struct Box {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;

    /// Moves each edge to the nearest pixel border, so that rectangles which touch still touch.
    static Box nearest(const Rect& r) {
        // Halves go up on both sides of zero, 2.5 to 3 and -2.5 to -2, so the rounding does not
        // change with the sign.
        const auto snap = [](double edge) { return static_cast<int>(std::floor(edge + 0.5)); };
        // The size comes from the snapped edges, not from rounding w: x = 0.4 and w = 1.2 give
        // edges 0 and 2, so a width of 2.
        return {snap(r.x), snap(r.y), snap(r.right()) - snap(r.x), snap(r.bottom()) - snap(r.y)};
    }
    static Box covering(const Rect& r) {
        // The edges are whole by now, so nearest only converts them: 0.4 to 1.2 becomes 0 to 2.
        return nearest(Rect::between(std::floor(r.x), std::floor(r.y), std::ceil(r.right()), std::ceil(r.bottom())));
    }

    constexpr bool empty() const { return w <= 0 || h <= 0; }
    constexpr Rect rect() const { return {1.0 * x, 1.0 * y, 1.0 * w, 1.0 * h}; }

    friend constexpr Box operator&(const Box& a, const Box& b) {
        const int left = std::max(a.x, b.x);
        const int top = std::max(a.y, b.y);
        return {left, top, std::min(a.x + a.w, b.x + b.w) - left, std::min(a.y + a.h, b.y + b.h) - top};
    }
    friend constexpr bool operator==(const Box&, const Box&) = default;
};

/// Maps (x, y) to (a·x + c·y + tx, b·x + d·y + ty). In `outer * inner` the inner one applies first.
struct Affine {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    static constexpr Affine translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static constexpr Affine scaling(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }

    constexpr double determinant() const { return a * d - b * c; }
    // True for scaling, mirroring and shifting alone; a quarter turn does not count, though it
    // keeps rectangles upright.
    constexpr bool upright() const { return b == 0 && c == 0; }

    /// A transform that flattens the plane has no inverse; it yields one that sends every point far away.
    constexpr Affine inverse() const {
        const double det = determinant();
        if (det == 0) return {0, 0, 0, 0, 1e9, 1e9};
        // The shift is undone in the scaled plane: for a = d = 2 and tx = 10, det is 4, a becomes
        // 0.5 and tx -20 / 4 = -5, so 3 goes to 16 and back to 3.
        return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
    }

    constexpr Point operator()(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

    /// The upright rectangle around the image of `r`.
    Rect operator()(const Rect& r) const {
        const Point centre = (*this)(r.centre());
        // Absolute values keep the size positive under mirroring and turning: a quarter turn (a =
        // d = 0, b = 1, c = -1) makes 4 by 2 into 2 by 4.
        return Rect::around(centre, std::abs(a) * r.w + std::abs(c) * r.h, std::abs(b) * r.w + std::abs(d) * r.h);
    }

    friend constexpr Affine operator*(const Affine& m, const Affine& n) {
        // The outer matrix also acts on the inner shift: scaling by 2 after a shift of 3 gives tx
        // = 6, the other order tx = 3.
        return {m.a * n.a + m.c * n.b, m.b * n.a + m.d * n.b,          m.a * n.c + m.c * n.d,
                m.b * n.c + m.d * n.d, m.a * n.tx + m.c * n.ty + m.tx, m.b * n.tx + m.d * n.ty + m.ty};
    }
    friend constexpr bool operator==(const Affine&, const Affine&) = default;
};

}  // namespace pendrake
