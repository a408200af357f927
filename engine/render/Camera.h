// An orthographic camera. It looks along +z from its position (the usual camera sits at
// z = -10); orthographicSize is half the visible height in world units. Screen points are
// pixels with the origin at the bottom left; their z is the distance in front of the camera.
#pragma once

#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Camera : public Component {
    TB_COMPONENT(Camera)
  public:
    float orthographicSize = 5.0f;
    Color backgroundColor{0.0f, 0.0f, 0.0f, 1.0f};

    // The enabled camera on an object tagged "MainCamera", or null.
    static Camera* Main();

    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    // World point → screen pixel (origin bottom left, z = distance in front).
    glm::mat4 WorldToScreenMatrix() const;
    // World units per screen pixel.
    float WorldUnitsPerPixel() const;

    void OnEnable() override;
    void OnDisable() override;

  private:
    static std::vector<Camera*>& Enabled();
};

}  // namespace engine
