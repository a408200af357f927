/*
 * Runs three reels of pictures and turns their outcome into one flowchart block. Awake deals the
 * child pictures out to the reels and gives each a pointer back to this component; clicks and
 * coins then only tell pictures to move. The two completion methods share IsCompleteRowMove, which
 * is set when an outcome is chosen and not cleared afterwards, so one component starts at most one
 * outcome block.
 */
#include "minigames/LaoHuJiComponent.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/reflect/Register.h"
#include "engine/render/Sprite.h"
#include "flow/Flowchart.h"
#include "game/GameFacade.h"
#include "minigames/SwitchedOn.h"
#include "minigames/TuXing.h"
#include "tween/Tween.h"

namespace game {

TB_REGISTER(LaoHuJiComponent, Component) {
    r.Field("Flowchart", &LaoHuJiComponent::Flowchart);
    r.Field("WaitTime", &LaoHuJiComponent::WaitTime);
    r.Field("Speed", &LaoHuJiComponent::Speed);
    r.Field("TxSprite", &LaoHuJiComponent::TxSprite);
    r.Field("BaShou", &LaoHuJiComponent::BaShou);
    r.Method("OnClickRow1", &LaoHuJiComponent::OnClickRow1);
    r.Method("OnClickRow2", &LaoHuJiComponent::OnClickRow2);
    r.Method("OnClickRow3", &LaoHuJiComponent::OnClickRow3);
    r.Method("OnTrrigerTouBi", &LaoHuJiComponent::OnTrrigerTouBi);
    r.Method("OnCompleteRowMove", &LaoHuJiComponent::OnCompleteRowMove);
    r.Method("TouBiCompleteMoveAni", &LaoHuJiComponent::TouBiCompleteMoveAni);
    // TouBiCompleteMoveAni hands this name to its tweens as a string, so the two have to be
    // renamed together.
    r.Method("OnTouBiCompleteMove", &LaoHuJiComponent::OnTouBiCompleteMove);
}

namespace {
constexpr std::size_t kPicturesPerReel = 3;
constexpr std::size_t kPictures = 3 * kPicturesPerReel;

}  // namespace

void LaoHuJiComponent::Awake() {
    std::vector<TuXing*> found;
    GetGameObject()->GetComponentsInChildren<TuXing>(found, true);
    for (TuXing* picture : found) {
        if (!SwitchedOnUpTo(picture->GetGameObject(), GetGameObject())) continue;
        picture->laoHuJiComponent = this;
        TuXings.emplace_back(picture);
    }
    // A machine with missing pictures fills its reels as far as they go instead of reading past
    // the list; a reel left empty never shows a winning row.
    if (TuXings.size() < kPictures)
        engine::Log::Error(GetGameObject()->Name() + ": the slot machine needs 9 pictures, found " +
                           std::to_string(TuXings.size()));
    std::vector<engine::Ref<TuXing>>* rows[] = {&row1List, &row2List, &row3List};
    // Integer division picks the reel: pictures 0 to 2 go to the first, 3 to 5 to the second, 6 to
    // 8 to the third. The order in which they were found therefore decides which picture leads a
    // reel and counts for the result.
    for (std::size_t i = 0; i < TuXings.size() && i < kPictures; ++i)
        rows[i / kPicturesPerReel]->push_back(TuXings[i]);
}

void LaoHuJiComponent::OnClickRow1() {
    SpinRow(row1List);
}
void LaoHuJiComponent::OnClickRow2() {
    SpinRow(row2List);
}
void LaoHuJiComponent::OnClickRow3() {
    SpinRow(row3List);
}

void LaoHuJiComponent::SpinRow(const std::vector<engine::Ref<TuXing>>& row) {
    for (const engine::Ref<TuXing>& picture : row)
        if (picture) picture->MoveTx();
}

void LaoHuJiComponent::OnTrrigerTouBi() {
    // Set before the reels start, so that GetIsTouBi already answers true while MoveTx runs.
    IsTouBi = true;
    if (engine::Animator* lever = BaShou ? BaShou->GetComponent<engine::Animator>() : nullptr)
        lever->SetBool("IsYao", true);
    OnClickRow1();
    OnClickRow2();
    OnClickRow3();
}

void LaoHuJiComponent::OnCompleteRowMove() {
    // Comes before the early return, so that a picture settling after the outcome is known still
    // reaches the facade.
    if (GameFacade* facade = GameFacade::Instance()) facade->HideZzScence();
    if (IsCompleteRowMove) return;
    // A mixed result such as Three, Three, Two passes neither test: no block starts, and the flag
    // stays false for the next spin.
    if (FirstPicturesShow(TxType::Three)) {
        IsCompleteRowMove = true;
        StartBlock(kWinBlock);
    } else if (FirstPicturesShow(TxType::Two)) {
        IsCompleteRowMove = true;
        StartBlock(kLoseBlock);
    }
}

void LaoHuJiComponent::TouBiCompleteMoveAni() {
    for (const auto* row : {&row1List, &row2List, &row3List}) {
        if (row->empty() || !row->front()) continue;
        // Only the first picture of each reel is moved, to local y 0. With the default Speed of 10
        // the tween runs at 10 / 5 = 2.
        tween::MoveAxis(row->front()->GetGameObject(), {.axis = tween::Axis::Y,
                                                        .value = 0.0f,
                                                        .speed = Speed / 5.0f,
                                                        .isLocal = true,
                                                        .onComplete = {this, "OnTouBiCompleteMove"}});
    }
}

void LaoHuJiComponent::OnTouBiCompleteMove() {
    // Up to three tweens end here. The first one sets the flag and starts the block, and the
    // others return.
    if (IsCompleteRowMove) return;
    IsCompleteRowMove = true;
    StartBlock(kLoseBlock);
}

bool LaoHuJiComponent::FirstPicturesShow(TxType type) const {
    // An empty reel or a lost first picture fails for every type, so such a machine gets neither
    // outcome from OnCompleteRowMove.
    for (const auto* row : {&row1List, &row2List, &row3List})
        if (row->empty() || !row->front() || row->front()->CurrTxType != type) return false;
    return true;
}

void LaoHuJiComponent::StartBlock(const char* name) const {
    flow::Block* block = Flowchart ? Flowchart->FindBlock(name) : nullptr;
    // Callers set IsCompleteRowMove before they come here, so a missing block is logged and not
    // tried again.
    if (!block) {
        engine::Log::Error(std::string("没找到Block") + name);
        return;
    }
    Flowchart->ExecuteBlock(block);
}

}  // namespace game
