// The hint manager, on the hint shop panel's object. It owns the two hint lists, read once per
// run from their working copies ("/TextTip.json", "/AnswerTip.json"), and one picture view per
// answer hint, built once; it unlocks the hints of a level when a video was watched for them and
// decides which page of the hint shop shows what for the current level.
//
// Texts come from the language table: a text hint under "t" + Id, a picture's caption under
// its Id.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/ProgressCatalogue.h"
#include "hints/Tip.h"

namespace game {

class TipEvent;
class TiShi_Mall_Panel;

class TipMgr : public engine::Component {
    TB_COMPONENT(TipMgr)
  public:
    static constexpr const char* kTextTipResource = "Jsons/TextTip";
    static constexpr const char* kAnswerTipResource = "Jsons/AnswerTip";
    static constexpr const char* kTextTipFileName = "/TextTip.json";
    static constexpr const char* kAnswerTipFileName = "/AnswerTip.json";
    // The first atlas of the answer pictures; they go on in "Sprites/Tip2", "Sprites/Tip3" ...
    static constexpr const char* kTipAtlas = "Sprites/Tip";

    // The manager; set when the component wakes.
    static inline engine::Ref<TipMgr> Instance;

    // In file order. Records do not move once the views are bound.
    const std::vector<Tip>& AnwserTips() const { return anwserTips_; }
    const std::vector<engine::Ref<TipEvent>>& AnwserTipEventList() const { return anwserTipEventList_; }
    const std::vector<Tip>& TextTips() const { return textTips_; }

    // ---- Scene data
    // Container of the answer views, inside the hint shop's answer page.
    engine::Ref<engine::GameObject> ChangAnwserTip_Grid;
    // One answer view: an image, a text as first child, and a TipEvent.
    engine::Ref<engine::GameObject> AnwserTip_ImgPrefab;

    const std::string& anTip_FilePath() const { return answerCopy_.FilePath(); }
    const std::string& textTip_FilePath() const { return textCopy_.FilePath(); }
    engine::Ref<TiShi_Mall_Panel> tiShi_Mall_Panel;
    // The hint shop is used from the settlement screen: set when a settlement starts, cleared
    // by the next level load.
    bool IsJieSuan = false;

    // A video was watched for the level's text hints / answer hints: unlock all of them and
    // rewrite their file (also when none matched).
    void UpdateTextTipInfo(int levelId);
    void UpdateAnwserTipInfo(int levelId);
    // The current level's text hint on the text page, or the purchase page while it is locked.
    // The flag changes nothing.
    void OnClickTipBtn(bool byWatchAd);
    // The current level's answer pictures on the answer page, or the text page while they are
    // locked.
    void OnClickCheckAnwserTipBtn();
    // Counts the answer pages of a newly loaded level; a retry of the same level keeps them.
    void ResetTipUIInfo();

    void LoadTips();
    void DataBindTips();

    void Awake() override { Instance = this; }
    void Start() override;
    void OnDestroy() override;

  private:
    TiShi_Mall_Panel* Panel();
    int CurrentLevelId() const;
    void SaveTextTips();
    void SaveAnwserTips();

    std::vector<Tip> anwserTips_;
    std::vector<engine::Ref<TipEvent>> anwserTipEventList_;
    std::vector<Tip> textTips_;
    ProgressCatalogue answerCopy_{{.resource = kAnswerTipResource,
                                   .fileName = kAnswerTipFileName,
                                   .identityKey = "Id",
                                   .progressKeys = {"UnLock"}}};
    ProgressCatalogue textCopy_{{.resource = kTextTipResource,
                                 .fileName = kTextTipFileName,
                                 .identityKey = "Id",
                                 .progressKeys = {"UnLock"}}};
    // No level's pages were counted yet in this run.
    bool pagesCounted_ = false;
};

}  // namespace game
