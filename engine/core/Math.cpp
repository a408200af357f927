#include "engine/core/Math.h"

#include <cmath>

namespace engine {

Quaternion EulerDegrees(const Vector3& degrees) {
    const Vector3 r = glm::radians(degrees);
    // A 2D game turns about z nearly always: the other two factors are then the identity.
    if (degrees.x == 0.0f && degrees.y == 0.0f) return glm::angleAxis(r.z, Vector3(0, 0, 1));
    const Quaternion qx = glm::angleAxis(r.x, Vector3(1, 0, 0));
    const Quaternion qy = glm::angleAxis(r.y, Vector3(0, 1, 0));
    const Quaternion qz = glm::angleAxis(r.z, Vector3(0, 0, 1));
    return qy * qx * qz;
}

namespace {
float Wrap360(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0) wrapped += 360.0f;
    if (wrapped >= 359.9995f) wrapped = 0.0f;
    return wrapped;
}
}  // namespace

Vector3 ToEulerDegrees(const Quaternion& q) {
    // Inverse of qy * qx * qz: rotation matrix R = Ry Rx Rz.
    const glm::mat3 m = glm::mat3_cast(q);
    // m[col][row]; R[1][2] (row 1, col 2) = -sin(x).
    const float sx = -m[2][1];
    float x, y, z;
    if (std::fabs(sx) < 0.99999f) {
        x = std::asin(sx);
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        x = sx > 0 ? glm::half_pi<float>() : -glm::half_pi<float>();
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

}  // namespace engine
