/*
 * Turns a sprite into two textured triangles and computes its world box. Draw and GetBounds both
 * start from LocalCorners, which places the sprite's rectangle around its pivot in object space,
 * and then apply the object's transform. Draw goes on to pixels and adds tint and texture
 * coordinates.
 */
#include "engine/render/SpriteRenderer.h"

#include <limits>

#include "engine/core/Transform.h"
#include "engine/reflect/Register.h"
#include "engine/render/DrawBatch.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace engine {

TB_REGISTER(SpriteRenderer, Renderer) {
    r.Field("sprite", &SpriteRenderer::sprite);
    r.Field("color", &SpriteRenderer::color);
    r.Field("flipX", &SpriteRenderer::flipX);
    r.Field("flipY", &SpriteRenderer::flipY);
}

// Reads `sprite` unchecked, so callers test it for null first.
void SpriteRenderer::LocalCorners(Vector3 corners[4]) const {
    const Vector2 size = sprite->Size();
    // With width 4 and pivot x 0.25, left is -1 and right is 3. Flipping x negates both, so the
    // picture then covers -3 to 1.
    const float left = -sprite->Pivot().x * size.x, right = left + size.x;
    const float bottom = -sprite->Pivot().y * size.y, top = bottom + size.y;
    // Flipping mirrors the corners, with their texture points, about the pivot.
    const float sx = flipX ? -1.0f : 1.0f, sy = flipY ? -1.0f : 1.0f;
    corners[0] = {sx * left, sy * bottom, 0.0f};
    corners[1] = {sx * left, sy * top, 0.0f};
    corners[2] = {sx * right, sy * top, 0.0f};
    corners[3] = {sx * right, sy * bottom, 0.0f};
}

void SpriteRenderer::Draw(DrawBatch& batch, const glm::mat4& worldToPixels) const {
    if (!sprite || !sprite->GetTexture()) return;
    SDL_Texture* texture = sprite->GetTexture()->RendererTexture(material && material->Greyscale());
    // Null can also mean the picture was just noted for decoding together with others; nothing is
    // added to the batch in this pass.
    if (!texture) return;
    Vector3 corners[4];
    LocalCorners(corners);
    // The rightmost matrix applies first: object to world, then world to pixels.
    const glm::mat4 toPixels = worldToPixels * GetTransform()->LocalToWorldMatrix();
    const Color tint = color * materialColor;
    const Vector2 uvMin = sprite->UvMin(), uvMax = sprite->UvMax();
    // Listed in the same order as LocalCorners. Texture v grows downwards while world y grows
    // upwards, so the bottom corners take uvMax.y.
    const Vector2 uv[4] = {{uvMin.x, uvMax.y}, {uvMin.x, uvMin.y}, {uvMax.x, uvMin.y}, {uvMax.x, uvMax.y}};
    SDL_Vertex quad[4];
    for (int i = 0; i < 4; ++i) {
        const glm::vec4 p = toPixels * glm::vec4(corners[i], 1.0f);
        quad[i] = MakeVertex(p.x, p.y, tint, uv[i].x, uv[i].y);
    }
    // Both triangles share the diagonal from bottom left to top right.
    const SDL_Vertex triangles[6] = {quad[0], quad[1], quad[2], quad[0], quad[2], quad[3]};
    batch.AddTriangles(texture, triangles);
}

// Needs just a sprite, not a texture, so it can report bounds even where Draw adds nothing.
bool SpriteRenderer::GetBounds(Bounds& out) const {
    if (!sprite) return false;
    Vector3 corners[4];
    LocalCorners(corners);
    const Transform* transform = GetTransform();
    // Starting from the opposite extremes lets the first corner replace both. All four corners are
    // needed because rotation changes which are outermost: a 2x2 square turned 45 degrees about
    // its centre has extents of about 1.414.
    Vector3 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (const Vector3& corner : corners) {
        const Vector3 world = transform->TransformPoint(corner);
        low = glm::min(low, world);
        high = glm::max(high, world);
    }
    out.center = (low + high) * 0.5f;
    out.extents = (high - low) * 0.5f;
    return true;
}

}  // namespace engine
