#pragma once

#include <cmath>
#include <cstdint>

namespace engine {

// A point or an offset, in points. The origin is bottom left and y is up.
struct Vec2 {
    double x = 0;
    double y = 0;

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(double factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(double divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr bool operator==(const Vec2&) const = default;

    double length() const { return std::hypot(x, y); }
};

inline constexpr Vec2 kCenter{0.5, 0.5};

struct Size {
    double width = 0;
    double height = 0;

    constexpr Size operator*(double factor) const { return {width * factor, height * factor}; }
    constexpr bool operator==(const Size&) const = default;

    // The point at the given shares of the width and the height.
    constexpr Vec2 at(Vec2 share) const { return {width * share.x, height * share.y}; }
    constexpr Vec2 center() const { return at(kCenter); }
};

struct Rect {
    Vec2 origin;
    Size size;

    constexpr double minX() const { return origin.x; }
    constexpr double maxX() const { return origin.x + size.width; }
    constexpr double minY() const { return origin.y; }
    constexpr double maxY() const { return origin.y + size.height; }
    constexpr Vec2 center() const { return origin + size.center(); }
    constexpr bool contains(Vec2 p) const { return p.x >= minX() && p.x <= maxX() && p.y >= minY() && p.y <= maxY(); }
    constexpr bool operator==(const Rect&) const = default;
};

struct Insets {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
};

// An affine map of the plane: where the two axes and the origin end up.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    constexpr Vec2 apply(Vec2 p) const { return xAxis * p.x + yAxis * p.y + origin; }
    // The smallest upright rectangle around the mapped one.
    Rect apply(const Rect& rect) const;
    // The map that applies `inner` first and then this one.
    Transform operator*(const Transform& inner) const;
    // A map that flattens the plane has no inverse; its "inverse" sends every point outside any rectangle.
    Transform inverse() const;
};

struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    // Each channel as a share of 255, multiplied.
    constexpr Color operator*(Color other) const {
        constexpr auto times = [](int p, int q) { return static_cast<std::uint8_t>((p * q + 127) / 255); };
        return {times(r, other.r), times(g, other.g), times(b, other.b), times(a, other.a)};
    }
    constexpr Color withAlpha(std::uint8_t alpha) const { return {r, g, b, alpha}; }
    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kGrey{166, 166, 166};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kTransparent{0, 0, 0, 0};

// Exactly `from` at 0 and exactly `to` at 1; other amounts may overshoot.
constexpr double mix(double from, double to, double amount) {
    return from * (1 - amount) + to * amount;
}
constexpr Vec2 mix(Vec2 from, Vec2 to, double amount) {
    return {mix(from.x, to.x, amount), mix(from.y, to.y, amount)};
}
Color mix(Color from, Color to, double amount);

// Rounds to the nearest value that a colour channel can hold.
std::uint8_t toChannel(double value);

} // namespace engine
