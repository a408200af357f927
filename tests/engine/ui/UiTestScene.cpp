/*
 * Builds the camera and root canvas that UI tests share, and converts between canvas points and
 * screen pixels for them. The constructor resets global state, sets the screen size, then creates
 * the camera and the canvas and lays the canvas out, so nodes can be added and measured before a
 * frame has run. The destructor puts the event system and the screen size back, because both
 * outlive a test.
 */
#include "UiTestScene.h"

#include "engine/core/RectTransform.h"
#include "engine/events/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"

namespace ui_test {

UiTestScene::UiTestScene(const SceneOptions& options) : world(options.assetRoot) {
    engine::EventSystem::Reset();
    engine::Platform::SetScreenSize(options.screenWidth, options.screenHeight);
    auto* eye = engine::GameObject::Create("Main Camera");
    eye->SetTag("MainCamera");
    // Stands back from the z = 0 plane where the tests put their world objects.
    eye->GetTransform()->SetPosition({0.0f, 0.0f, -10.0f});
    camera = eye->AddComponent<engine::Camera>();
    camera->orthographicSize = options.cameraSize;

    auto* root = engine::GameObject::Create("UICanvas", nullptr, true);
    auto* scaler = root->AddComponent<engine::CanvasScaler>();
    scaler->referenceResolution = options.reference;
    scaler->matchWidthOrHeight = options.match;
    canvas = root->AddComponent<engine::Canvas>();
    // Lays the canvas out now, so its rectangle and scale are usable straight after construction.
    engine::Canvas::ForceUpdateCanvases();
}

UiTestScene::~UiTestScene() {
    engine::EventSystem::Reset();
    // The same size as the SceneOptions defaults, so a test with a small screen does not affect
    // the next one.
    engine::Platform::SetScreenSize(1080, 1920);
}

engine::RectTransform* UiTestScene::CanvasRect() const {
    return canvas->GetRectTransform();
}

engine::GameObject* UiTestScene::AddNode(const std::string& name, engine::Vector2 position,
                                         engine::Vector2 size, engine::GameObject* parent) {
    // The final true gives the node a RectTransform, which the cast below relies on.
    auto* node =
        engine::GameObject::Create(name, (parent ? parent : canvas->GetGameObject())->GetTransform(), true);
    auto* rect = dynamic_cast<engine::RectTransform*>(node->GetTransform());
    rect->anchoredPosition = position;
    rect->sizeDelta = size;
    return node;
}

engine::Image* UiTestScene::AddImage(const std::string& name, engine::Vector2 position, engine::Vector2 size,
                                     engine::GameObject* parent) {
    return AddNode(name, position, size, parent)->AddComponent<engine::Image>();
}

engine::GameObject* UiTestScene::AddWorldBox(const std::string& name, engine::Vector3 position,
                                             engine::Vector2 size) {
    auto* object = engine::GameObject::Create(name);
    object->GetTransform()->SetPosition(position);
    object->AddComponent<engine::BoxCollider2D>()->size = size;
    return object;
}

engine::Vector2 UiTestScene::ScreenOf(engine::Vector2 canvasPoint) const {
    // Applies pending layout first, so the result counts changes made since the last frame. The
    // point then goes from canvas to world to screen: 100 units span 100 pixels with the default
    // options and 20 on a 216 by 384 screen.
    engine::Canvas::ForceUpdateCanvases();
    const engine::Vector3 world = CanvasRect()->TransformPoint({canvasPoint, 0.0f});
    return engine::Vector2(camera->WorldToScreenPoint(world));
}

void UiTestScene::Tap(engine::Vector2 screen) {
    engine::Input::InjectPointerDown(screen);
    // A frame between press and release lets the press be handled on its own before the release
    // arrives.
    world.Step();
    engine::Input::InjectPointerUp(screen);
    world.Step();
}

}  // namespace ui_test
