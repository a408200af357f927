/*
 * Holds the level catalogue, ties its entries to the level buttons, and places and removes level
 * scenes with their pictures. Init fills Levels; from then on the buttons and currLevel hold raw
 * pointers into that vector, so adding, removing or reordering entries would leave them pointing
 * at the wrong place. Wins and unlocks change the entries, update the buttons and save the whole
 * catalogue. A selected level's ahead-decode is tracked apart from the placed scene's pictures.
 */
#include "game/LevelSystem.h"

#include "commands/PTextureMgr.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/PicturesAhead.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Image.h"
#include "game/GameFacade.h"
#include "game/LevelEvent.h"
#include "game/LevelPictures.h"
#include "game/Level_Panel.h"
#include "ui/EngineTool.h"

namespace game {

LevelSystem::~LevelSystem() {
    // The buttons outlive the entries they point to when the scene is torn down after us.
    UnbindButtons();
}

void LevelSystem::UnbindButtons() {
    for (const engine::Ref<LevelEvent>& button : LevelGOList)
        if (button) button->level = nullptr;
}

// The order matters: the base sets mGameFacade, through which the buttons are found, and binding
// needs both the buttons and the loaded entries.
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
    // Cached only once found, so a later call tries again if the panel was not there yet.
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

void LevelSystem::LoadLevels() {
    // The entries are about to be replaced: nothing may keep pointing at the old ones.
    currLevel = nullptr;
    UnbindButtons();
    catalogueFile_.Load(&ParseLevels, Levels);
}

bool LevelSystem::SaveLevels() {
    return catalogueFile_.Save(WriteLevels(Levels));
}

void LevelSystem::BindButton(LevelEvent& button, Level* level) {
    // A button that has not woken yet has no image or child references until this runs.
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
        engine::Log::Error(FilePath() + ": " + std::to_string(Levels.size()) + " levels for " +
                           std::to_string(LevelGOList.size()) +
                           " level buttons; the extra buttons stay empty");
    // With 12 buttons and 10 levels, the buttons at 10 and 11 get a null entry: they turn grey,
    // show no pass mark and ignore taps.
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
        // Example: levels 1 to 3 are open and level 2 is won for the first time, so level 4 opens.
        // Winning level 2 again stops at locked level 5 with the flag already set, so nothing more
        // opens. When no level is locked, the flag stays as it was.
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

// Since position n holds Id n + 1, passing a level's Id gives its successor: 3 gives the entry
// with Id 4, and the last Id gives null.
Level* LevelSystem::FindLevelById(int n) {
    if (n < 0 || n >= static_cast<int>(Levels.size())) return nullptr;
    return &Levels[static_cast<std::size_t>(n)];
}

// Gives the first entry whatever currLevel is; CurrLevel is the one that follows SetCurrLevel.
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
    // RemoveCurrLevelGo reaches only the scene stored here, so a previous one has to be removed
    // before this is replaced.
    CurrLevel_Go = levelObject;
    currLevelSprites_ = kLevelSpritesFolder + name;
    engine::SpriteAtlas::KeepPictures(currLevelSprites_);
    return levelObject;
}

void LevelSystem::RemoveCurrLevelGo() {
    engine::GameObject* levelObject = CurrLevel_Go.Get();
    // A second call while the destroy is still pending stops here, so the pictures are released
    // once.
    if (!levelObject || levelObject->DestroyPending()) return;
    engine::GameObject::Destroy(levelObject);
    engine::SpriteAtlas::ReleasePicturesAfterFrame(currLevelSprites_);
    if (PTextureMgr* atlases = PTextureMgr::Instance()) atlases->DeleteAtlasesUnder(currLevelSprites_);
}

void LevelSystem::DecodeAhead(const std::string& name) {
    if (name == aheadLevel_) return;
    // Has to come before aheadFiles_ is replaced, because the drop needs the old list.
    ForgetDecodedAhead();
    aheadLevel_ = name;
    aheadFiles_ = LevelPictureFiles(levelPath + name, kLevelSpritesFolder + name);
    engine::PicturesAhead::Start(aheadFiles_);
}

void LevelSystem::ClaimDecodedAhead(const std::string& name) {
    // The load hands them to the level's first frames; what those do not draw goes when the
    // level is removed, with the rest of its pictures.
    if (name != aheadLevel_) engine::PicturesAhead::Drop(aheadFiles_);
    // For a matching name only the bookkeeping is cleared: its pictures are not dropped, and a
    // later DecodeAhead of the same level starts anew.
    aheadLevel_.clear();
    aheadFiles_.clear();
}

void LevelSystem::ForgetDecodedAhead() {
    engine::PicturesAhead::Drop(aheadFiles_);
    aheadLevel_.clear();
    aheadFiles_.clear();
}

}  // namespace game
