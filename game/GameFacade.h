// The central controller of the game's one scene, on the object "UICanvas": start-up, the level
// flow (load, next, again, remove), the camera and top bar layout of a level, the bridge to the
// data flowchart (the game-wide variables and blocks), the two input masks, the background
// music, and the forwarding of advert requests to the SDK facade. It owns the level system and
// the achievement system for the scene's lifetime.
//
// The operations that take one string are the ones level flowcharts call by name.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class AudioSource;
}
namespace flow {
class Flowchart;
class Block;
class Vector3Variable;
}  // namespace flow

namespace game {

struct Level;
class LevelSystem;
class AchievementSystem;
class LevelEvent;
class CardEvent;
class BasePanel;
class Level_Panel;
class Top_Panel;
class JieSuan_Panel;
class ClickAnim;

class GameFacade : public engine::Component {
    TB_COMPONENT(GameFacade)
  public:
    // Names in the data flowchart the game relies on.
    static constexpr const char* kIsTestVar = "IsTest";
    static constexpr const char* kRMoveVar = "CamareRMove";
    static constexpr const char* kR2MoveVar = "CamareR2Move";
    static constexpr const char* kLMoveVar = "CamareLMove";
    static constexpr const char* kCurrScreenTypeVar = "CurrScreenType";
    static constexpr const char* kCurrScreenVar = "CurrScreen";
    static constexpr const char* kVolumeVar = "Volume";
    static constexpr const char* kResetDataAndPopAllBlock = "ResetDataAndPopAll";
    // The first atlas of the result pictures; they go on in "...JieShuTu2", "...3" (PTextureMgr).
    static constexpr const char* kResultAtlas = "Sprites/Main/JieShuTu";
    // The one won result reported as a picture ("null") that is played as an animation.
    static constexpr const char* kAnimatedWinPicture = "sw1_cg1_1";

    // The facade on "UICanvas", found once and cached.
    static GameFacade* Instance();

    GameFacade();
    ~GameFacade() override;

    // ---- Level flow
    void LoadLevel(Level* level);
    Level* GetCurrLevel();
    void LoadNextLevel();
    void ResetCurrLevel();
    void RemoveLevelGo();
    // Camera, move buttons and top bar for the level's screen arrangement.
    void SetLevelInitData(const Level& level);
    void SetFullCamareMovePos();
    void SetCommonCamareMovePos();
    // Starts the settlement of the level being played: "win|lose-<picture>-null|ani". It is
    // dropped when no level scene is being played, or when the player has left or replaced the
    // level by the end of the wait; a second one while one runs does nothing.
    void ShowJieSuan_PanelInfo(std::string res);

    // ---- Calls by name from level flowcharts
    void StoreItem(std::string id);
    flow::Block* FindDataFCBlock(const std::string& blockName);
    void BlockStartExecution(std::string blockName);
    // "<name>-<value>-<f|i|b>", for example "DoorOpen-1-b".
    void SetDataFCVar(std::string s);
    void ChangeBGAC(std::string path);
    void UpdateCardInfo(std::string id);

    // The volume of every one-shot sound: the data flowchart's "Volume", read anew for each sound
    // since the menu changes it; full volume without a data flowchart.
    float DataVolume() const;

    // ---- Input masks
    void ShowZzScence();
    void HideZzScence();
    void ShowZzScence_JSAni();
    // The mask over the level scene alone, which the menu and the tutorial hold while shown.
    static void SetSceneMaskShown(bool shown);

    // ---- Adverts, forwarded to the SDK facade
    void ShowBannerAds();
    void HideBannerAds();
    void ShowCubeAd();
    void HideCubeAd();
    void LoadCubeAd();
    void ShowInterstitialAd();
    void OnWatchAd_ByGetTextTipBtn();
    void OnWatchAd_ByGetAnswerTipBtn();
    void OnWatchAd_ByOpenTishiPanel();

    // ---- The game systems
    const std::vector<engine::Ref<LevelEvent>>& GetlevelGoList() const;
    const std::vector<engine::Ref<CardEvent>>& GetCardEvents() const;
    void UpdateLevelInfo2(Level& level);
    void UnlockAllLevel();
    LevelSystem* GetLevelSystem() const { return mLevelSystem.get(); }
    AchievementSystem* GetAchievementSystem() const { return mAchievementSystem.get(); }

    // ---- Panels cached at start-up
    BasePanel* AdPanel() const;
    JieSuan_Panel* jieSuanPanel() const;
    Top_Panel* TopPanel() const;
    Level_Panel* LevelPanel() const;
    BasePanel* GetItemPanel() const;
    BasePanel* ItemInventoryTabPanel() const;
    BasePanel* AchievementPanel() const;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Outcome of the last settlement: true after a loss.
    bool isLose = false;
    // True until the first level load of this run.
    bool firstLoadLevel = true;
    // The level that was current when LoadLevel was last called.
    int lastLevelId = 0;

    // ---- Scene data
    bool IsTest = false;
    engine::Ref<flow::Flowchart> DataFlowchart;
    // The input masks over the level scene and over the user interface.
    engine::Ref<engine::GameObject> ZZ;
    engine::Ref<engine::GameObject> UiZZ;
    engine::Ref<ClickAnim> ClickAni;
    engine::Ref<engine::AudioSource> BgAC;

  private:
    engine::Routine JieSuanRoutine(std::string res);
    // The level scene is still the live one of that level.
    bool IsStillPlaying(const engine::Ref<engine::GameObject>& levelScene, const Level* level);
    void RunTestModeSetUp();
    void SeedSettings();
    void BindDataFlowchart();
    void WriteCamareMovePos(float spacing);
    void WarmUpPanels();
    void CachePanels();
    void PlaySound(const std::string& resourcePath);

    static inline engine::Ref<GameFacade> _instance;

    // The data flowchart's camera move positions.
    engine::Ref<flow::Vector3Variable> rMove;
    engine::Ref<flow::Vector3Variable> r2Move;
    engine::Ref<flow::Vector3Variable> lMove;

    engine::Ref<BasePanel> adPanel_;
    engine::Ref<JieSuan_Panel> jieSuanPanel_;
    engine::Ref<Top_Panel> topPanel_;
    engine::Ref<Level_Panel> levelPanel_;
    engine::Ref<BasePanel> getItemPanel_;
    engine::Ref<BasePanel> itemInventoryTabPanel_;
    engine::Ref<BasePanel> achievementPanel_;

    // A settlement routine is between its start and its end.
    bool jieSuanRunning_ = false;

    std::unique_ptr<LevelSystem> mLevelSystem;
    std::unique_ptr<AchievementSystem> mAchievementSystem;
};

}  // namespace game
