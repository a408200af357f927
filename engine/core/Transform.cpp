/*
 * Works out world placement from the local position, rotation and scale by walking up the parents
 * on each call. Nothing is cached, so a change to a parent shows at once in its descendants. World
 * setters convert through the parent and store local values, positions by way of the virtual
 * SetLocalPosition. The hierarchy methods move the owning pointer between children lists and the
 * scene's roots.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/reflect/FieldCodec.h"
#include "engine/reflect/Register.h"

namespace engine {

TB_REGISTER(Transform, Component) {}

// Applies scale first, then rotation, then translation. With scale 2, a quarter turn about z and
// position (5, 0, 0), the point (1, 0, 0) goes to (2, 0, 0), (0, 2, 0) and finally (5, 2, 0).
glm::mat4 Transform::LocalMatrix() const {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), LocalPosition());
    m *= glm::mat4_cast(localRotation_);
    return glm::scale(m, localScale_);
}

glm::mat4 Transform::LocalToWorldMatrix() const {
    const Transform* parent = Parent();
    return parent ? parent->LocalToWorldMatrix() * LocalMatrix() : LocalMatrix();
}

glm::mat4 Transform::WorldToLocalMatrix() const {
    return glm::inverse(LocalToWorldMatrix());
}

Vector3 Transform::TransformPoint(const Vector3& point) const {
    return Vector3(LocalToWorldMatrix() * glm::vec4(point, 1.0f));
}

Vector3 Transform::InverseTransformPoint(const Vector3& point) const {
    return Vector3(WorldToLocalMatrix() * glm::vec4(point, 1.0f));
}

// Uses the rotation alone, so the length of the direction is kept whatever the scale and position.
Vector3 Transform::TransformDirection(const Vector3& direction) const {
    return Rotation() * direction;
}

Vector3 Transform::Position() const {
    const Transform* parent = Parent();
    return parent ? parent->TransformPoint(LocalPosition()) : LocalPosition();
}

void Transform::SetPosition(const Vector3& position) {
    const Transform* parent = Parent();
    // Under an unrotated parent at (10, 0, 0) with scale 2, the world position (14, 0, 0) becomes
    // the local (2, 0, 0).
    Vector3 local = parent ? parent->InverseTransformPoint(position) : position;
    // A parent scaled to 0 on an axis cannot be inverted: no local position reaches the asked
    // one, and the object stays where it is rather than becoming NaN.
    const Vector3 current = LocalPosition();
    for (int axis = 0; axis < 3; ++axis)
        if (!std::isfinite(local[axis])) local[axis] = current[axis];
    SetLocalPosition(local);
}

void Transform::SetPositionXY(float x, float y) {
    if (!std::isfinite(x) || !std::isfinite(y)) return;
    const Transform* parent = Parent();
    if (!parent) {
        SetLocalPosition({x, y, LocalPosition().z});
        return;
    }
    // Only z is taken from the present world position; SetPosition then turns all three values
    // into local ones, since a rotated parent can mix the axes.
    SetPosition({x, y, parent->TransformPoint(LocalPosition()).z});
}

Quaternion Transform::Rotation() const {
    const Transform* parent = Parent();
    return parent ? parent->Rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(const Quaternion& rotation) {
    const Transform* parent = Parent();
    // Cancels the parent's rotation from the left: under a parent turned by 30 degrees, a world
    // rotation of 90 about the same axis is stored as 60.
    localRotation_ = parent ? glm::inverse(parent->Rotation()) * rotation : rotation;
}

// Multiplies scales axis by axis and ignores rotation, so it only approximates the matrix when a
// rotated child sits under an unevenly scaled parent.
Vector3 Transform::LossyScale() const {
    const Transform* parent = Parent();
    return parent ? parent->LossyScale() * localScale_ : localScale_;
}

void Transform::Translate(const Vector3& offset, Space relativeTo) {
    if (relativeTo == Space::Self)
        SetPosition(Position() + TransformDirection(offset));
    else
        SetPosition(Position() + offset);
}

void Transform::Rotate(const Vector3& eulerDegrees, Space relativeTo) {
    const Quaternion delta = EulerDegrees(eulerDegrees);
    // Multiplying on the right turns about the object's own axes; on the left, as below, about the
    // world's.
    if (relativeTo == Space::Self)
        localRotation_ = localRotation_ * delta;
    else
        SetRotation(delta * Rotation());
}

Transform* Transform::Parent() const {
    GameObject* parent = GetGameObject()->Parent();
    return parent ? parent->GetTransform() : nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    GameObject* self = GetGameObject();
    GameObject* newParent = parent ? parent->GetGameObject() : nullptr;
    // Setting the same parent again changes nothing, not even the order among siblings.
    if (newParent == self->Parent()) return;
    if (parent && parent->IsChildOf(this)) return;  // would make a cycle

    // Read before the object is detached, because all three depend on the old parent.
    const Vector3 position = Position();
    const Quaternion rotation = Rotation();
    const Vector3 scale = LossyScale();

    // Holds the only ownership between the two lists; if nothing was detached, the method ends
    // before anything is linked.
    std::unique_ptr<GameObject> owned;
    if (GameObject* oldParent = self->Parent())
        owned = oldParent->DetachChild(self);
    else
        owned = Scene::Active().Detach(self);
    if (!owned) return;

    if (newParent) {
        owned->parent_ = newParent;
        newParent->children_.push_back(std::move(owned));
    } else {
        Scene::Active().roots_.push_back(std::move(owned));
    }
    if (worldPositionStays) {
        SetPosition(position);
        SetRotation(rotation);
        const Vector3 parentScale = parent ? parent->LossyScale() : Vector3(1.0f);
        // A world scale of 6 under a parent scale of 2 becomes a local 3. A parent axis of 0
        // cannot be divided by, so the old world scale is stored as it is.
        for (int axis = 0; axis < 3; ++axis)
            localScale_[axis] = parentScale[axis] != 0.0f ? scale[axis] / parentScale[axis] : scale[axis];
    }
    const bool inScene = newParent ? newParent->InScene() : true;
    // The scene flag is set before activation is refreshed, and both come after the object is
    // linked to its new parent.
    self->SetInScene(inScene);
    if (inScene) self->UpdateActivation();
}

int Transform::ChildCount() const {
    return static_cast<int>(GetGameObject()->Children().size());
}

Transform* Transform::GetChild(int index) const {
    const auto& children = GetGameObject()->Children();
    if (index < 0 || index >= static_cast<int>(children.size())) return nullptr;
    return children[index]->GetTransform();
}

// Each name is matched against direct children only, and the first match wins. "Body/Arm" looks
// for "Body" here, then for "Arm" among its children; an empty path gives this transform itself.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        // Without a slash the position is npos and substr takes the whole rest as the last name.
        const std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (const auto& child : current->GetGameObject()->Children())
            if (child->Name() == name) {
                next = child->GetTransform();
                break;
            }
        if (!next) return nullptr;
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(current);
}

namespace {
// The list that owns the object: its parent's children, or the scene's roots when it has no
// parent.
std::vector<std::unique_ptr<GameObject>>& SiblingList(GameObject* object) {
    return object->Parent()
               ? const_cast<std::vector<std::unique_ptr<GameObject>>&>(object->Parent()->Children())
               : const_cast<std::vector<std::unique_ptr<GameObject>>&>(Scene::Active().Roots());
}
}  // namespace

int Transform::GetSiblingIndex() const {
    GameObject* self = GetGameObject();
    const auto& siblings = SiblingList(self);
    for (std::size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == self) return static_cast<int>(i);
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    auto& siblings = SiblingList(GetGameObject());
    const int from = GetSiblingIndex();
    const int last = static_cast<int>(siblings.size()) - 1;
    // The inner max keeps the upper bound at 0 or more, as clamp needs bounds in order.
    const int to = std::clamp(index, 0, std::max(last, 0));
    if (from == to) return;
    std::unique_ptr<GameObject> moving = std::move(siblings[from]);
    siblings.erase(siblings.begin() + from);
    // After the erase, `to` is already the final index: moving A from 0 to 2 in A, B, C, D leaves
    // B, C, D, and the insert gives B, C, A, D.
    siblings.insert(siblings.begin() + to, std::move(moving));
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(static_cast<int>(SiblingList(GetGameObject()).size()) - 1);
}

// The walk starts at the object itself, so a transform counts as its own child; SetParent relies
// on this to refuse itself as a parent.
bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->Parent())
        if (t == ancestor) return true;
    return false;
}

namespace {
// The order must follow the enumerators of Space.
constexpr std::array<std::string_view, 2> kSpaceNames = {"Self", "World"};
}

void FieldCodec<Space, void>::Read(Space& out, const nlohmann::json& value, LoadContext& context) {
    ReadEnumByName(out, value, context, kSpaceNames, "space");
}

}  // namespace engine
