// The three-reel slot machine. Tapping a reel spins its three pictures; when the first pictures
// of all reels show Three the flowchart's "ys-showAni" starts, when they all show Two
// "lose-zhadan-Ani". A coin spins every reel at once and always ends in "lose-zhadan-Ani". The
// input masks are up while a reel spins and come down as each of its pictures settles.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "minigames/TxType.h"

namespace engine {
class Sprite;
}
namespace flow {
class Flowchart;
}

namespace game {

class TuXing;

class LaoHuJiComponent : public engine::Component {
    TB_COMPONENT(LaoHuJiComponent)
  public:
    static constexpr const char* kWinBlock = "ys-showAni";
    static constexpr const char* kLoseBlock = "lose-zhadan-Ani";

    engine::Ref<flow::Flowchart> Flowchart;
    float WaitTime = 3.0f;
    float Speed = 10.0f;
    // The pictures of One, Two and Three.
    std::vector<const engine::Sprite*> TxSprite;
    engine::Ref<engine::GameObject> BaShou;

    bool GetIsTouBi() const { return IsTouBi; }
    void SetIsTouBi(bool value) { IsTouBi = value; }

    void Awake() override;

    void OnClickRow1();
    void OnClickRow2();
    void OnClickRow3();
    void OnTrrigerTouBi();
    void OnCompleteRowMove();
    void TouBiCompleteMoveAni();
    void OnTouBiCompleteMove();

  private:
    static void SpinRow(const std::vector<engine::Ref<TuXing>>& row);
    // True when the first picture of every reel shows `type`.
    bool FirstPicturesShow(TxType type) const;
    void StartBlock(const char* name) const;

    std::vector<engine::Ref<TuXing>> TuXings;
    std::vector<engine::Ref<TuXing>> row1List;
    std::vector<engine::Ref<TuXing>> row2List;
    std::vector<engine::Ref<TuXing>> row3List;
    bool IsCompleteRowMove = false;
    bool IsTouBi = false;
};

}  // namespace game
