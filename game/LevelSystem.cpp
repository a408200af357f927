#include "game/LevelSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/platform/Platform.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "game/GameFacade.h"
#include "game/LevelEvent.h"
#include "game/Level_Panel.h"
#include "ui/EngineTool.h"
#include "ui/IOUtility.h"

namespace game {

LevelSystem::~LevelSystem() {
    // The buttons outlive the entries they point to when the scene is torn down after us.
    UnbindButtons();
}

void LevelSystem::UnbindButtons() {
    for (const engine::Ref<LevelEvent>& button : LevelGOList)
        if (button) button->level = nullptr;
}

void LevelSystem::Init() {
    IGameSystem::Init();
    levelPath = "Prefabs/Levels/";
    CollectButtons();
    Levels.clear();
    LoadLevels();
    InitLevelInfo();
}

Level* LevelSystem::CurrLevel() {
    if (!currLevel && !Levels.empty()) currLevel = &Levels.front();
    return currLevel;
}

engine::GameObject* LevelSystem::ChangLevel_Grid() {
    if (!changLevel_Grid && mGameFacade)
        if (Level_Panel* panel = mGameFacade->LevelPanel()) changLevel_Grid = panel->ChangLevel_Grid;
    return changLevel_Grid.Get();
}

void LevelSystem::CollectButtons() {
    LevelGOList.clear();
    engine::GameObject* grid = ChangLevel_Grid();
    if (!grid) {
        engine::Log::Error(
            "level select: the level panel has no ChangLevel_Grid, so there are no level buttons");
        return;
    }
    // The grid is hidden whenever the level select screen is: its buttons are collected anyway.
    std::vector<LevelEvent*> found;
    grid->GetComponentsInChildren<LevelEvent>(found, true);
    LevelGOList.assign(found.begin(), found.end());
}

bool LevelSystem::UseShippedCatalogue(const std::string* shipped) {
    if (!shipped) return false;
    std::string error;
    if (!ParseLevels(*shipped, Levels, error)) {
        engine::Log::Error(std::string("level catalogue ") + kCatalogueResource + ": " + error);
        return false;
    }
    return true;
}

void LevelSystem::LoadLevels() {
    filePath = engine::Platform::PersistentDataPath() + kCatalogueFileName;
    // The entries are about to be replaced: nothing may keep pointing at the old ones.
    currLevel = nullptr;
    UnbindButtons();
    canSave_ = true;
    const std::optional<std::string> shipped = engine::Resources::LoadText(kCatalogueResource);
    if (!shipped) engine::Log::Error(std::string("level catalogue ") + kCatalogueResource + " is missing");

    if (IOUtility::isFileExists(filePath)) {
        const std::optional<std::string> saved = engine::Files::ReadText(filePath);
        std::string error = "cannot be read";
        if (saved && ParseLevels(*saved, Levels, error)) return;
        // Progress that cannot be read is kept for inspection, never overwritten.
        engine::Log::Error(filePath + ": " + error +
                           "; moving it aside and starting from the shipped catalogue");
        if (!engine::Files::MoveAside(filePath)) {
            engine::Log::Error(filePath +
                               " could not be moved aside: progress will not be saved in this run");
            canSave_ = false;
            UseShippedCatalogue(shipped ? &*shipped : nullptr);
            return;
        }
    }
    if (!shipped) return;
    // The first start copies the shipped text unchanged.
    engine::Files::WriteText(filePath, *shipped, true);
    UseShippedCatalogue(&*shipped);
}

bool LevelSystem::SaveLevels() {
    if (!canSave_) {
        engine::Log::Error(filePath + " is damaged and was kept: progress is not saved");
        return false;
    }
    return engine::Files::WriteText(filePath, WriteLevels(Levels), true);
}

void LevelSystem::BindButton(LevelEvent& button, Level* level) {
    button.ResolveParts();
    button.level = level;
    const engine::Material* grey = nullptr;
    if (mGameFacade)
        if (Level_Panel* panel = mGameFacade->LevelPanel()) grey = panel->GreyTexture;
    if (engine::Image* image = button.mImage.Get()) image->material = level && level->UnLock ? nullptr : grey;
    if (engine::GameObject* passMark = button.pass_Img.Get()) passMark->SetActive(level && level->Pass);
}

void LevelSystem::InitLevelInfo() {
    if (LevelGOList.size() > Levels.size())
        engine::Log::Error(filePath + ": " + std::to_string(Levels.size()) + " levels for " +
                           std::to_string(LevelGOList.size()) +
                           " level buttons; the extra buttons stay empty");
    for (std::size_t i = 0; i < LevelGOList.size(); ++i)
        if (LevelEvent* button = LevelGOList[i].Get())
            BindButton(*button, i < Levels.size() ? &Levels[i] : nullptr);
}

void LevelSystem::UpdateLevelInfo2(Level& level) {
    if (!level.Pass) {
        const int index = level.Id - 1;
        if (index >= 0 && index < static_cast<int>(LevelGOList.size()))
            if (LevelEvent* button = LevelGOList[static_cast<std::size_t>(index)].Get()) {
                button->ResolveParts();
                if (button->pass_Img) button->pass_Img->SetActive(true);
            }
        level.Pass = true;
    }
    // The level unlocked is the first locked one of the catalogue, not necessarily the next.
    for (Level& successor : Levels) {
        if (successor.UnLock) continue;
        if (!level.UsedUnLockNewLv) {
            level.UsedUnLockNewLv = true;
            successor.UnLock = true;
            for (const engine::Ref<LevelEvent>& ref : LevelGOList) {
                LevelEvent* button = ref.Get();
                if (button && button->level && button->level->Id == successor.Id) {
                    button->ResolveParts();
                    button->level = &successor;
                    if (engine::Image* image = button->mImage.Get()) image->material = nullptr;
                    break;
                }
            }
        }
        break;
    }
    SaveLevels();
}

void LevelSystem::UnlockAllLevel() {
    for (Level& level : Levels) level.UnLock = true;
    SaveLevels();
    InitLevelInfo();
}

Level* LevelSystem::FindLevelById(int n) {
    if (n < 0 || n >= static_cast<int>(Levels.size())) return nullptr;
    return &Levels[static_cast<std::size_t>(n)];
}

Level* LevelSystem::FindCurrLevelInfo() {
    return Levels.empty() ? nullptr : &Levels.front();
}

Level* LevelSystem::FindLevelbyName(std::string_view name) {
    for (Level& level : Levels)
        if (level.Name == name) return &level;
    return nullptr;
}

engine::GameObject* LevelSystem::LoadLevelGo(const std::string& name) {
    engine::GameObject* levelObject = EngineTool::InstantiateGO(levelPath + name);
    if (!levelObject) return nullptr;
    EngineTool::PlaceCopyAtOrigin(*levelObject);
    CurrLevel_Go = levelObject;
    return levelObject;
}

void LevelSystem::RemoveCurrLevelGo() {
    engine::GameObject* levelObject = CurrLevel_Go.Get();
    if (!levelObject || levelObject->DestroyPending()) return;
    engine::GameObject::Destroy(levelObject);
}

}  // namespace game
