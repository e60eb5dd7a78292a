/*
 * Turns a share of time into progress by a table of curves. Only the "in" curves are written out;
 * `out` plays one backwards and upside down, and `inOut` joins both at half size. The table's
 * order ties each name and curve to its Easing value, so all must change together.
 */
#include "engine/actions/Easing.h"

#include <numbers>

namespace engine {
namespace {

using Curve = double (*)(double);

double linear(double t) {
    return t;
}

double step(double) {
    return 0;
}

double sine(double t) {
    return 1 - std::cos(t * std::numbers::pi / 2);
}

double quad(double t) {
    return t * t;
}

double back(double t) {
    // Overshoots by a tenth.
    constexpr double kPull = 1.70158;
    return t * t * ((kPull + 1) * t - kPull);
}

// A dropped ball, played backwards: each hop is half as long as the one before it, and a quarter as high.
double bounce(double t) {
    constexpr double kHalfHops = 2.75;
    // Measured from the top of the current hop; the next top is one and a half half-hops on. At t
    // = 0.5 it is 1.375, past the first half-hop of 1, so it becomes -0.125 with a half-hop of
    // 0.5, and the height is 0.25 - 0.015625 = 0.234375.
    double sinceTop = (1 - t) * kHalfHops;
    double halfHop = 1;
    for (; sinceTop > halfHop && halfHop > 0.125; halfHop /= 2)
        sinceTop -= halfHop * 1.5;
    return halfHop * halfHop - sinceTop * sinceTop;
}

// A swing that doubles ten times on its way to 1. At 0 it gives about -0.0005, which `ease` never
// lets through.
double elastic(double t) {
    constexpr double kPeriod = 0.3;
    return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * std::numbers::pi / kPeriod);
}

template <Curve in>
double out(double t) {
    return 1 - in(1 - t);
}

template <Curve in>
double inOut(double t) {
    return t < 0.5 ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

struct NamedCurve {
    std::string_view name;
    Curve curve;
};

// In the order of Easing.
constexpr std::array<NamedCurve, 17> kCurves{{
    {"linear", linear},
    {"step", step},
    {"sineIn", sine},
    {"sineOut", out<sine>},
    {"sineInOut", inOut<sine>},
    {"quadIn", quad},
    {"quadOut", out<quad>},
    {"quadInOut", inOut<quad>},
    {"backIn", back},
    {"backOut", out<back>},
    {"backInOut", inOut<back>},
    {"bounceIn", bounce},
    {"bounceOut", out<bounce>},
    {"bounceInOut", inOut<bounce>},
    {"elasticIn", elastic},
    {"elasticOut", out<elastic>},
    {"elasticInOut", inOut<elastic>},
}};

} // namespace

double ease(Easing easing, double time) {
    if (time <= 0 || time >= 1)
        return std::clamp(time, 0.0, 1.0);
    return kCurves.at(static_cast<std::size_t>(easing)).curve(time);
}

std::optional<Easing> easingNamed(std::string_view name) {
    const auto* found = std::ranges::find(kCurves, name, &NamedCurve::name);
    if (found == kCurves.end())
        return std::nullopt;
    return static_cast<Easing>(found - kCurves.begin());
}

} // namespace engine
