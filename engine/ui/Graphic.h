// Base of the UI's visible parts (images, texts). A graphic fills its RectTransform with a
// triangle list in the node's own space; components on the same object that implement
// IMeshModifier may rewrite those vertices (mirroring) before they are drawn. Meshes are
// rebuilt every frame they are drawn, so every change shows at once. raycastTarget decides
// whether the graphic catches touches.
#pragma once

#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

struct SDL_Texture;

namespace engine {

class DrawBatch;
class Material;
class RectTransform;

struct UIVertex {
    Vector3 position{0.0f};
    Color color;
    Vector2 uv{0.0f};
};

class IMeshModifier {
  public:
    // `triangles` holds three vertices per triangle, in the node's space.
    virtual void ModifyMesh(std::vector<UIVertex>& triangles) = 0;

  protected:
    ~IMeshModifier() = default;
};

class Graphic : public Component {
    TB_COMPONENT(Graphic)
  public:
    Color color;
    bool raycastTarget = true;
    // The shared look (grey for locked buttons); null draws normally.
    const Material* material = nullptr;

    RectTransform* GetRectTransform() const;

    // A multiplier on colour that buttons set for their pressed and disabled looks.
    void SetTint(const Color& tint) { tint_ = tint; }
    const Color& Tint() const { return tint_; }

    // Whether a screen point falls inside this graphic's rectangle.
    bool ContainsScreenPoint(Vector2 screen, const glm::mat4& worldToScreen) const;
    // The graphic's rectangle on screen: the box around its projected corners (pixels, origin
    // bottom left).
    static bool ScreenBox(const RectTransform& rect, const glm::mat4& worldToScreen, Vector2& low,
                          Vector2& high);

    // Builds the mesh, lets the modifiers rewrite it and appends it to the batch.
    void Draw(DrawBatch& batch, const glm::mat4& worldToScreen, const glm::mat4& screenToPixels, float alpha);

  protected:
    Graphic() { AddRole(kGraphicRole); }
    // Screen pixels per unit of the node's space, for pictures rasterised at screen size.
    virtual void PopulateMesh(std::vector<UIVertex>& triangles, float pixelsPerUnit) = 0;
    // The texture the mesh samples, or null for plain colour.
    virtual SDL_Texture* MainTexture() = 0;
    bool DrawsGrey() const;

    // Appends a rectangle with texture points (uv of the top-left and bottom-right corners).
    static void AddQuad(std::vector<UIVertex>& triangles, Vector2 low, Vector2 high, const Color& color,
                        Vector2 uvTopLeft, Vector2 uvBottomRight);

  private:
    Color tint_;
    std::vector<UIVertex> mesh_;
};

}  // namespace engine
