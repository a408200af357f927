// The level catalogue with the player's progress, the level buttons of the level select
// screen, the current level and its instantiated scene.
//
// The catalogue ships as "Jsons/Level" and lives, from the first start on, in "/Level.json" of
// the persistent data directory, rewritten whole (UTF-8 with a byte-order mark) whenever
// progress changes. Button i of LevelGOList belongs to entry i of Levels, whose Id is i + 1.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "game/IGameSystem.h"
#include "game/Level.h"
#include "game/ProgressCatalogue.h"

namespace engine {
class GameObject;
}

namespace game {

class LevelEvent;

class LevelSystem : public IGameSystem {
  public:
    static constexpr const char* kCatalogueResource = "Jsons/Level";
    static constexpr const char* kCatalogueFileName = "/Level.json";
    // A level's atlases lie in a folder of their own, named after the level.
    static constexpr const char* kLevelSpritesFolder = "Sprites/Levels/";

    ~LevelSystem() override;

    // Collects the buttons, loads the catalogue and binds the buttons to its entries.
    void Init() override;

    // The current level; the first entry (kept as current) when none is set, null without a
    // catalogue. Entries live as long as the system: pointers to them stay valid.
    Level* CurrLevel();
    void SetCurrLevel(Level* level) { currLevel = level; }

    // The level select screen's button grid, resolved once from the facade's level panel.
    engine::GameObject* ChangLevel_Grid();

    // Reads the catalogue: the shipped levels with the progress the persistent file holds for
    // them by name, or on the first start the shipped catalogue, copied there. A damaged file is
    // moved aside ("Level.json.bad") and the shipped catalogue used. The buttons are left
    // unbound until InitLevelInfo.
    void LoadLevels();
    // Binds every button to its entry and shows its lock and pass state.
    void InitLevelInfo();
    // A win of `level`: marks it passed, unlocks the first locked level (once per level) and
    // rewrites the file.
    void UpdateLevelInfo2(Level& level);
    void UnlockAllLevel();

    // The entry at list position n (0-based), which has Id n + 1; null outside the list.
    Level* FindLevelById(int n);
    Level* FindCurrLevelInfo();
    Level* FindLevelbyName(std::string_view name);

    // Instantiates "Prefabs/Levels/<name>" at the origin, named like its entry; null when the
    // resource is missing. The previous level scene is not removed here.
    engine::GameObject* LoadLevelGo(const std::string& name);
    // Destroys the current level scene if it is still alive.
    void RemoveCurrLevelGo();

    // Starts decoding the pictures of that level's own atlases in the background (the player
    // selected it), so that its load only makes textures; another level's ahead-decode is dropped.
    void DecodeAhead(const std::string& name);
    // The level about to be loaded takes its ahead-decode; any other level's is dropped.
    void ClaimDecodedAhead(const std::string& name);
    // Drops an ahead-decode no load claimed (the player left the level select without playing).
    void ForgetDecodedAhead();

    const std::string& FilePath() const { return catalogueFile_.FilePath(); }
    // Writes the whole catalogue; false (logged) when it could not be written.
    bool SaveLevels();

    std::vector<Level> Levels;
    std::vector<engine::Ref<LevelEvent>> LevelGOList;
    engine::Ref<engine::GameObject> CurrLevel_Go;

  private:
    void CollectButtons();
    void UnbindButtons();
    void BindButton(LevelEvent& button, Level* level);

    ProgressCatalogue catalogueFile_{{.resource = kCatalogueResource,
                                      .fileName = kCatalogueFileName,
                                      .identityKey = "Name",
                                      .progressKeys = {"UnLock", "Pass", "UsedUnLockNewLv"}}};
    std::string levelPath;
    // The placed level's pictures: released when it is removed, for a phone cannot hold every
    // level's pictures at once.
    std::string currLevelSprites_;
    // The selected level whose pictures are decoded ahead, until a load claims them.
    std::string aheadLevel_;
    std::vector<std::filesystem::path> aheadFiles_;
    engine::Ref<engine::GameObject> changLevel_Grid;
    Level* currLevel = nullptr;
};

}  // namespace game
