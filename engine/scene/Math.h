/*
 * Vector and colour arithmetic works on plain floats and returns new values, apart from the
 * compound assignments, which change the vector in place. The operators and both lerp functions
 * don't clamp: a t outside 0..1 runs past the ends, and a Color may leave its usual range.
 * Equality is exact on each component.
 */
#pragma once
// Small value types shared by every engine module: 2D vectors, colours, angles.
#include <cmath>
#include <cstdint>

namespace cc {

constexpr float kPi = 3.14159265358979f;
constexpr float kDegToRad = kPi / 180.0f;
constexpr float kRadToDeg = 180.0f / kPi;

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
    Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
    Vec2& operator*=(float s) { x *= s; y *= s; return *this; }
    constexpr bool operator==(const Vec2&) const = default;
    float length() const { return std::sqrt(x * x + y * y); }
    float lengthSquared() const { return x * x + y * y; }
    // A vector of length 1e-6 or less gives (0, 0), which avoids dividing by zero, so callers
    // can't count on a result of length 1.
    Vec2 normalized() const { float l = length(); return l > 1e-6f ? Vec2{x / l, y / l} : Vec2{}; }
    static float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
    // Positive when b lies counter-clockwise of a with y pointing up: (1, 0) and (0, 1) give 1.
    static float cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
    static float distance(Vec2 a, Vec2 b) { return (a - b).length(); }
    static Vec2 lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
};
inline Vec2 operator*(float s, Vec2 v) { return v * s; }

/// Rotates v by deg degrees counter-clockwise.
inline Vec2 rotateDeg(Vec2 v, float deg) {
    float c = std::cos(deg * kDegToRad), s = std::sin(deg * kDegToRad);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

/// Colour with components in 0..1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr bool operator==(const Color&) const = default;
    static Color rgba8(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    static Color lerp(const Color& x, const Color& y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
};

/// Parses "#RRGGBB" or "#RRGGBBAA"; returns false on anything else.
bool parseHexColor(const char* text, Color& out);

inline float clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
// Lands exactly on target once it is within maxDelta, so it doesn't overshoot: towards 10 by 3, 9
// gives 10 and 0 gives 3.
inline float moveTowards(float cur, float target, float maxDelta) {
    if (std::fabs(target - cur) <= maxDelta) return target;
    return cur + (target > cur ? maxDelta : -maxDelta);
}
/// Angle in (-180, 180].
inline float wrapAngle180(float deg) {
    // The remainder keeps the sign of deg and lies in (-360, 360), so one full turn of correction
    // is enough: 540 becomes 180 and stays, -540 becomes -180 and then 180.
    deg = std::fmod(deg, 360.0f);
    if (deg > 180) deg -= 360;
    if (deg <= -180) deg += 360;
    return deg;
}
/// Rounds to the nearest whole number, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
inline int roundHalfEven(double v) { return static_cast<int>(std::nearbyint(v)); }

}  // namespace cc
