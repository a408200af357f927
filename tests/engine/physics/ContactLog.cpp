/*
 * Turns trigger callbacks into text lines in one shared list, so that tests can compare contacts
 * and their order.
 */
#include "ContactLog.h"

#include "engine/reflect/Register.h"

namespace physics_test {

TB_REGISTER(ContactListener, engine::Component) {}

std::vector<std::string>& ContactLines() {
    // Lives as long as the process, so tests must clear it themselves.
    static std::vector<std::string> lines;
    return lines;
}

void ContactListener::OnTriggerEnter2D(engine::Collider2D& other) {
    // Logged before the callback runs, so lines caused by the callback come after their cause.
    ContactLines().push_back("Enter " + (label.empty() ? Name() : label) + "<-" + other.Name());
    if (onEnter) onEnter(other);
}

void ContactListener::OnTriggerExit2D(engine::Collider2D& other) {
    ContactLines().push_back("Exit " + (label.empty() ? Name() : label) + "<-" + other.Name());
    if (onExit) onExit(other);
}

engine::BoxCollider2D* AddBox(const std::string& name, float x, float y, engine::Vector2 size,
                              bool isTrigger) {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->GetTransform()->SetPosition({x, y, 0.0f});
    auto* box = object->AddComponent<engine::BoxCollider2D>();
    box->size = size;
    box->isTrigger = isTrigger;
    object->AddComponent<ContactListener>();
    return box;
}

}  // namespace physics_test
