/*
 * Maps rectangles through affine transforms, chains and inverts those, and blends colours within a
 * channel's range.
 */
#include "engine/base/Geometry.h"

#include <algorithm>
#include <limits>

namespace engine {

Rect Transform::apply(const Rect& rect) const {
    const Vec2 across = xAxis * rect.size.width;
    const Vec2 up = yAxis * rect.size.height;
    // A quarter turn of a 4 by 2 rectangle gives across (0, 4) and up (-2, 0), so the lowest
    // corner is (-2, 0) from the mapped origin and the size 2 by 4.
    const Vec2 toLowestCorner{std::min(across.x, 0.0) + std::min(up.x, 0.0),
                              std::min(across.y, 0.0) + std::min(up.y, 0.0)};
    return {apply(rect.origin) + toLowestCorner,
            {std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)}};
}

Transform Transform::operator*(const Transform& inner) const {
    return {xAxis * inner.xAxis.x + yAxis * inner.xAxis.y, xAxis * inner.yAxis.x + yAxis * inner.yAxis.y,
            apply(inner.origin)};
}

Transform Transform::inverse() const {
    const double determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (determinant == 0) {
        constexpr double kFarAway = std::numeric_limits<float>::max();
        // Empty braces make both axes zero, not the default unit vectors, so the input point no
        // longer matters.
        return {{}, {}, {kFarAway, kFarAway}};
    }
    Transform result{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
    // The result's origin is still zero here, so apply() is the linear part alone: for scale 2 and
    // origin (10, 0) it gives (5, 0), negated to (-5, 0).
    result.origin = -result.apply(origin);
    return result;
}

Color mix(Color from, Color to, double amount) {
    const auto channel = [amount](double a, double b) { return toChannel(mix(a, b, amount)); };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

std::uint8_t toChannel(double value) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0, 255.0)));
}

} // namespace engine
