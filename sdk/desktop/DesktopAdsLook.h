// The desktop advert placeholders' look, in the game's flat style (assets-src/STYLE.md):
// palette colours, faces with a hard shadow, an ink outline, a shade band and a gloss strip,
// and labels with an ink rim. Everything is built from plain UI images and texts, so the
// placeholders need no picture of the game's.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/TextAnchor.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace QBPluginSDK::Desktop::AdsLook {

constexpr engine::Color Hex(unsigned rgb, float alpha = 1.0f) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(rgb & 0xFF) / 255.0f, alpha};
}

// The palette (assets-src/palette.css).
inline constexpr engine::Color kInk = Hex(0x3B2A4F);
inline constexpr engine::Color kShadow = Hex(0x3B2A4F, 0.25f);
inline constexpr engine::Color kGloss = Hex(0xFFFFFF, 0.35f);
inline constexpr engine::Color kWhite = Hex(0xFFFFFF);
inline constexpr engine::Color kNight = Hex(0x1E1838);

struct Paint {
    engine::Color face;
    engine::Color shade;
};
inline constexpr Paint kCream{Hex(0xFFF6E5), Hex(0xF2DFC0)};
inline constexpr Paint kSun{Hex(0xFFD166), Hex(0xE8AE2E)};
inline constexpr Paint kBerry{Hex(0xEF476F), Hex(0xC22E55)};
inline constexpr Paint kGrape{Hex(0x8E7DFF), Hex(0x6A58E0)};
inline constexpr Paint kOrange{Hex(0xFF9F1C), Hex(0xE07A00)};
inline constexpr Paint kTeal{Hex(0x2EC4B6), Hex(0x179488)};
inline constexpr Paint kLeaf{Hex(0x06D6A0), Hex(0x05A87D)};
inline constexpr Paint kSky{Hex(0x4CC9F0), Hex(0x2A9BC4)};
inline constexpr Paint kGrey{Hex(0xBDB6C8), Hex(0x8F879C)};

// Line widths and the shadow's drop, in canvas units of the reference screen.
inline constexpr float kOutline = 6.0f;
inline constexpr float kInnerLine = 4.0f;
inline constexpr float kShadowDrop = 12.0f;

// A persistent root object of its own canvas at that sorting order, drawn at screen pixels (the
// overlay scales itself), to which an overlay attaches.
engine::GameObject* CreateOverlayRoot(const char* name, int sortingOrder);
// A UI node under `parent`.
engine::RectTransform* AddNode(const std::string& name, engine::Transform* parent);
// Anchors and pivot at one point of the parent (0..1 each way), `size` in canvas units.
void Pin(engine::RectTransform& rect, engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size);
// Covers the parent with `inset` canvas units left free on every side (negative: larger).
void Stretch(engine::RectTransform& rect, float inset = 0.0f);
// A plain colour over its parent (inset as for Stretch).
engine::Image* AddFill(const std::string& name, engine::Transform* parent, const engine::Color& color,
                       float inset = 0.0f);

// How a face is dressed: panels and pictures go without the shade band that makes buttons
// look pressable.
struct FaceStyle {
    float outline = kOutline;
    bool shadow = true;
    bool shade = true;
};

// A face with its shadow, outline, shade band and gloss, filling `node`. The face catches
// touches; the dressing does not.
struct Face {
    engine::Ref<engine::Image> face;
    engine::Ref<engine::Image> shade;
};
Face AddFace(engine::RectTransform& node, const Paint& paint, const FaceStyle& style = {});
void Repaint(const Face& face, const Paint& paint);

// A label over its parent; with a rim, ink copies drawn around the letters.
class Label {
  public:
    Label() = default;
    Label(engine::Transform* parent, const std::string& name, int fontSize, const engine::Color& color,
          engine::TextAnchor alignment, float rim);

    void SetText(const std::string& text);
    void SetFontSize(int fontSize);

  private:
    engine::Ref<engine::Text> letters_;
    std::vector<engine::Ref<engine::Text>> rim_;
};

}  // namespace QBPluginSDK::Desktop::AdsLook
