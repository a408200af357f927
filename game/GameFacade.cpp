#include "game/GameFacade.h"

#include <charconv>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/reflect/Register.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/settings/SettingsStore.h"
#include "game/JieSuan_Panel.h"
#include "game/LevelEvent.h"
#include "game/LevelSystem.h"
#include "game/Level_Panel.h"
#include "hints/AchievementSystem.h"
#include "hints/CardEvent.h"
#include "hints/TipMgr.h"
#include "items/ItemInventoryTab.h"
#include "sdk/facade/QbSdk.h"
#include "ui/ClickAnim.h"
#include "ui/Top_Panel.h"
#include "ui/UIManager.h"

namespace game {

TB_REGISTER(GameFacade, engine::Component) {
    r.Field("IsTest", &GameFacade::IsTest);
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

const std::vector<engine::Ref<LevelEvent>> kNoButtons;
const std::vector<engine::Ref<CardEvent>> kNoCards;

template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, error] = std::from_chars(text.data(), end, out);
    return error == std::errc() && ptr == end;
}

}  // namespace

GameFacade* GameFacade::Instance() {
    if (!_instance)
        if (engine::GameObject* canvas = engine::GameObject::Find("UICanvas"))
            _instance = canvas->GetComponent<GameFacade>();
    return _instance.Get();
}

GameFacade::GameFacade() = default;
GameFacade::~GameFacade() = default;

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
    if (!SettingsStore::HasKey(kVolumeKey) && !SettingsStore::HasKey(kBGVolumeKey) &&
        !SettingsStore::HasKey(kIsBgMusicOnKey)) {
        SettingsStore::SetFloat(kVolumeKey, 1.0f);
        SettingsStore::SetFloat(kBGVolumeKey, 0.4f);
        SettingsStore::SetInt(kIsBgMusicOnKey, 1);
    }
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
        ui.PushPanel(type);
        ui.PopPanel();
    }
}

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

void GameFacade::Start() {
    engine::Input::SetMultiTouchEnabled(false);
    SeedSettings();
    // FLOW: IsTest and the camera move variables.
    using engine::SettingsStore;
    if (!SettingsStore::HasKey(kFirstEnterLevelKey)) SettingsStore::SetInt(kFirstEnterLevelKey, 0);
    if (!SettingsStore::HasKey(kFirstPlayOpeningAniKey)) SettingsStore::SetInt(kFirstPlayOpeningAniKey, 0);

    WarmUpPanels();
    UIManager::Instance().PushPanel(UIPanelType::Home_Panel);
    CachePanels();

    mLevelSystem = std::make_unique<LevelSystem>();
    mAchievementSystem = std::make_unique<AchievementSystem>();
    mLevelSystem->Init();
    mAchievementSystem->Init();

    if (IsTest) {
        UIManager& ui = UIManager::Instance();
        ui.PopPanel();
        ui.PushPanel(UIPanelType::AD_Panel);
        ui.PushPanel(UIPanelType::Top_Panel);
        ui.PushPanel(UIPanelType::ItemInventoryTab_Panel);
        RunTestModeSetUp();
    }
}

void GameFacade::RunTestModeSetUp() {
    HideZzScence();
    engine::GameObject* placed = engine::GameObject::FindWithTag("Level");
    if (!placed) return;
    mLevelSystem->CurrLevel_Go = placed;
    Level* level = mLevelSystem->FindLevelbyName(placed->Name());
    if (mLevelSystem->CurrLevel()) mLevelSystem->SetCurrLevel(level);
    if (topPanel_ && topPanel_->LMove_Bt) topPanel_->LMove_Bt->SetActive(false);
    if (level) SetLevelInitData(*level);
}

void GameFacade::Update() {
    if (ClickAni) ClickAni->UpdateClickAni();
}

void GameFacade::OnDestroy() {
    if (_instance.Get() == this) _instance = nullptr;
}

// ---- Level flow

Level* GameFacade::GetCurrLevel() {
    return mLevelSystem ? mLevelSystem->CurrLevel() : nullptr;
}

void GameFacade::LoadLevel(Level* level) {
    if (!mLevelSystem || !level) return;
    if (const Level* current = mLevelSystem->CurrLevel()) lastLevelId = current->Id;
    if (!level->UnLock) return;
    // FLOW: stop music.
    UIManager& ui = UIManager::Instance();
    ui.PopAllPanel();
    for (UIPanelType type : kInLevelPanels) ui.PushPanel(type);
    if (ItemInventoryTab* bar = ItemInventoryTab::Instance()) bar->RemoveAllItem();

    if (mLevelSystem->LoadLevelGo(level->Name)) {
        SetLevelInitData(*level);
        if (TipMgr* tips = TipMgr::Instance.Get()) tips->IsJieSuan = false;
        HideZzScence();
    }
    mLevelSystem->SetCurrLevel(level);
    if (levelPanel_) levelPanel_->SetXzgq_QcPosByCurrLevelEvent();
    if (TipMgr* tips = TipMgr::Instance.Get()) tips->ResetTipUIInfo();
    if (IsTest) return;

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
    if (id == static_cast<int>(GetlevelGoList().size())) {
        BlockStartExecution(kResetDataAndPopAllBlock);
        UIManager::Instance().PushPanel(UIPanelType::Level_Panel);
        return;
    }
    HideCubeAd();
    LoadLevel(mLevelSystem->FindLevelById(id));
}

void GameFacade::ResetCurrLevel() {
    RemoveLevelGo();
    LoadLevel(GetCurrLevel());
    if (!IsTest) HideCubeAd();
}

void GameFacade::RemoveLevelGo() {
    if (mLevelSystem) mLevelSystem->RemoveCurrLevelGo();
}

void GameFacade::SetFullCamareMovePos() {
    // FLOW
}

void GameFacade::SetCommonCamareMovePos() {
    // FLOW
}

void GameFacade::SetLevelInitData(const Level& level) {
    (void)level;
    // FLOW
}

// ---- Calls by name

void GameFacade::StoreItem(std::string id) {
    PlaySound("Audios/Get");
    int itemId = 0;
    if (!ParseNumber(id, itemId)) {
        engine::Log::Error("StoreItem: \"" + id + "\" is not an item id");
        return;
    }
    if (ItemInventoryTab* bar = ItemInventoryTab::Instance()) bar->StoreItem(itemId);
}

flow::Block* GameFacade::FindDataFCBlock(const std::string& blockName) {
    (void)blockName;
    return nullptr;  // FLOW
}

void GameFacade::BlockStartExecution(std::string blockName) {
    (void)blockName;  // FLOW
}

void GameFacade::SetDataFCVar(std::string s) {
    (void)s;  // FLOW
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
    if (!ParseNumber(id, cardId)) {
        engine::Log::Error("UpdateCardInfo: \"" + id + "\" is not a card id");
        return;
    }
    if (mAchievementSystem) mAchievementSystem->UpdateCardInfo(cardId);
}

// ---- Input masks

void GameFacade::ShowZzScence() {
    if (ZZ) ZZ->SetActive(true);
    if (UiZZ) UiZZ->SetActive(true);
}

void GameFacade::HideZzScence() {
    if (ZZ) ZZ->SetActive(false);
    if (UiZZ) UiZZ->SetActive(false);
}

void GameFacade::ShowZzScence_JSAni() {
    ShowZzScence();
    UIManager& ui = UIManager::Instance();
    ui.PopAllPanel();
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

void GameFacade::PlaySound(const std::string& resourcePath) {
    (void)resourcePath;  // FLOW
}

float GameFacade::DataVolume() {
    return 1.0f;
}

void GameFacade::ShowJieSuan_PanelInfo(std::string res) {
    StartCoroutine(JieSuanRoutine(std::move(res)));
}

engine::Routine GameFacade::JieSuanRoutine(std::string res) {
    (void)res;
    co_return;  // FLOW
}

}  // namespace game
