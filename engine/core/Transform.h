// Position, rotation and scale relative to the parent, and the hierarchy of the object.
#pragma once

#include <string_view>

#include <glm/mat4x4.hpp>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/reflect/FieldCodecFwd.h"

namespace engine {

enum class Space { Self, World };

class Transform : public Component {
    TB_COMPONENT(Transform)
  public:
    virtual Vector3 LocalPosition() const { return localPosition_; }
    virtual void SetLocalPosition(const Vector3& position) { localPosition_ = position; }
    const Quaternion& LocalRotation() const { return localRotation_; }
    void SetLocalRotation(const Quaternion& rotation) { localRotation_ = rotation; }
    const Vector3& LocalScale() const { return localScale_; }
    void SetLocalScale(const Vector3& scale) { localScale_ = scale; }
    Vector3 LocalEulerAngles() const { return ToEulerDegrees(localRotation_); }
    void SetLocalEulerAngles(const Vector3& degrees) { localRotation_ = EulerDegrees(degrees); }

    Vector3 Position() const;
    void SetPosition(const Vector3& position);
    // Moves to world x and y, keeping the world z, without reading the world place of an object
    // at the top of the scene; a place that is not finite leaves the object where it is.
    void SetPositionXY(float x, float y);
    Quaternion Rotation() const;
    void SetRotation(const Quaternion& rotation);
    Vector3 EulerAngles() const { return ToEulerDegrees(Rotation()); }
    void SetEulerAngles(const Vector3& degrees) { SetRotation(EulerDegrees(degrees)); }
    Vector3 LossyScale() const;

    glm::mat4 LocalMatrix() const;
    glm::mat4 LocalToWorldMatrix() const;
    glm::mat4 WorldToLocalMatrix() const;
    Vector3 TransformPoint(const Vector3& point) const;
    Vector3 InverseTransformPoint(const Vector3& point) const;
    Vector3 TransformDirection(const Vector3& direction) const;
    Vector3 Right() const { return TransformDirection({1, 0, 0}); }
    Vector3 Up() const { return TransformDirection({0, 1, 0}); }

    // Moves along the object's own axes (Self) or the world's.
    void Translate(const Vector3& offset, Space relativeTo = Space::Self);
    void Rotate(const Vector3& eulerDegrees, Space relativeTo = Space::Self);

    Transform* Parent() const;
    // Keeps the world position, rotation and scale when worldPositionStays; otherwise the local ones.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int ChildCount() const;
    Transform* GetChild(int index) const;
    // A descendant by name, or by a path of names separated by "/".
    Transform* Find(std::string_view path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Transform* ancestor) const;

  private:
    Vector3 localPosition_{0.0f};
    Quaternion localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    Vector3 localScale_{1.0f};
};

// "Self" or "World" (or 0, 1).
TB_DECLARE_VALUE_CODEC(Space);

}  // namespace engine
