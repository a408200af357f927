/*
 * Converts points between world space and screen pixels for an orthographic view, and keeps the
 * list of enabled cameras that Main searches. Enabling adds a camera to that list and disabling
 * removes it, so Main sees just the active ones and returns the first with the tag. Both
 * directions of the conversion rest on WorldUnitsPerPixel, so they must change together to stay
 * inverses.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Tags.h"
#include "engine/core/Transform.h"
#include "engine/platform/Platform.h"
#include "engine/reflect/Register.h"

namespace engine {

TB_REGISTER(Camera, Component) {
    r.Field("orthographicSize", &Camera::orthographicSize);
    r.Field("backgroundColor", &Camera::backgroundColor);
}

std::vector<Camera*>& Camera::Enabled() {
    static std::vector<Camera*> cameras;
    return cameras;
}

void Camera::OnEnable() {
    Enabled().push_back(this);
}

void Camera::OnDisable() {
    std::erase(Enabled(), this);
}

Camera* Camera::Main() {
    // Built-in tags have fixed ids.
    static const int mainCameraTag = Tags::Id("MainCamera");
    for (Camera* camera : Enabled())
        if (camera->GetGameObject()->CompareTag(mainCameraTag)) return camera;
    return nullptr;
}

float Camera::WorldUnitsPerPixel() const {
    // With a size of 5 and a screen 1000 pixels high this gives 0.01, so one world unit covers 100
    // pixels. The height must not be zero.
    return 2.0f * orthographicSize / static_cast<float>(Platform::ScreenHeight());
}

glm::mat4 Camera::WorldToScreenMatrix() const {
    const float pixelsPerUnit = 1.0f / WorldUnitsPerPixel();
    glm::mat4 view = glm::translate(
        glm::mat4(1.0f), Vector3(Platform::ScreenWidth() * 0.5f, Platform::ScreenHeight() * 0.5f, 0.0f));
    view = glm::scale(view, Vector3(pixelsPerUnit, pixelsPerUnit, 1.0f));
    // Read right to left: into camera space, scaled to pixels, then moved so that the camera's own
    // position lands mid-screen.
    return view * GetTransform()->WorldToLocalMatrix();
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    return Vector3(WorldToScreenMatrix() * glm::vec4(world, 1.0f));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    const float unitsPerPixel = WorldUnitsPerPixel();
    const Vector3 local{(screen.x - Platform::ScreenWidth() * 0.5f) * unitsPerPixel,
                        (screen.y - Platform::ScreenHeight() * 0.5f) * unitsPerPixel, screen.z};
    return GetTransform()->TransformPoint(local);
}

}  // namespace engine
