// Vector, quaternion and colour types shared by every layer.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;

struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    bool operator==(const Color&) const = default;
    Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Exact at both ends, which from + (to - from) * t is not.
    static Color Lerp(const Color& from, const Color& to, float t) {
        const float s = 1.0f - t;
        return {from.r * s + to.r * t, from.g * s + to.g * t, from.b * s + to.b * t, from.a * s + to.a * t};
    }
};

// Rotation from Euler angles in degrees, applied z, then x, then y (the usual 2D-engine order).
Quaternion EulerDegrees(const Vector3& degrees);
// Euler angles in degrees, each in [0, 360).
Vector3 ToEulerDegrees(const Quaternion& rotation);

}  // namespace engine
