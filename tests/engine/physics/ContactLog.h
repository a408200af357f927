// Test helpers for trigger contacts: a component that writes every enter and exit it hears into
// one shared list, and objects with colliders placed in a line.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"

namespace physics_test {

// "Enter A<-B": A's component heard B enter; the list is shared by every listener.
std::vector<std::string>& ContactLines();

class ContactListener : public engine::Component {
    TB_COMPONENT(ContactListener)
  public:
    std::string label;  // empty: the object's name
    std::function<void(engine::Collider2D&)> onEnter;
    std::function<void(engine::Collider2D&)> onExit;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
};

// An object at (x, y) with a box collider and a listener.
engine::BoxCollider2D* AddBox(const std::string& name, float x, float y, engine::Vector2 size = {1.0f, 1.0f},
                              bool isTrigger = true);

}  // namespace physics_test
