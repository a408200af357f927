/*
 * Loads a channel table once and applies single rows of it to scene objects. Awake looks the row
 * up and branches on its type, either adding a component found by name or putting a prefab copy in
 * the object's place. Init has to succeed before Awake can find rows.
 */
#include "sdk/facade/ChannelManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneAssets.h"
#include "engine/scene/SceneLoader.h"
#include "sdk/facade/ChannelInfoVo.h"
#include "sdk/facade/IChannelLink.h"

namespace game {
namespace {

// A component type by its registered name, else by the last part of a qualified name
// ("QBChannel.RateOpenUrlScript", "game::RateOpenUrlScript").
const engine::TypeInfo* FindComponentType(const std::string& name) {
    if (const engine::TypeInfo* type = engine::TypeRegistry::Find(name)) return type;
    // For "QBChannel.RateOpenUrlScript" the last separator is at index 9, so "RateOpenUrlScript"
    // is looked up; with "::" the second colon is the one found.
    const std::size_t dot = name.find_last_of(".:");
    if (dot == std::string::npos) return nullptr;
    return engine::TypeRegistry::Find(std::string_view(name).substr(dot + 1));
}

}  // namespace

void ChannelManager::Init(const std::string& channelCfgPath) {
    if (!loadedPath_.empty() && loadedPath_ == channelCfgPath) return;
    // The path is remembered only when the table accepts the text, so a failed load is tried again
    // on the next call.
    if (QBChannel::ChannelInfoVoCfgMgr::SP().Init(engine::Resources::LoadText(channelCfgPath)))
        loadedPath_ = channelCfgPath;
}

void ChannelManager::Awake(int id, engine::GameObject* data) {
    const QBChannel::ChannelInfoVo* row = QBChannel::ChannelInfoVoCfgMgr::SP().GetConfig(id);
    if (!row || !data) return;
    if (row->Type == 1)
        createPrefab(*row, *data);
    else if (row->Type == 0)
        createScripts(*row, *data);
}

void ChannelManager::createScripts(const QBChannel::ChannelInfoVo& row, engine::GameObject& data) {
    if (row.Info.empty()) return;
    const engine::TypeInfo* type = FindComponentType(row.Info);
    // A registered type without a create function cannot be instantiated and is reported like an
    // unknown name.
    if (!type || !type->create) {
        engine::Log::Error("ChannelManager: row " + std::to_string(row.ID) +
                           " names the unknown behaviour \"" + row.Info + "\" for " + data.Name());
        return;
    }
    engine::Component* component = data.AddComponent(*type);
    // A behaviour that does not implement IChannelLink is still attached, but receives no
    // parameters.
    if (auto* link = dynamic_cast<IChannelLink*>(component)) link->ChannelLink(row.Others);
}

void ChannelManager::createPrefab(const QBChannel::ChannelInfoVo& row, engine::GameObject& data) {
    if (row.Info.empty()) return;
    const engine::PrefabAsset* prefab = engine::Resources::Load<engine::PrefabAsset>(row.Info);
    if (!prefab) {
        engine::Log::Error("ChannelManager: row " + std::to_string(row.ID) + " names the missing prefab \"" +
                           row.Info + "\" for " + data.Name());
        return;
    }
    // A placeholder without a parent is replaced at the root, and its sibling index is then not
    // carried over.
    engine::Transform* parent = data.GetTransform()->Parent();
    engine::GameObject* copy = engine::Instantiate(*prefab, parent, false);
    if (!copy) return;
    // The replacement is drawn where the placeholder was among its siblings.
    if (parent) copy->GetTransform()->SetSiblingIndex(data.GetTransform()->GetSiblingIndex());
    // Destroyed last, since the parent and sibling index are read from it; if no copy was made,
    // the placeholder stays.
    engine::GameObject::Destroy(&data);
}

}  // namespace game
