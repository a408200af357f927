// The sprite atlas cache: every picture the game sets by name comes from an atlas, loaded once
// on first use and kept for the run, keyed by its resource path.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Sprite;
}

namespace game {

class PTextureMgr : public engine::Component {
    TB_COMPONENT(PTextureMgr)
  public:
    using AtlasAssets = std::vector<const engine::Sprite*>;

    // The manager on the object that woke last; null before any manager woke.
    static PTextureMgr* Instance();

    // The sprite of that name in that atlas, loading the atlas on first use.
    const engine::Sprite* LoadAtlasSprite(const std::string& spriteAtlasPath, const std::string& spriteName);
    // The same, but only in an atlas already cached; null, silently, otherwise.
    const engine::Sprite* FindSpriteFormBuffer(const std::string& spriteAtlasPath,
                                               const std::string& spriteName);
    // The first sprite of exactly that name; null with a warning when there is none.
    const engine::Sprite* SpriteFormAtlas(const AtlasAssets& assets, const std::string& spriteName) const;
    // Atlases fill up, so a family of pictures (result pictures, answer pictures) goes on in
    // numbered continuations: `firstAtlasPath`, then firstAtlasPath + "2", "3", ... up to the
    // first number that holds nothing. The sprite of that name in the first of them that has it,
    // with every atlas looked in added to `searched`; null, silently, when none has it. Only the
    // sheets are read: a picture is decoded when something draws it.
    const engine::Sprite* FindSeriesSprite(const std::string& firstAtlasPath, const std::string& spriteName,
                                           std::vector<std::string>& searched);
    // The same, with the warning of a missing name, which lists the atlases searched.
    const engine::Sprite* LoadSeriesSprite(const std::string& firstAtlasPath, const std::string& spriteName);
    // Forgets a cached atlas; the next look-up loads it again.
    void DeleteAtlas(const std::string& spriteAtlasPath);
    // Forgets every cached atlas whose path lies under `folder` (a removed level's atlases).
    void DeleteAtlasesUnder(const std::string& folder);

    void Awake() override;

  private:
    // The atlas's sprites, loaded on first use; empty when nothing is shipped under the path.
    const AtlasAssets& CachedAtlas(const std::string& spriteAtlasPath);
    static const engine::Sprite* NamedSprite(const AtlasAssets& assets, const std::string& spriteName);

    static inline engine::Ref<engine::GameObject> m_pMainObject;
    static inline engine::Ref<PTextureMgr> _Instance;

    std::map<std::string, AtlasAssets> m_pAtlasDic;
};

}  // namespace game
