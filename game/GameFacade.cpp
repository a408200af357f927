/*
 * Runs the course of a level: loading it, placing the camera, masking input, settling the result
 * and moving on. Start prepares the settings, flowchart variables and panels, then creates the
 * level and achievement systems. LoadLevel brings up the in-level panels and scene;
 * ShowJieSuan_PanelInfo later starts a coroutine that waits, removes that scene and shows the
 * outcome. Flowcharts reach these operations by registered name with string arguments, and the
 * data flowchart holds the camera positions and sound volume that the methods share.
 */
#include "game/GameFacade.h"

#include <algorithm>

#include "commands/PTextureMgr.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/reflect/Register.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/settings/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "flow/Flowchart.h"
#include "flow/MusicManager.h"
#include "flow/Variable.h"
#include "game/CallArguments.h"
#include "game/JieSuan_Panel.h"
#include "game/LevelEvent.h"
#include "game/LevelSystem.h"
#include "game/Level_Panel.h"
#include "hints/AchievementSystem.h"
#include "hints/CardEvent.h"
#include "hints/TipMgr.h"
#include "items/InventoryManager.h"
#include "items/ItemInventoryTab.h"
#include "sdk/analytics/EXAnalysis.h"
#include "sdk/analytics/IAnalysisAdapter.h"
#include "sdk/facade/QbSdk.h"
#include "ui/ClickAnim.h"
#include "ui/Top_Panel.h"
#include "ui/UIManager.h"

namespace game {

// The strings are the registered names, independent of the C++ identifiers. Changing one changes
// the name a caller by name has to use, even if the code still compiles.
TB_REGISTER(GameFacade, engine::Component) {
    r.Field("IsTest", &GameFacade::IsTest);
    r.Field("DataFlowchart", &GameFacade::DataFlowchart);
    r.Field("ZZ", &GameFacade::ZZ);
    r.Field("UiZZ", &GameFacade::UiZZ);
    r.Field("ClickAni", &GameFacade::ClickAni);
    r.Field("BgAC", &GameFacade::BgAC);
    r.Method("LoadNextLevel", &GameFacade::LoadNextLevel);
    r.Method("ResetCurrLevel", &GameFacade::ResetCurrLevel);
    r.Method("RemoveLevelGo", &GameFacade::RemoveLevelGo);
    r.Method("SetFullCamareMovePos", &GameFacade::SetFullCamareMovePos);
    r.Method("SetCommonCamareMovePos", &GameFacade::SetCommonCamareMovePos);
    r.Method("ShowJieSuan_PanelInfo", &GameFacade::ShowJieSuan_PanelInfo);
    r.Method("StoreItem", &GameFacade::StoreItem);
    r.Method("BlockStartExecution", &GameFacade::BlockStartExecution);
    r.Method("SetDataFCVar", &GameFacade::SetDataFCVar);
    r.Method("ChangeBGAC", &GameFacade::ChangeBGAC);
    r.Method("UpdateCardInfo", &GameFacade::UpdateCardInfo);
    r.Method("ShowZzScence", &GameFacade::ShowZzScence);
    r.Method("HideZzScence", &GameFacade::HideZzScence);
    r.Method("ShowZzScence_JSAni", &GameFacade::ShowZzScence_JSAni);
    r.Method("ShowBannerAds", &GameFacade::ShowBannerAds);
    r.Method("HideBannerAds", &GameFacade::HideBannerAds);
    r.Method("ShowCubeAd", &GameFacade::ShowCubeAd);
    r.Method("HideCubeAd", &GameFacade::HideCubeAd);
    r.Method("LoadCubeAd", &GameFacade::LoadCubeAd);
    r.Method("ShowInterstitialAd", &GameFacade::ShowInterstitialAd);
    r.Method("OnWatchAd_ByGetTextTipBtn", &GameFacade::OnWatchAd_ByGetTextTipBtn);
    r.Method("OnWatchAd_ByGetAnswerTipBtn", &GameFacade::OnWatchAd_ByGetAnswerTipBtn);
    r.Method("OnWatchAd_ByOpenTishiPanel", &GameFacade::OnWatchAd_ByOpenTishiPanel);
    r.Method("UnlockAllLevel", &GameFacade::UnlockAllLevel);
}

namespace {

constexpr const char* kVolumeKey = "_Volume";
constexpr const char* kBGVolumeKey = "_BGVolume";
constexpr const char* kIsBgMusicOnKey = "_IsBgMusicOn";
constexpr const char* kFirstEnterLevelKey = "_FirstEnterLevel";
constexpr const char* kFirstPlayOpeningAniKey = "_FirstPlayOpeningAni";

// The panels every level shows, bottom first.
constexpr UIPanelType kInLevelPanels[] = {UIPanelType::ItemInventoryTab_Panel, UIPanelType::AD_Panel,
                                          UIPanelType::Top_Panel};

// The getters below return references, so the empty lists they fall back on before the systems
// exist must outlive the call.
const std::vector<engine::Ref<LevelEvent>> kNoButtons;
const std::vector<engine::Ref<CardEvent>> kNoCards;

// The camera's height and depth on every screen of a level, and the distance between screens.
constexpr float kCameraY = -0.98f;
constexpr float kCameraZ = -10.0f;
constexpr float kCommonSpacing = 3.75f;
constexpr float kFullSpacing = 4.275f;

// Play freezes this long under the masks before the settlement screen shows.
constexpr float kSettlementDelay = 1.5f;
constexpr const char* kBannerAtlas = "Sprites/Main/UI1";

}  // namespace

// The component is looked up on the object named "UICanvas" on first use and then kept. While the
// stored reference tests false, each call searches again, and the result is null when there is no
// such object or component, so callers have to check it.
GameFacade* GameFacade::Instance() {
    if (!_instance)
        if (engine::GameObject* canvas = engine::GameObject::Find("UICanvas"))
            _instance = canvas->GetComponent<GameFacade>();
    return _instance.Get();
}

GameFacade::GameFacade() = default;
GameFacade::~GameFacade() = default;

// The panel getters give what CachePanels stored; a panel that was not found, or that has another
// type than expected, reads as null.
BasePanel* GameFacade::AdPanel() const {
    return adPanel_.Get();
}
JieSuan_Panel* GameFacade::jieSuanPanel() const {
    return jieSuanPanel_.Get();
}
Top_Panel* GameFacade::TopPanel() const {
    return topPanel_.Get();
}
Level_Panel* GameFacade::LevelPanel() const {
    return levelPanel_.Get();
}
BasePanel* GameFacade::GetItemPanel() const {
    return getItemPanel_.Get();
}
BasePanel* GameFacade::ItemInventoryTabPanel() const {
    return itemInventoryTabPanel_.Get();
}
BasePanel* GameFacade::AchievementPanel() const {
    return achievementPanel_.Get();
}

void GameFacade::Awake() {
    engine::Time::SetTargetFrameRate(60);
}

void GameFacade::SeedSettings() {
    using engine::SettingsStore;
    // Defaults are written only when none of the three keys exists. A single stored key counts as
    // existing settings, and then nothing here is touched.
    if (!SettingsStore::HasKey(kVolumeKey) && !SettingsStore::HasKey(kBGVolumeKey) &&
        !SettingsStore::HasKey(kIsBgMusicOnKey)) {
        SettingsStore::SetFloat(kVolumeKey, 1.0f);
        SettingsStore::SetFloat(kBGVolumeKey, 0.4f);
        SettingsStore::SetInt(kIsBgMusicOnKey, 1);
    }
}

// Keeps references to the three camera position variables, so that WriteCamareMovePos can write
// straight into the flowchart and SetLevelInitData can read the values back. A missing variable is
// logged once here; later code tests the reference and leaves the camera where it is for that
// screen.
void GameFacade::BindDataFlowchart() {
    flow::Flowchart* data = DataFlowchart.Get();
    if (!data) {
        engine::Log::Error("GameFacade: no data flowchart is set");
        return;
    }
    data->SetBooleanVariable(kIsTestVar, IsTest);
    rMove = data->GetVariable<flow::Vector3Variable>(kRMoveVar);
    r2Move = data->GetVariable<flow::Vector3Variable>(kR2MoveVar);
    lMove = data->GetVariable<flow::Vector3Variable>(kLMoveVar);
    for (const char* key : {kRMoveVar, kR2MoveVar, kLMoveVar})
        if (!data->GetVariable<flow::Vector3Variable>(key))
            engine::Log::Error(std::string("GameFacade: the data flowchart has no 3-vector variable ") + key);
}

void GameFacade::WarmUpPanels() {
    // Each push registers the panel while its object is still active in the scene.
    static constexpr UIPanelType kWarmUp[] = {UIPanelType::Level_Panel,
                                              UIPanelType::Achievement_Panel,
                                              UIPanelType::ItemInventoryTab_Panel,
                                              UIPanelType::TiShi_Mall_Panel,
                                              UIPanelType::CaiDan_Panel,
                                              UIPanelType::AD_Panel,
                                              UIPanelType::Top_Panel,
                                              UIPanelType::JieSuan_Panel,
                                              UIPanelType::GetItem_Panel,
                                              UIPanelType::XinShouJiaoCheng_Panel};
    UIManager& ui = UIManager::Instance();
    for (UIPanelType type : kWarmUp) {
        // The push is there for its registration, and the pop at once takes the panel off the
        // stack again. CachePanels depends on this having run for its lookups.
        ui.PushPanel(type);
        ui.PopPanel();
    }
}

// The dynamic_cast turns a panel of an unexpected class into null, the same as a missing one, so
// users of these references need only one check.
void GameFacade::CachePanels() {
    UIManager& ui = UIManager::Instance();
    topPanel_ = dynamic_cast<Top_Panel*>(ui.FindPanel(UIPanelType::Top_Panel));
    jieSuanPanel_ = dynamic_cast<JieSuan_Panel*>(ui.FindPanel(UIPanelType::JieSuan_Panel));
    levelPanel_ = dynamic_cast<Level_Panel*>(ui.FindPanel(UIPanelType::Level_Panel));
    getItemPanel_ = ui.FindPanel(UIPanelType::GetItem_Panel);
    itemInventoryTabPanel_ = ui.FindPanel(UIPanelType::ItemInventoryTab_Panel);
    achievementPanel_ = ui.FindPanel(UIPanelType::Achievement_Panel);
    adPanel_ = ui.FindPanel(UIPanelType::AD_Panel);
}

// The order matters. Panels are registered before CachePanels looks them up, the flowchart is
// bound before a level can write camera positions, and the systems exist before RunTestModeSetUp,
// which uses mLevelSystem without checking it.
void GameFacade::Start() {
    engine::Input::SetMultiTouchEnabled(false);
    SeedSettings();
    BindDataFlowchart();
    using engine::SettingsStore;
    // LoadLevel reads this key: 0 means the introductory panel has not been shown yet, and it
    // writes 1 once it has.
    if (!SettingsStore::HasKey(kFirstEnterLevelKey)) SettingsStore::SetInt(kFirstEnterLevelKey, 0);
    if (!SettingsStore::HasKey(kFirstPlayOpeningAniKey)) SettingsStore::SetInt(kFirstPlayOpeningAniKey, 0);

    WarmUpPanels();
    UIManager::Instance().PushPanel(UIPanelType::Home_Panel);
    CachePanels();

    // Both systems are created before either is initialised, so code run from Init already finds
    // both through the facade.
    mLevelSystem = std::make_unique<LevelSystem>();
    mAchievementSystem = std::make_unique<AchievementSystem>();
    mLevelSystem->Init();
    mAchievementSystem->Init();

    // Test mode skips the home screen: its panel is popped and the in-level panels take its place,
    // around a level already placed in the scene.
    if (IsTest) {
        UIManager& ui = UIManager::Instance();
        ui.PopPanel();
        ui.PushPanel(UIPanelType::AD_Panel);
        ui.PushPanel(UIPanelType::Top_Panel);
        ui.PushPanel(UIPanelType::ItemInventoryTab_Panel);
        RunTestModeSetUp();
    }
}

// Adopts the scene object tagged "Level" as the running level instead of loading one, and finds
// its record by the object's name. Without such an object only the masks are taken down.
void GameFacade::RunTestModeSetUp() {
    HideZzScence();
    engine::GameObject* placed = engine::GameObject::FindWithTag("Level");
    if (!placed) return;
    mLevelSystem->CurrLevel_Go = placed;
    Level* level = mLevelSystem->FindLevelbyName(placed->Name());
    if (mLevelSystem->CurrLevel()) mLevelSystem->SetCurrLevel(level);
    // This stands only when no record matches the object's name. With a record, SetLevelInitData
    // sets both move buttons again from the level's starting screen.
    if (topPanel_) BasePanel::SetButtonShown(topPanel_->LMove_Bt, false);
    if (level) SetLevelInitData(*level);
}

void GameFacade::Update() {
    if (ClickAni) ClickAni->UpdateClickAni();
}

void GameFacade::OnDestroy() {
    // Only the facade that is registered clears the pointer, so destroying another one leaves the
    // live instance reachable.
    if (_instance.Get() == this) _instance = nullptr;
}

// ---- Level flow

Level* GameFacade::GetCurrLevel() {
    return mLevelSystem ? mLevelSystem->CurrLevel() : nullptr;
}

// Switches to the given level: it clears the old panels and items, loads the scene, and then makes
// the level current. A null level is ignored, and a locked one is refused before any music, panel
// or scene changes.
void GameFacade::LoadLevel(Level* level) {
    if (!mLevelSystem || !level) return;
    if (const Level* current = mLevelSystem->CurrLevel()) lastLevelId = current->Id;
    if (!level->UnLock) return;
    flow::MusicManager::Instance().StopMusic();
    // Counterpart of DecodeAhead in JieSuanRoutine, which names the level expected next. It has to
    // come before LoadLevelGo, which loads the scene of that same name.
    mLevelSystem->ClaimDecodedAhead(level->Name);
    UIManager& ui = UIManager::Instance();
    ui.PopAllPanel();
    for (UIPanelType type : kInLevelPanels) ui.PushPanel(type);
    // Items picked up in the previous level must not carry over into this one.
    if (ItemInventoryTab* bar = ItemInventoryTab::Instance()) bar->RemoveAllItem();

    // The camera set-up, the settlement flag and the masks depend on the scene having loaded; the
    // level becomes the current one in either case.
    if (mLevelSystem->LoadLevelGo(level->Name)) {
        SetLevelInitData(*level);
        if (TipMgr* tips = TipMgr::Instance.Get()) tips->IsJieSuan = false;
        HideZzScence();
    }
    mLevelSystem->SetCurrLevel(level);
    if (levelPanel_) levelPanel_->SetXzgq_QcPosByCurrLevelEvent();
    if (TipMgr* tips = TipMgr::Instance.Get()) tips->ResetTipUIInfo();
    // Test runs stop here, without the introductory panel or the adverts that follow.
    if (IsTest) return;

    // The member limits the check to the first load by this facade, and the stored key limits the
    // panel to once across runs. It is pushed after the in-level panels so that it lies on top of
    // them.
    if (firstLoadLevel) {
        firstLoadLevel = false;
        if (engine::SettingsStore::GetInt(kFirstEnterLevelKey) == 0) {
            ui.PushPanel(UIPanelType::XinShouJiaoCheng_Panel);
            engine::SettingsStore::SetInt(kFirstEnterLevelKey, 1);
        }
    }
    ShowBannerAds();
    LoadCubeAd();
}

void GameFacade::LoadNextLevel() {
    const Level* current = GetCurrLevel();
    if (!current) return;
    const int id = current->Id;
    // Relies on ids running from 1 up to the number of level buttons. With 60 buttons, level 60 is
    // the last, so the level list opens instead of a next level.
    if (id == static_cast<int>(GetlevelGoList().size())) {
        BlockStartExecution(kResetDataAndPopAllBlock);
        UIManager::Instance().PushPanel(UIPanelType::Level_Panel);
        return;
    }
    HideCubeAd();
    // The current Id is the key for the level that follows, as it is in JieSuanRoutine. A change
    // to how FindLevelById counts has to be carried through both places.
    LoadLevel(mLevelSystem->FindLevelById(id));
}

// Removes the scene and loads the same level again; the level record stays current after its scene
// is gone, which is what makes the second call possible. LoadLevel also asks for a cube advert, so
// the hide comes after it.
void GameFacade::ResetCurrLevel() {
    RemoveLevelGo();
    LoadLevel(GetCurrLevel());
    if (!IsTest) HideCubeAd();
}

void GameFacade::RemoveLevelGo() {
    if (mLevelSystem) mLevelSystem->RemoveCurrLevelGo();
}

void GameFacade::WriteCamareMovePos(float spacing) {
    // The screens of a wide level lie to the left and right of the middle one; one screen further
    // right is two spacings away.
    if (lMove) lMove->value = {-spacing, kCameraY, kCameraZ};
    if (rMove) rMove->value = {spacing, kCameraY, kCameraZ};
    // With a spacing of 3.75 the positions are -3.75, 3.75 and 11.25, so neighbouring screens lie
    // 7.5 apart. With 4.275 they are -4.275, 4.275 and 12.825, or 8.55 apart.
    if (r2Move) r2Move->value = {3.0f * spacing, kCameraY, kCameraZ};
}

void GameFacade::SetFullCamareMovePos() {
    WriteCamareMovePos(kFullSpacing);
}

void GameFacade::SetCommonCamareMovePos() {
    WriteCamareMovePos(kCommonSpacing);
}

// Sets the camera, the move buttons, the flowchart variables and the top label for a level's
// starting screen. SizeType 0 has one screen, 1 and 2 have two, 3 and 4 have three; within each
// pair the first uses the common spacing and the second the full one.
void GameFacade::SetLevelInitData(const Level& level) {
    Top_Panel* top = topPanel_.Get();
    if (top) {
        BasePanel::SetButtonShown(top->RMove_Bt, false);
        BasePanel::SetButtonShown(top->LMove_Bt, false);
    }

    // Chosen by InitScreen, counted from 1 at the left. For SizeType 3 and InitScreen 2 the camera
    // goes to x = 3.75 and both buttons show, as there is a screen on each side. An InitScreen
    // outside the range leaves this null, so the camera does not move and both buttons stay
    // hidden.
    const flow::Vector3Variable* cameraAt = nullptr;
    bool showLeft = false;
    bool showRight = false;
    switch (level.SizeType) {
        case 0:
            break;
        case 1:
        case 2:
            level.SizeType == 1 ? SetCommonCamareMovePos() : SetFullCamareMovePos();
            if (level.InitScreen == 2)
                cameraAt = rMove.Get(), showLeft = true;
            else if (level.InitScreen == 1)
                cameraAt = lMove.Get(), showRight = true;
            break;
        case 3:
        case 4:
            level.SizeType == 3 ? SetCommonCamareMovePos() : SetFullCamareMovePos();
            if (level.InitScreen == 3)
                cameraAt = r2Move.Get(), showLeft = true;
            else if (level.InitScreen == 2)
                cameraAt = rMove.Get(), showLeft = showRight = true;
            else if (level.InitScreen == 1)
                cameraAt = lMove.Get(), showRight = true;
            break;
        default:
            break;
    }
    // The position is read only now, after the switch has written this level's spacing into the
    // variables; reading it earlier would give the previous level's value.
    if (engine::Camera* camera = engine::Camera::Main()) {
        if (level.SizeType == 0)
            camera->GetTransform()->SetPosition({0.0f, kCameraY, kCameraZ});
        else if (cameraAt)
            camera->GetTransform()->SetPosition(cameraAt->value);
    }
    if (top && showLeft) BasePanel::SetButtonShown(top->LMove_Bt, true);
    if (top && showRight) BasePanel::SetButtonShown(top->RMove_Bt, true);

    // Hands the same layout to the flowcharts, so that their idea of the current screen starts out
    // matching the camera.
    if (flow::Flowchart* data = DataFlowchart.Get()) {
        data->SetIntegerVariable(kCurrScreenTypeVar, level.SizeType);
        data->SetIntegerVariable(kCurrScreenVar, level.InitScreen);
    }
    if (!top) return;
    if (level.NeedTime)
        top->ShowZhong_Img();
    else
        top->ShowLevelNum_Text(std::to_string(level.Id));
}

// ---- Calls by name

void GameFacade::StoreItem(std::string id) {
    PlaySound("Audios/Get");
    int itemId = 0;
    // The whole text has to be a number: "12" stores item 12, while "12a" is logged and stores
    // nothing.
    if (!ParseDecimal(id, itemId)) {
        engine::Log::Error("StoreItem: \"" + id + "\" is not an item id");
        return;
    }
    if (ItemInventoryTab* bar = ItemInventoryTab::Instance()) bar->StoreItem(itemId);
}

flow::Block* GameFacade::FindDataFCBlock(const std::string& blockName) {
    return DataFlowchart ? DataFlowchart->FindBlock(blockName) : nullptr;
}

void GameFacade::BlockStartExecution(std::string blockName) {
    flow::Block* block = FindDataFCBlock(blockName);
    if (!block) {
        engine::Log::Error("没找到Block" + blockName);
        return;
    }
    // A block was found, so DataFlowchart is known to be set and needs no check of its own.
    DataFlowchart->ExecuteBlock(block);
}

// Sets one variable of the data flowchart from "name-value-type", where the type is f, i or b:
// "Count-3-i" sets the integer Count to 3. Pieces after the third are ignored. The dash is the
// separator, so neither the name nor the value can contain one, which rules out negative numbers.
void GameFacade::SetDataFCVar(std::string s) {
    const std::vector<std::string> pieces = SplitAtDashes(s);
    if (pieces.size() < 3) {
        engine::Log::Error("传入的字符，解析后总长度小于3");
        return;
    }
    flow::Flowchart* data = DataFlowchart.Get();
    if (!data) {
        engine::Log::Error("SetDataFCVar: the game facade has no data flowchart");
        return;
    }
    const std::string& name = pieces[0];
    const std::string& value = pieces[1];
    const std::string& type = pieces[2];
    if (type == "f") {
        float number = 0.0f;
        if (!ParseDecimal(value, number)) {
            engine::Log::Error("SetDataFCVar: \"" + value + "\" in \"" + s + "\" is not a number");
            return;
        }
        data->SetFloatVariable(name, number);
    } else if (type == "i") {
        int number = 0;
        if (!ParseDecimal(value, number)) {
            engine::Log::Error("SetDataFCVar: \"" + value + "\" in \"" + s + "\" is not a whole number");
            return;
        }
        data->SetIntegerVariable(name, number);
    } else if (type == "b") {
        // Only "0" and "1" count as booleans; other text leaves the variable as it was.
        if (value == "0")
            data->SetBooleanVariable(name, false);
        else if (value == "1")
            data->SetBooleanVariable(name, true);
    }
}

void GameFacade::ChangeBGAC(std::string path) {
    if (!BgAC) return;
    const engine::AudioClip* clip = engine::Resources::Load<engine::AudioClip>(path);
    if (!clip) engine::Log::Error("ChangeBGAC: no sound at " + path);
    BgAC->clip = clip;
    BgAC->Play();
}

void GameFacade::UpdateCardInfo(std::string id) {
    int cardId = 0;
    if (!ParseDecimal(id, cardId)) {
        engine::Log::Error("UpdateCardInfo: \"" + id + "\" is not a card id");
        return;
    }
    if (mAchievementSystem) mAchievementSystem->UpdateCardInfo(cardId);
}

// ---- Input masks

void GameFacade::ShowZzScence() {
    if (ZZ) ZZ->SetActive(true);
    if (UiZZ) UiZZ->SetActive(true);
    // An item dragged while the masks come up goes back to rest instead of following the finger.
    const InventoryManager* items = InventoryManager::Instance();
    if (items && items->IsPickedItem())
        if (const ItemInventoryTab* bar = ItemInventoryTab::Instance())
            if (Slot* slot = bar->CurrSlot()) slot->IsEndDrag = true;
}

void GameFacade::HideZzScence() {
    // Undoes the flag ShowZzScence set on the slot, so that dragging can work again once the masks
    // are down.
    if (const ItemInventoryTab* bar = ItemInventoryTab::Instance())
        if (Slot* slot = bar->CurrSlot()) slot->IsEndDrag = false;
    if (ZZ) ZZ->SetActive(false);
    if (UiZZ) UiZZ->SetActive(false);
}

// Switches the scene mask alone; UiZZ and the slot's drag flag stay as they are, unlike with
// ShowZzScence and HideZzScence.
void GameFacade::SetSceneMaskShown(bool shown) {
    if (GameFacade* facade = Instance())
        if (facade->ZZ) facade->ZZ->SetActive(shown);
}

void GameFacade::ShowZzScence_JSAni() {
    ShowZzScence();
    UIManager& ui = UIManager::Instance();
    ui.PopAllPanel();
    // The order differs from kInLevelPanels: here the item bar is pushed last and ends up on top,
    // where LoadLevel puts the top panel there.
    ui.PushPanel(UIPanelType::AD_Panel);
    ui.PushPanel(UIPanelType::Top_Panel);
    ui.PushPanel(UIPanelType::ItemInventoryTab_Panel);
}

// ---- Adverts

void GameFacade::ShowBannerAds() {
    QbSdk::Instance()->ShowBannerAd();
}
void GameFacade::HideBannerAds() {
    QbSdk::Instance()->HideBannerAd();
}
void GameFacade::ShowCubeAd() {
    QbSdk::Instance()->ShowCubeAd();
}
void GameFacade::HideCubeAd() {
    QbSdk::Instance()->HideCubeAd();
}
void GameFacade::LoadCubeAd() {
    QbSdk::Instance()->LoadCubeAd();
}
void GameFacade::ShowInterstitialAd() {
    QbSdk::Instance()->ShowIntertertalAd();
}
void GameFacade::OnWatchAd_ByGetTextTipBtn() {
    QbSdk::Instance()->OnWatchAd_ByGetTextTipBtn();
}
void GameFacade::OnWatchAd_ByGetAnswerTipBtn() {
    QbSdk::Instance()->OnWatchAd_ByGetAnswerTipBtn();
}
void GameFacade::OnWatchAd_ByOpenTishiPanel() {
    QbSdk::Instance()->OnWatchAd_ByOpenTishiPanel();
}

// ---- Game systems

const std::vector<engine::Ref<LevelEvent>>& GameFacade::GetlevelGoList() const {
    return mLevelSystem ? mLevelSystem->LevelGOList : kNoButtons;
}

const std::vector<engine::Ref<CardEvent>>& GameFacade::GetCardEvents() const {
    return mAchievementSystem ? mAchievementSystem->CardEvents() : kNoCards;
}

void GameFacade::UpdateLevelInfo2(Level& level) {
    if (mLevelSystem) mLevelSystem->UpdateLevelInfo2(level);
}

void GameFacade::UnlockAllLevel() {
    if (mLevelSystem) mLevelSystem->UnlockAllLevel();
}

float GameFacade::DataVolume() const {
    // Without a data flowchart sounds play at full volume. The value is read for each sound, so a
    // changed volume applies from the next one.
    return DataFlowchart ? DataFlowchart->GetFloatVariable(kVolumeVar) : 1.0f;
}

void GameFacade::PlaySound(const std::string& resourcePath) {
    const engine::AudioClip* clip = engine::Resources::Load<engine::AudioClip>(resourcePath);
    if (!clip) {
        engine::Log::Error("no sound at " + resourcePath);
        return;
    }
    flow::MusicManager::PlaySound(clip, DataVolume());
}

void GameFacade::ShowJieSuan_PanelInfo(std::string res) {
    // The string is moved into the coroutine, which outlives this call and so has to own its text.
    StartCoroutine(JieSuanRoutine(std::move(res)));
}

namespace {

bool IsChineseLanguage(const std::string& language) {
    return language == "Chinese" || language == "ChineseSimplified" || language == "ChineseTraditional";
}

}  // namespace

// Tells whether the scene and level noted at the start of a settlement are still the ones in play.
// Comparing levels alone would not do: a restart keeps the level record but replaces its scene
// object.
bool GameFacade::IsStillPlaying(const engine::Ref<engine::GameObject>& levelScene, const Level* level) {
    return levelScene && !levelScene->DestroyPending() && mLevelSystem &&
           mLevelSystem->CurrLevel_Go.Get() == levelScene.Get() && GetCurrLevel() == level;
}

// Settles a level from "outcome-picture-mode", for example "lose-fall-ani". It raises the masks,
// waits, checks that the same scene is still in play, then removes it and fills the settlement
// panel. The checks come on both sides of the wait because the player may restart or leave in
// between.
engine::Routine GameFacade::JieSuanRoutine(std::string res) {
    // The first result wins: one reported while another settlement waits is dropped, so a level
    // cannot be both won and lost.
    if (jieSuanRunning_) {
        engine::Log::Info("settlement \"" + res + "\" ignored: a settlement is already running");
        co_return;
    }
    // The result belongs to the level scene played now; a later one must not take it.
    const engine::Ref<engine::GameObject> levelScene = mLevelSystem ? mLevelSystem->CurrLevel_Go : nullptr;
    Level* const level = GetCurrLevel();
    if (!IsStillPlaying(levelScene, level)) {
        engine::Log::Info("settlement \"" + res + "\" dropped: no level is being played");
        co_return;
    }
    // Set only after the early returns above. If the guard below existed sooner, a second call
    // that was turned away would clear the flag of the settlement still running. The guard writes
    // to a member of the facade, which therefore has to outlive the coroutine.
    jieSuanRunning_ = true;
    // Cleared however the routine ends, also when it is stopped during the wait.
    struct RunningFlag {
        bool& running;
        ~RunningFlag() { running = false; }
    } runningFlag{jieSuanRunning_};

    ShowZzScence();
    if (TipMgr* tips = TipMgr::Instance.Get()) tips->IsJieSuan = true;
    std::vector<std::string> pieces = SplitAtDashes(res);
    // A short result string reads as empty pieces rather than running off the end.
    pieces.resize(std::max<std::size_t>(pieces.size(), 3));
    const std::string outcome = pieces[0];
    const std::string picture = pieces[1];
    const std::string mode = pieces[2];
    // After a win NEXT is the likely tap: the next level's pictures decode during the wait.
    if (outcome == "win")
        if (const Level* next = mLevelSystem->FindLevelById(level->Id)) mLevelSystem->DecodeAhead(next->Name);

    co_await engine::WaitForSeconds{kSettlementDelay};
    if (!IsStillPlaying(levelScene, level)) {
        engine::Log::Info("settlement \"" + res + "\" dropped: the level was left during the wait");
        co_return;
    }

    // From here on the scene is gone, and only the level record is used.
    RemoveLevelGo();
    flow::MusicManager::Instance().StopMusic();
    // An outcome other than these two keeps the value from the settlement before.
    if (outcome == "lose")
        isLose = true;
    else if (outcome == "win")
        isLose = false;

    UIManager& ui = UIManager::Instance();
    // Takes off just the top panel, and the settlement panel goes over those that remain.
    ui.PopPanel();
    ui.PushPanel(UIPanelType::JieSuan_Panel);
    if (!IsTest) {
        ShowCubeAd();
        HideBannerAds();
    }

    // Each of these may be null. The helpers below check for that, so the sounds and the level
    // update still happen when a picture or the whole panel is missing.
    JieSuan_Panel* panel = jieSuanPanel_.Get();
    engine::Image* banner = panel ? panel->Result_Img1.Get() : nullptr;
    engine::Image* result = panel ? panel->Result_Img2.Get() : nullptr;
    PTextureMgr* textures = PTextureMgr::Instance();
    const bool chinese = IsChineseLanguage(engine::Platform::SystemLanguage());
    auto showPicture = [&](const std::string& name) {
        if (result && textures) result->sprite = textures->LoadSeriesSprite(kResultAtlas, name);
    };
    auto playAnimation = [&](const std::string& state) {
        engine::Animator* animator = panel ? panel->ResultAnimator() : nullptr;
        if (!animator) return;
        animator->SetEnabled(true);
        animator->Play(state);
    };
    auto showBanner = [&](const char* name) {
        if (banner && textures) banner->sprite = textures->LoadAtlasSprite(kBannerAtlas, name);
    };

    if (isLose) {
        // With "ani" the picture piece names an animator state, with "null" a still sprite.
        if (mode == "ani")
            playAnimation(picture);
        else if (mode == "null")
            showPicture(picture);
        showBanner(chinese ? "yxsb_gameover_zh" : "yxsb_gameover_en");
        PlaySound("Audios/lose");
        // The panel is reused between settlements, so each branch has to set this button;
        // otherwise a loss after a win would still offer the next level.
        if (panel) JieSuan_Panel::SetButtonShown(panel->NextStage_Bt, false);
    } else {
        if (level) EXAnalysis::CustomEvent("解锁关卡 " + std::to_string(level->Id));
        if (mode == "null") {
            // One picture name is an exception: it plays as an animation even though the mode asks
            // for a still picture.
            if (picture == kAnimatedWinPicture)
                playAnimation(picture);
            else
                showPicture(picture);
        } else if (mode == "ani") {
            playAnimation(picture);
        }
        showBanner(chinese ? "yxcg_clear_zh" : "yxcg_clear_en");
        PlaySound("Audios/win");
        // A level already marked in UsedUnLockNewLv is not updated again when it is won once more.
        if (level && !level->UsedUnLockNewLv) UpdateLevelInfo2(*level);
        if (panel) JieSuan_Panel::SetButtonShown(panel->NextStage_Bt, true);
    }
    // The sizes follow the sprites, so this waits until the new ones are in place; earlier it
    // would fit the previous result's pictures.
    if (result) result->SetNativeSize();
    if (banner) banner->SetNativeSize();
    if (panel) {
        JieSuan_Panel::SetButtonShown(panel->ResetLevel_Bt, true);
        JieSuan_Panel::SetButtonShown(panel->ZhuYe_Bt, true);
    }
    ShowInterstitialAd();
}

}  // namespace game
