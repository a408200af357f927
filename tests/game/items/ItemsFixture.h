// The fixture main scene with the real item bar (three slots), item manager, picked-item object
// and item pop-up ("Scenes/ItemsMain"), on a 1080 x 1920 screen whose camera shows 100 pixels
// per world unit with the world origin at pixel (540, 960). Level targets are added per test.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "game/FacadeFixture.h"

namespace game {
class InventoryManager;
class ItemInventoryTab;
class Slot;
class UIItem;
}  // namespace game

namespace game_test {

class ItemsFixture {
  public:
    ItemsFixture();

    game::InventoryManager& Manager() const;
    game::ItemInventoryTab& Bar() const;
    game::Slot& SlotAt(int index) const;
    // The slot's item view, or null.
    game::UIItem* ViewAt(int index) const;
    engine::GameObject& Picked() const;
    std::string LabelAt(int index) const;

    static engine::Vector2 ScreenOf(engine::Vector2 world) {
        return {540.0f + world.x * 100.0f, 960.0f + world.y * 100.0f};
    }
    // Presses slot `index`, moves the finger to the screen point of `world` and, if asked, lets go.
    void DragFromSlot(int index, engine::Vector2 world, bool release = true);
    void Release(engine::Vector2 world);
    // A level object with a flowchart (scene document objects).
    void AddLevel(const std::string& objectsJson);

    FacadeFixture game;
};

}  // namespace game_test
