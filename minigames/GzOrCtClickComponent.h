// The block command of a piece of furniture that opens and closes when tapped (cupboard,
// drawer, curtain, fridge). Each run flips the piece: its sound, the pictures of the open state,
// the colliders of the items inside (tappable only while open) and the piece's own tap area,
// which takes the outline of the first child (open) or the second (closed).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/reflect/FieldCodecFwd.h"
#include "flow/Command.h"

namespace engine {
class AudioClip;
class BoxCollider2D;
class Collider2D;
class PolygonCollider2D;
class SpriteRenderer;
}  // namespace engine
namespace flow {
class Clickable2D;
}

namespace game {

enum class JiaJuType : std::int32_t { Gz = 0, ChouTi = 1, ChuangLian = 2, BingXiang = 3, Delete = 4 };
enum class MenBoxCountType : std::int32_t { ShuangKai = 0, DanKai = 1 };

class GzOrCtClickComponent : public flow::Command {
    TB_COMPONENT(GzOrCtClickComponent)
  public:
    engine::Ref<flow::Clickable2D> Target;
    bool isopen = false;
    bool needArea = true;
    JiaJuType jiaJuType = JiaJuType::Gz;
    MenBoxCountType boxCountType = MenBoxCountType::ShuangKai;
    const engine::AudioClip* soundClip = nullptr;
    std::vector<engine::Ref<engine::Collider2D>> ItemArrys;

    // The resource of the sound a kind plays when it has none of its own.
    static const char* DefaultSoundPath(JiaJuType type);

    void OnEnable() override;
    void OnEnter() override;
    std::string GetSummary() const override;
    flow::Color32 GetButtonColor() const override { return {221, 184, 169, 255}; }

  private:
    void PlaySound();
    void ShowPictures(bool opening);
    void ReshapeTapArea(bool opening);

    engine::Ref<engine::BoxCollider2D> mBoxCollider2D;
    engine::Ref<engine::PolygonCollider2D> mPolygonCollider2D;
    std::vector<engine::Ref<engine::SpriteRenderer>> childSprites;
    engine::Ref<engine::Transform> open;
    engine::Ref<engine::Transform> close;
};

}  // namespace game

namespace engine {
TB_ENUM_COUNT(game::JiaJuType, 5);
TB_ENUM_COUNT(game::MenBoxCountType, 2);
}  // namespace engine
