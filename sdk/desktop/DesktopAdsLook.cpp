/*
 * Assembles advert placeholders from engine UI nodes: AddNode creates a node, Pin or Stretch
 * places it, and faces and labels are stacks of such nodes under one parent. Layers are created
 * from back to front, shadow first and gloss last, rim before letters, so the order of creation
 * matters. Faces and labels keep references to the parts that may change later, which Repaint and
 * the Label setters use.
 */
#include "sdk/desktop/DesktopAdsLook.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace QBPluginSDK::Desktop::AdsLook {
namespace {

// A fifth of a face's height is its shade band; the gloss runs inside its top edge.
constexpr float kShadeShare = 0.2f;
constexpr float kGlossHeight = 10.0f;
constexpr float kGlossInset = 14.0f;

// Images start out ignoring touches so that decoration cannot intercept them; AddFace switches
// this on for the face alone.
engine::Image* AddImage(const std::string& name, engine::Transform* parent, const engine::Color& color) {
    engine::RectTransform* rect = AddNode(name, parent);
    auto* image = rect->GetGameObject()->AddComponent<engine::Image>();
    image->color = color;
    image->raycastTarget = false;
    return image;
}

}  // namespace

engine::GameObject* CreateOverlayRoot(const char* name, int sortingOrder) {
    engine::GameObject* root = engine::GameObject::Create(name, nullptr, true);
    root->SetPersistent(true);
    root->AddComponent<engine::CanvasScaler>()->uiScaleMode = engine::ScaleMode::ConstantPixelSize;
    root->AddComponent<engine::Canvas>()->sortingOrder = sortingOrder;
    return root;
}

engine::RectTransform* AddNode(const std::string& name, engine::Transform* parent) {
    engine::GameObject* object = engine::GameObject::Create(name, parent, true);
    // Callers use the result without a check, so the object must have been created with a
    // RectTransform.
    return dynamic_cast<engine::RectTransform*>(object->GetTransform());
}

// Using the anchor as pivot too makes the position an offset between matching points: anchor (1,
// 1) with position (-20, -20) puts the top right corner 20 units inside the parent's.
void Pin(engine::RectTransform& rect, engine::Vector2 anchor, engine::Vector2 position,
         engine::Vector2 size) {
    rect.anchorMin = anchor;
    rect.anchorMax = anchor;
    rect.pivot = anchor;
    rect.anchoredPosition = position;
    rect.sizeDelta = size;
}

void Stretch(engine::RectTransform& rect, float inset) {
    rect.anchorMin = {0.0f, 0.0f};
    rect.anchorMax = {1.0f, 1.0f};
    rect.pivot = {0.5f, 0.5f};
    rect.anchoredPosition = {0.0f, 0.0f};
    // With the anchors at the parent's corners, sizeDelta is added to the parent's size: on a
    // 200-unit width, inset 14 gives 172 and inset -6 gives 212.
    rect.sizeDelta = {-2.0f * inset, -2.0f * inset};
}

engine::Image* AddFill(const std::string& name, engine::Transform* parent, const engine::Color& color,
                       float inset) {
    engine::Image* image = AddImage(name, parent, color);
    Stretch(*image->GetRectTransform(), inset);
    return image;
}

Face AddFace(engine::RectTransform& node, const Paint& paint, const FaceStyle& style) {
    if (style.shadow) {
        // As large as the outlined face, then moved down, so that only its lower part shows
        // beneath the outline.
        engine::Image* drop = AddFill("Shadow", &node, kShadow, -style.outline);
        drop->GetRectTransform()->anchoredPosition = {0.0f, -kShadowDrop};
    }
    // A larger ink fill behind the face: an outline of 6 leaves 6 units visible on each side.
    if (style.outline > 0.0f) AddFill("Outline", &node, kInk, -style.outline);
    engine::Image* face = AddFill("Face", &node, paint.face);
    face->raycastTarget = true;
    // Stays null for a style without a shade band, which Repaint allows for.
    engine::Image* shade = nullptr;
    if (style.shade) {
        shade = AddImage("Shade", &node, paint.shade);
        engine::RectTransform* band = shade->GetRectTransform();
        band->anchorMin = {0.0f, 0.0f};
        // The anchors alone size the band, hence the zero sizeDelta below: on a face 100 units
        // high it covers the bottom 20.
        band->anchorMax = {1.0f, kShadeShare};
        band->sizeDelta = {0.0f, 0.0f};
    }
    engine::Image* gloss = AddImage("Gloss", &node, kGloss);
    engine::RectTransform* strip = gloss->GetRectTransform();
    strip->anchorMin = {0.0f, 1.0f};
    strip->anchorMax = {1.0f, 1.0f};
    // The top pivot hangs the strip from its upper edge: it runs from 14 to 24 units below the
    // face's top, whatever the face's height.
    strip->pivot = {0.5f, 1.0f};
    strip->anchoredPosition = {0.0f, -kGlossInset};
    strip->sizeDelta = {-2.0f * kGlossInset, kGlossHeight};
    return {face, shade};
}

// Shadow, outline and gloss have the same colours in every paint, so only these two images change.
void Repaint(const Face& face, const Paint& paint) {
    if (face.face) face.face->color = paint.face;
    if (face.shade) face.shade->color = paint.shade;
}

Label::Label(engine::Transform* parent, const std::string& name, int fontSize, const engine::Color& color,
             engine::TextAnchor alignment, float rim) {
    // Rim copies and letters share the size and alignment, so the offset is the only shift between
    // them.
    auto addText = [&](const std::string& textName, const engine::Color& textColor, engine::Vector2 offset) {
        engine::RectTransform* rect = AddNode(textName, parent);
        Stretch(*rect);
        rect->anchoredPosition = offset;
        auto* text = rect->GetGameObject()->AddComponent<engine::Text>();
        text->fontSize = fontSize;
        text->color = textColor;
        text->alignment = alignment;
        text->raycastTarget = false;
        return text;
    };
    if (rim > 0.0f) {
        // Eight copies around the letters read as a rim at these sizes.
        constexpr float kDiagonal = 0.7071f;
        // The diagonal factor, about one over the square root of two, keeps all eight copies
        // equally far out: a rim of 4 moves the diagonal ones about 2.83 each way.
        const std::array<engine::Vector2, 8> around{{{rim, 0.0f},
                                                     {-rim, 0.0f},
                                                     {0.0f, rim},
                                                     {0.0f, -rim},
                                                     {rim * kDiagonal, rim * kDiagonal},
                                                     {-rim * kDiagonal, rim * kDiagonal},
                                                     {rim * kDiagonal, -rim * kDiagonal},
                                                     {-rim * kDiagonal, -rim * kDiagonal}}};
        for (const engine::Vector2& offset : around) rim_.emplace_back(addText(name + "Rim", kInk, offset));
    }
    letters_ = addText(name, color, {0.0f, 0.0f});
}

// Every copy must carry the same text or the old rim would show around the new letters. A
// default-constructed label has no texts, and the call does nothing.
void Label::SetText(const std::string& text) {
    for (const auto& copy : rim_)
        if (copy) copy->text = text;
    if (letters_) letters_->text = text;
}

// The rim's offsets stay as constructed, so its width does not follow the new font size.
void Label::SetFontSize(int fontSize) {
    for (const auto& copy : rim_)
        if (copy) copy->fontSize = fontSize;
    if (letters_) letters_->fontSize = fontSize;
}

}  // namespace QBPluginSDK::Desktop::AdsLook
