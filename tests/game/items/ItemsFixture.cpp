/*
 * Brings up the item scene and plays a finger on it for the item tests. The constructor resets the
 * event system and sets the screen size before the scene loads, then starts the scene and pushes
 * the bar's panel. The accessors dereference what they look up, so they need that scene alive.
 * Gestures are injected pointer events, each followed by world steps that let the components
 * react.
 */
#include "game/items/ItemsFixture.h"

#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/events/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "items/InventoryManager.h"
#include "items/ItemInventoryTab.h"
#include "items/UIItem.h"
#include "ui/UIManager.h"

namespace game_test {

ItemsFixture::ItemsFixture() {
    engine::EventSystem::Reset();
    engine::Platform::SetScreenSize(1080, 1920);
    game.Load("Scenes/ItemsMain");
    // The size is half the visible height: 1920 pixels over 2 x 9.6 units gives the 100 pixels per
    // unit that ScreenOf counts with.
    engine::Camera::Main()->orthographicSize = 9.6f;
    game.Start();
    // As during a level: the bar is up and takes touches.
    game::UIManager::Instance().PushPanel(game::UIPanelType::ItemInventoryTab_Panel);
    game.world.Step();
}

game::InventoryManager& ItemsFixture::Manager() const {
    return *game::InventoryManager::Instance();
}

game::ItemInventoryTab& ItemsFixture::Bar() const {
    return *game::ItemInventoryTab::Instance();
}

game::Slot& ItemsFixture::SlotAt(int index) const {
    // An index outside the bar throws here; a negative one turns into a huge unsigned number and
    // throws too.
    return *Bar().SlotArry.at(static_cast<std::size_t>(index));
}

game::UIItem* ItemsFixture::ViewAt(int index) const {
    return SlotAt(index).View();
}

engine::GameObject& ItemsFixture::Picked() const {
    return *Manager().PickedItem();
}

std::string ItemsFixture::LabelAt(int index) const {
    game::UIItem* view = ViewAt(index);
    if (!view) return "(empty)";
    const engine::Text* label = view->GetGameObject()->GetComponentInChildren<engine::Text>(true);
    return label ? label->text : "(no label)";
}

void ItemsFixture::DragFromSlot(int index, engine::Vector2 world, bool release) {
    engine::Vector2 from;
    // A failed assertion leaves this helper, not the calling test, which goes on without a drag.
    ASSERT_TRUE(engine::Input::ScreenPointOf(*SlotAt(index).GetGameObject(), from));
    engine::Input::InjectPointerDown(from);
    game.world.Step();
    const engine::Vector2 to = ScreenOf(world);
    // The drag begins a few pixels away, as a finger's does: the grab offset stays small.
    const engine::Vector2 start = from + glm::normalize(to - from) * 12.0f;
    engine::Input::InjectPointerMove(start);
    game.world.Step();
    constexpr int kSteps = 8;
    for (int i = 1; i <= kSteps; ++i) {
        // The eighth step lands exactly on the target, the fourth halfway between start and
        // target.
        engine::Input::InjectPointerMove(start + (to - start) * (static_cast<float>(i) / kSteps));
        game.world.Step();
    }
    // The finger rests there a moment: contacts are found in the fixed steps (0.02 s), which
    // not every frame has.
    game.world.Step(3);
    // Without a release the finger stays down, so a test can look at the drag in progress and call
    // Release itself.
    if (release) Release(world);
}

void ItemsFixture::Release(engine::Vector2 world) {
    engine::Input::InjectPointerUp(ScreenOf(world));
    game.world.Step();
    game.world.Step();
}

void ItemsFixture::AddLevel(const std::string& objectsJson) {
    game.world.AddObjects(objectsJson);
    game.world.Step();
}

}  // namespace game_test
