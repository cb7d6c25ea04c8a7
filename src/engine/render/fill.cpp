/*
 * Turns polygons with holes into graphics of one colour. rectangle and ellipse build outlines and
 * make_fill wraps one in a Fill, which later scales it, has Coverage measure outline and holes
 * apart, and paints the difference. Hit tests use the polygons themselves and need no pixels.
 * Curves become straight segments when the outline is built, so a larger scale adds no points to
 * them.
 */
#include "engine/render/fill.h"

#include "engine/render/coverage.h"
#include "engine/render/hash.h"

namespace pendrake {
namespace {

constexpr int STEPS_A_QUARTER = 16;

// Joins four arcs of 17 points each, starting at the right end of the bottom right corner. For an
// ellipse the inner rectangle shrinks to a point: bounds of 100 by 60 give radii 50 and 30, and
// all four centres coincide.
Polygon rounded(const Rect& rect, double rx, double ry) {
    const Rect inner{rect.x + rx, rect.y + ry, rect.w - 2 * rx, rect.h - 2 * ry};
    const Point centres[] = {
        {inner.right(), inner.bottom()}, {inner.x, inner.bottom()}, {inner.x, inner.y}, {inner.right(), inner.y}};
    Polygon outline;
    for (int quarter = 0; quarter < 4; ++quarter) {
        for (int step = 0; step <= STEPS_A_QUARTER; ++step) {
            const double angle = radians(90 * (quarter + static_cast<double>(step) / STEPS_A_QUARTER));
            outline.push_back(centres[quarter] + Point{rx * std::cos(angle), ry * std::sin(angle)});
        }
    }
    return outline;
}

Rect bounds_of(const Polygon& polygon) {
    if (polygon.empty()) return {};
    const auto [left, right] = std::ranges::minmax(polygon, {}, &Point::x);
    const auto [top, bottom] = std::ranges::minmax(polygon, {}, &Point::y);
    return Rect::between(left.x, top.y, right.x, bottom.y);
}

// Counts the edges that a ray to the right crosses; an odd number means inside. In a square from 0
// to 10, the point (4, 5) meets only the right edge.
bool inside(const Polygon& polygon, Point p) {
    bool within = false;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Point a = polygon[i];
        const Point b = polygon[(i + 1) % polygon.size()];
        // An edge counts only if its ends lie on different sides of p.y, which also rules out
        // horizontal edges and a division by zero.
        if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) / (b.y - a.y) * (b.x - a.x)) within = !within;
    }
    return within;
}

void cover(Coverage& coverage, FT_Library library, const Polygon& polygon, double scale) {
    // Too few points enclose nothing, and an empty polygon would make the size - 1 below wrap
    // around.
    if (polygon.size() < 3) return;
    std::vector<FT_Vector> points;
    // FreeType wants 64ths of a pixel with y up: (1.5, 2) at scale 2 becomes (192, -256).
    for (const Point p : polygon) points.push_back({std::lround(p.x * scale * 64), std::lround(-p.y * scale * 64)});
    std::vector<std::remove_pointer_t<decltype(FT_Outline::tags)>> tags(points.size(), FT_CURVE_TAG_ON);
    auto last = static_cast<decltype(FT_Outline::n_points)>(points.size() - 1);
    // The outline only points at these local arrays, so it must be rendered before they go.
    FT_Outline outline{1, static_cast<decltype(last)>(last + 1), points.data(), tags.data(), &last, FT_OUTLINE_NONE};
    coverage.add(library, outline);
}

class Fill : public Graphic {
public:
    // The base is initialised first, so the key and bounds are read before the polygons are moved
    // from. plain_ then has to read the members, not the arguments.
    Fill(Color color, Polygon&& outline, std::vector<Polygon>&& holes)
        : Graphic(key_of(color, outline, holes), bounds_of(outline)),
          color_(color),
          outline_(std::move(outline)),
          holes_(std::move(holes)),
          plain_(color.a == 0 || (holes_.empty() && is_rectangle(outline_))) {}

    std::optional<Color> solid() const override { return plain_ ? std::optional(color_) : std::nullopt; }

    bool hit(Point point) const override {
        return ink().contains(point) && inside(outline_, point) &&
               std::ranges::none_of(holes_, [point](const Polygon& hole) { return inside(hole, point); });
    }

    Raster rasterize(double scale, Rasterizer&) const override {
        const Box box = Box::covering(Affine::scaling(scale, scale)(ink()));
        const FreeTypeLibrary library = open_freetype();
        Coverage filled(box);
        Coverage cut(box);
        cover(filled, library.get(), outline_, scale);
        for (const Polygon& hole : holes_) cover(cut, library.get(), hole, scale);

        const auto bitmap = std::make_shared<Bitmap>(box.w, box.h);
        for (int y = 0; y < box.h; ++y) {
            const auto row = bitmap->row(y);
            // A hole over half of a full pixel leaves 255 - 128 = 127. Where a hole reaches beyond
            // the outline, the maximum keeps the result at 0.
            for (int x = 0; x < box.w; ++x) row[x] = color_.premultiplied(std::max(0, filled.at(x, y) - cut.at(x, y)));
        }
        return {bitmap, box.x, box.y};
    }

private:
    // Expects the first edge to be horizontal, as rectangle lists it; any other order is simply
    // rasterised.
    static bool is_rectangle(const Polygon& p) {
        return p.size() == 4 && p[0].y == p[1].y && p[1].x == p[2].x && p[2].y == p[3].y && p[3].x == p[0].x;
    }

    // Sizes go in before points, so the same points divided differently between outline and holes
    // feed the hash differently.
    static std::uint64_t key_of(Color color, const Polygon& outline, const std::vector<Polygon>& holes) {
        Hash hash;
        const auto add = [&hash](const Polygon& polygon) {
            hash.add(polygon.size());
            for (const Point p : polygon) hash.add(p.x, p.y);
        };
        add(outline);
        std::ranges::for_each(holes, add);
        return hash.add(color).value();
    }

    Color color_;
    Polygon outline_;
    std::vector<Polygon> holes_;
    // Whether filling the ink rectangle gives the same picture; at alpha 0 any shape does.
    bool plain_;
};

}  // namespace

Polygon rectangle(const Rect& rect, double corner_radius) {
    // At most half the shorter side: 30 on a 100 by 40 rectangle becomes 20.
    const double radius = std::min({corner_radius, rect.w / 2, rect.h / 2});
    if (radius > 0) return rounded(rect, radius, radius);
    return {{rect.x, rect.y}, {rect.right(), rect.y}, {rect.right(), rect.bottom()}, {rect.x, rect.bottom()}};
}

Polygon ellipse(const Rect& bounds) { return rounded(bounds, bounds.w / 2, bounds.h / 2); }

GraphicPtr make_fill(Color color, Polygon outline, std::vector<Polygon> holes) {
    return std::make_shared<Fill>(color, std::move(outline), std::move(holes));
}

}  // namespace pendrake
