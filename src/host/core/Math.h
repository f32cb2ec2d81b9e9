#pragma once

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace orvane {

// x points right, y up and z away from the camera. Angles are degrees, counter-clockwise.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;

inline constexpr float kPi = 3.14159265358979323846f;

constexpr float Radians(float degrees) { return degrees * (kPi / 180); }
constexpr float Degrees(float radians) { return radians * (180 / kPi); }
constexpr float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

// Not clamped: easings overshoot.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}

// The unit vector along `vector`, or zero when it is too short to have a direction.
template <class V>
V Direction(const V& vector) {
  const float length = glm::length(vector);
  return length > 1e-5f ? vector / length : V(0);
}

template <class V>
V MoveTowards(const V& from, const V& to, float maxDistance) {
  return glm::distance(from, to) <= maxDistance ? to : from + Direction(to - from) * maxDistance;
}

inline Vec2 UnitVector(float degrees) { return {std::cos(Radians(degrees)), std::sin(Radians(degrees))}; }
inline float AngleOf(Vec2 direction) { return Degrees(std::atan2(direction.y, direction.x)); }

template <class V>
V CubicBezier(const V& p0, const V& p1, const V& p2, const V& p3, float t) {
  const float s = 1 - t;
  return p0 * (s * s * s) + p1 * (3 * s * s * t) + p2 * (3 * s * t * t) + p3 * (t * t * t);
}

// Straight alpha, components from 0 to 1; white by default.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr bool operator==(const Color&) const = default;
  constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
};

struct Rect {
  Vec2 min;
  Vec2 max;

  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) * 0.5f; }
  float Width() const { return max.x - min.x; }
  float Height() const { return max.y - min.y; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  bool Overlaps(const Rect& o) const {
    return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y;
  }
  bool operator==(const Rect&) const = default;
};

// A placement in the plane: the images of the two axes and of the origin.
struct Affine {
  Vec2 right{1, 0};
  Vec2 up{0, 1};
  Vec2 origin{0, 0};

  Vec2 ApplyToVector(Vec2 v) const { return right * v.x + up * v.y; }
  Vec2 Apply(Vec2 point) const { return origin + ApplyToVector(point); }
  Affine operator*(const Affine& inner) const {
    return {ApplyToVector(inner.right), ApplyToVector(inner.up), Apply(inner.origin)};
  }
  // A placement scaled to nothing maps every point back to the origin.
  Affine Inverse() const {
    const float determinant = right.x * up.y - up.x * right.y;
    const float k = determinant != 0 ? 1 / determinant : 0;
    Affine inverse{Vec2(up.y, -right.y) * k, Vec2(-up.x, right.x) * k, {}};
    inverse.origin = -inverse.ApplyToVector(origin);
    return inverse;
  }
};

}  // namespace orvane
