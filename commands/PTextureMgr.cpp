/*
 * Keeps a map from atlas path to the list of its sprites and answers look-ups by name from it. The
 * loading look-ups go through CachedAtlas, which fills the map on a miss, while
 * FindSpriteFormBuffer only reads it. Name matching is done in NamedSprite; its callers differ in
 * whether a miss is logged. Waking drops the map and makes this object the one Instance answers
 * from.
 */
#include "commands/PTextureMgr.h"

#include "engine/core/Log.h"
#include "engine/reflect/Register.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/resources/Resources.h"

namespace game {

TB_REGISTER(PTextureMgr, engine::Component) {}

PTextureMgr* PTextureMgr::Instance() {
    // The component is looked up once and kept; Awake resets it, so the next call turns to the
    // object that woke last.
    if (!_Instance && m_pMainObject) _Instance = m_pMainObject->GetComponent<PTextureMgr>();
    return _Instance.Get();
}

void PTextureMgr::Awake() {
    m_pMainObject = GetGameObject();
    // A manager of a newly loaded scene replaces the one of the scene before.
    _Instance = nullptr;
    m_pAtlasDic.clear();
}

const engine::Sprite* PTextureMgr::NamedSprite(const AtlasAssets& assets, const std::string& spriteName) {
    for (const engine::Sprite* sprite : assets)
        if (sprite && sprite->Name() == spriteName) return sprite;
    return nullptr;
}

const engine::Sprite* PTextureMgr::SpriteFormAtlas(const AtlasAssets& assets,
                                                   const std::string& spriteName) const {
    if (const engine::Sprite* sprite = NamedSprite(assets, spriteName)) return sprite;
    engine::Log::Warning("图片名:" + spriteName + ";在图集中找不到");
    return nullptr;
}

const engine::Sprite* PTextureMgr::FindSpriteFormBuffer(const std::string& spriteAtlasPath,
                                                        const std::string& spriteName) {
    auto it = m_pAtlasDic.find(spriteAtlasPath);
    return it == m_pAtlasDic.end() ? nullptr : SpriteFormAtlas(it->second, spriteName);
}

const PTextureMgr::AtlasAssets& PTextureMgr::CachedAtlas(const std::string& spriteAtlasPath) {
    if (auto it = m_pAtlasDic.find(spriteAtlasPath); it != m_pAtlasDic.end()) return it->second;
    // A path with nothing under it caches an empty list, so it is not searched for again.
    AtlasAssets assets;
    if (const engine::SpriteAtlas* atlas = engine::Resources::Load<engine::SpriteAtlas>(spriteAtlasPath)) {
        assets.reserve(atlas->Sprites().size());
        // The list holds addresses, not copies, so the atlas's sprites must outlive the cache
        // entry.
        for (const engine::Sprite& sprite : atlas->Sprites()) assets.push_back(&sprite);
    }
    // A map keeps its entries in place as others are added, so the returned reference holds until
    // this entry is deleted.
    return m_pAtlasDic.emplace(spriteAtlasPath, std::move(assets)).first->second;
}

const engine::Sprite* PTextureMgr::LoadAtlasSprite(const std::string& spriteAtlasPath,
                                                   const std::string& spriteName) {
    return SpriteFormAtlas(CachedAtlas(spriteAtlasPath), spriteName);
}

const engine::Sprite* PTextureMgr::FindSeriesSprite(const std::string& firstAtlasPath,
                                                    const std::string& spriteName,
                                                    std::vector<std::string>& searched) {
    searched.push_back(firstAtlasPath);
    const AtlasAssets* assets = &CachedAtlas(firstAtlasPath);
    // With P and P2 filled and P3 empty, a missing name goes through P and P2, which end up in
    // searched, then stops at P3, which does not. A first atlas that is empty is listed all the
    // same, but the loop body is not entered.
    for (int number = 2; !assets->empty(); ++number) {
        if (const engine::Sprite* sprite = NamedSprite(*assets, spriteName)) return sprite;
        const std::string next = firstAtlasPath + std::to_string(number);
        assets = &CachedAtlas(next);
        if (!assets->empty()) searched.push_back(next);
    }
    return nullptr;
}

const engine::Sprite* PTextureMgr::LoadSeriesSprite(const std::string& firstAtlasPath,
                                                    const std::string& spriteName) {
    std::vector<std::string> searched;
    if (const engine::Sprite* sprite = FindSeriesSprite(firstAtlasPath, spriteName, searched)) return sprite;
    std::string atlases;
    for (const std::string& path : searched) atlases += (atlases.empty() ? "" : ", ") + path;
    engine::Log::Warning("图片名:" + spriteName + ";在图集中找不到 (" + atlases + ")");
    return nullptr;
}

void PTextureMgr::DeleteAtlas(const std::string& spriteAtlasPath) {
    m_pAtlasDic.erase(spriteAtlasPath);
}

void PTextureMgr::DeleteAtlasesUnder(const std::string& folder) {
    // The added slash keeps "Level1" from also dropping "Level10/a"; folder must come without one
    // at its end.
    std::erase_if(m_pAtlasDic, [&](const auto& entry) { return entry.first.starts_with(folder + "/"); });
}

}  // namespace game
