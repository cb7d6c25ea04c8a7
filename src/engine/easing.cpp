/*
 * Turns a share of time into a share of the way by looking up a curve in one table indexed by
 * Ease. The base curves run from 0 to 1, and two templates derive others from them by mirroring.
 * The ends are answered before the lookup, so a curve need not hit 0 and 1 exactly; names are
 * searched in the same table.
 */
#include "engine/easing.h"

#include <array>
#include <cmath>
#include <numbers>

namespace pendrake {
namespace {

using Curve = double (*)(double);
using std::numbers::pi;

double linear(double t) { return t; }
double hold(double) { return 0; }
double quad(double t) { return t * t; }
double cubic(double t) { return t * t * t; }
double sine(double t) { return 1 - std::cos(t * pi / 2); }
// 2^10 - 1 is 1023, which brings the curve to 1 at t = 1.
double expo(double t) { return (std::exp2(10 * t) - 1) / 1023; }
// Below 0 until t passes 1.7 / 2.7: at 0.5 it gives 0.25 * (1.35 - 1.7) = -0.0875.
double back(double t) { return t * t * (2.7 * t - 1.7); }
double elastic(double t) { return expo(t) * std::cos((1 - t) * 20 * pi / 3); }

/// A ball dropped at 0 that comes to rest at 1: each rebound lasts half as long as the one before.
double bounce(double t) {
    // The fall lasts 1 and the rebounds 1, 0.5 and 0.25, 2.75 in all.
    double time = t * 2.75;
    if (time < 1) return time * time;
    time -= 1;
    double half = 0.5;
    for (; time > 2 * half && half > 0.125; half /= 2) time -= 2 * half;
    // A rebound dips to 1 - half²: t = 0.5 leaves time = 0.375, so 0.75 + 0.125² = 0.765625.
    return 1 - half * half + (time - half) * (time - half);
}

template <Curve in>
double out(double t) {
    return 1 - in(1 - t);
}

template <Curve in>
double in_out(double t) {
    return t < 0.5 ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

struct NamedCurve {
    std::string_view name;
    Curve curve;
};

// In the order of Ease.
// clang-format off
constexpr auto CURVES = std::to_array<NamedCurve>({
    {"linear", linear},     {"hold", hold},
    {"quad_in", quad},      {"quad_out", out<quad>},   {"quad_in_out", in_out<quad>},
    {"cubic_in", cubic},    {"cubic_out", out<cubic>}, {"cubic_in_out", in_out<cubic>},
    {"sine_in", sine},      {"sine_out", out<sine>},   {"sine_in_out", in_out<sine>},
    {"expo_in", expo},      {"expo_out", out<expo>},   {"expo_in_out", in_out<expo>},
    {"back_in", back},      {"back_out", out<back>},   {"back_in_out", in_out<back>},
    {"bounce_out", bounce}, {"elastic_out", out<elastic>},
});
// clang-format on
static_assert(CURVES.size() == static_cast<std::size_t>(Ease::elastic_out) + 1);

}  // namespace

double eased(Ease ease, double t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    return CURVES[static_cast<std::size_t>(ease)].curve(t);
}

std::optional<Ease> ease_named(std::string_view name) {
    for (std::size_t i = 0; i < CURVES.size(); ++i) {
        if (CURVES[i].name == name) return static_cast<Ease>(i);
    }
    return std::nullopt;
}

}  // namespace pendrake
