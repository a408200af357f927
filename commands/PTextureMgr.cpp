#include "commands/PTextureMgr.h"

#include "engine/core/Log.h"
#include "engine/reflect/Register.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/resources/Resources.h"

namespace game {

TB_REGISTER(PTextureMgr, engine::Component) {}

PTextureMgr* PTextureMgr::Instance() {
    if (!_Instance && m_pMainObject) _Instance = m_pMainObject->GetComponent<PTextureMgr>();
    return _Instance.Get();
}

void PTextureMgr::Awake() {
    m_pMainObject = GetGameObject();
    // A manager of a newly loaded scene replaces the one of the scene before.
    _Instance = nullptr;
    m_pAtlasDic.clear();
}

const engine::Sprite* PTextureMgr::SpriteFormAtlas(const AtlasAssets& assets,
                                                   const std::string& spriteName) const {
    for (const engine::Sprite* sprite : assets)
        if (sprite && sprite->Name() == spriteName) return sprite;
    engine::Log::Warning("图片名:" + spriteName + ";在图集中找不到");
    return nullptr;
}

const engine::Sprite* PTextureMgr::FindSpriteFormBuffer(const std::string& spriteAtlasPath,
                                                        const std::string& spriteName) {
    auto it = m_pAtlasDic.find(spriteAtlasPath);
    return it == m_pAtlasDic.end() ? nullptr : SpriteFormAtlas(it->second, spriteName);
}

const engine::Sprite* PTextureMgr::LoadAtlasSprite(const std::string& spriteAtlasPath,
                                                   const std::string& spriteName) {
    if (m_pAtlasDic.contains(spriteAtlasPath)) return FindSpriteFormBuffer(spriteAtlasPath, spriteName);
    // A path with nothing under it caches an empty list, so it is not searched for again.
    AtlasAssets assets;
    if (const engine::SpriteAtlas* atlas = engine::Resources::Load<engine::SpriteAtlas>(spriteAtlasPath)) {
        assets.reserve(atlas->Sprites().size());
        for (const engine::Sprite& sprite : atlas->Sprites()) assets.push_back(&sprite);
    }
    const AtlasAssets& cached = m_pAtlasDic.emplace(spriteAtlasPath, std::move(assets)).first->second;
    return SpriteFormAtlas(cached, spriteName);
}

void PTextureMgr::DeleteAtlas(const std::string& spriteAtlasPath) {
    m_pAtlasDic.erase(spriteAtlasPath);
}

void PTextureMgr::DeleteAtlasesUnder(const std::string& folder) {
    std::erase_if(m_pAtlasDic, [&](const auto& entry) { return entry.first.starts_with(folder + "/"); });
}

}  // namespace game
