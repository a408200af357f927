/*
 * Turns a UI node into triangles in its own space and hands them to a draw batch in target pixels.
 * Draw gets the mesh from the subclass through PopulateMesh, lets the modifiers on the same object
 * rewrite it, and then projects, tints and submits it. The remaining functions answer whether a
 * screen point hits the node's rectangle and which screen box it covers, and give subclasses a way
 * to append rectangles.
 */
#include "engine/ui/Graphic.h"

#include <limits>

#include <glm/geometric.hpp>

#include "engine/core/RectTransform.h"
#include "engine/reflect/Register.h"
#include "engine/render/DrawBatch.h"
#include "engine/render/Material.h"
#include "engine/ui/UiSpace.h"

namespace engine {

TB_REGISTER(Graphic, Component) {
    r.Field("color", &Graphic::color);
    r.Field("raycastTarget", &Graphic::raycastTarget);
    r.Field("material", &Graphic::material);
}

RectTransform* Graphic::GetRectTransform() const {
    return AsRectTransform(GetTransform());
}

bool Graphic::DrawsGrey() const {
    return material && material->Greyscale();
}

bool Graphic::ContainsScreenPoint(Vector2 screen, const glm::mat4& worldToScreen) const {
    const RectTransform* rect = GetRectTransform();
    Vector2 local;
    return rect && ScreenToLocal(*rect, screen, worldToScreen, local) && rect->GetRect().Contains(local);
}

// The box starts inside out, so the first corner sets both ends. A rotated rectangle gets a box
// larger than itself. The result is false when the box has no width or no height.
bool Graphic::ScreenBox(const RectTransform& rect, const glm::mat4& worldToScreen, Vector2& low,
                        Vector2& high) {
    Vector3 corners[4];
    rect.GetWorldCorners(corners);
    low = Vector2(std::numeric_limits<float>::max());
    high = Vector2(std::numeric_limits<float>::lowest());
    for (const Vector3& corner : corners) {
        const Vector2 p(worldToScreen * glm::vec4(corner, 1.0f));
        low = glm::min(low, p);
        high = glm::max(high, p);
    }
    return high.x > low.x && high.y > low.y;
}

// Positions have y pointing up while v grows downwards, so the vertices at high.y take the v of
// uvTopLeft. Without an index list the two corners on the diagonal are repeated, giving six
// vertices.
void Graphic::AddQuad(std::vector<UIVertex>& triangles, Vector2 low, Vector2 high, const Color& color,
                      Vector2 uvTopLeft, Vector2 uvBottomRight) {
    const UIVertex bottomLeft{{low.x, low.y, 0.0f}, color, {uvTopLeft.x, uvBottomRight.y}};
    const UIVertex topLeft{{low.x, high.y, 0.0f}, color, uvTopLeft};
    const UIVertex topRight{{high.x, high.y, 0.0f}, color, {uvBottomRight.x, uvTopLeft.y}};
    const UIVertex bottomRight{{high.x, low.y, 0.0f}, color, uvBottomRight};
    triangles.insert(triangles.end(), {bottomLeft, topLeft, topRight, bottomLeft, topRight, bottomRight});
}

void Graphic::Draw(DrawBatch& batch, const glm::mat4& worldToScreen, const glm::mat4& screenToPixels,
                   float alpha) {
    const RectTransform* rect = GetRectTransform();
    if (!rect) return;
    const glm::mat4 toScreen = worldToScreen * rect->LocalToWorldMatrix();
    // The length of the node's x axis on screen. A node scaled by 2 where one world unit covers
    // 1.5 pixels gives 3.
    const float pixelsPerUnit = glm::length(Vector2(toScreen[0].x, toScreen[0].y));
    mesh_.clear();
    PopulateMesh(mesh_, pixelsPerUnit);
    if (mesh_.empty()) return;
    for (const auto& component : GetGameObject()->Components())
        if (auto* modifier = dynamic_cast<IMeshModifier*>(component.get());
            modifier && component->IsActiveAndEnabled())
            modifier->ModifyMesh(mesh_);

    // Asked for only after PopulateMesh, because Text makes its raster there and builds the
    // texture from it.
    SDL_Texture* texture = MainTexture();
    const glm::mat4 toPixels = screenToPixels * toScreen;
    Color multiplier = tint_;
    // A tint alpha of 0.5 under a group alpha of 0.5 leaves 0.25 of the vertex alpha.
    multiplier.a *= alpha;
    static std::vector<SDL_Vertex> vertices;
    vertices.clear();
    for (const UIVertex& v : mesh_) {
        const glm::vec4 p = toPixels * glm::vec4(v.position, 1.0f);
        vertices.push_back(MakeVertex(p.x, p.y, v.color * multiplier, v.uv.x, v.uv.y));
    }
    batch.AddTriangles(texture, vertices);
}

}  // namespace engine
