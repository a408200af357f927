// Synchronous publish/subscribe by event name (tag), on behalf of owner objects (targets).
//
// Removal is deferred: RemoveEvent only marks an entry, marked entries are skipped, and Update()
// purges them. So a handler may remove itself or others while a dispatch runs. Handlers of one
// tag run in reverse order of registration; a target has at most one handler per tag.
// Targets are compared by address. Not thread-safe: main thread only.
//
//     Quenby::QBEventManager::SetSP(std::make_unique<Quenby::QBEventManager>());
//     Quenby::QBEventManager::SP()->AddEvent("RewardedVideoOverADS", {this, &QbSdk::OnVideoOver}, this);
//     Quenby::QBEventManager::SP()->ExecuteEvent("RewardedVideoOverADS", {true});
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "foundation/QBObject.h"
#include "foundation/event/QBEventEntry.h"
#include "foundation/event/QBEventHandler.h"

namespace Quenby {

class QBEventManager {
  public:
    using TargetMap = std::unordered_map<const void*, std::vector<QBEventEntry*>>;
    // The by-tag lists own the entries.
    using TagMap = std::unordered_map<std::string, std::vector<std::unique_ptr<QBEventEntry>>>;

    QBEventManager() = default;
    QBEventManager(const QBEventManager&) = delete;
    QBEventManager& operator=(const QBEventManager&) = delete;

    // The instance the game uses; null until one is installed.
    static QBEventManager* SP();
    static void SetSP(std::unique_ptr<QBEventManager> manager);

    // A null target is refused (logged). A second handler for the same target and tag is ignored;
    // re-adding a marked entry revives it with the handler it was first registered with, unless
    // that handler is bound to another object (a new object at a destroyed target's address).
    void AddEvent(const std::string& tag, const QBEventHandler& handler, const void* target);
    void RemoveEvent(const std::string& tag, const void* target);
    void RemoveAllEvent(const void* target);
    void ExecuteEvent(const std::string& tag, const QBArgs& args);
    // Purges the marked entries. Called inside a dispatch it does nothing (they stay marked).
    void Update();

    // Read-only views of the indexes.
    const TargetMap& TargetMaps() const { return m_targetMaps; }
    const TagMap& TagMaps() const { return m_tagMaps; }
    const std::vector<QBEventEntry*>& RemoveList() const { return m_removeList; }

  private:
    QBEventEntry* _addListenerMap(const std::string& tag, const QBEventHandler& handler, const void* target);
    static QBEventEntry* _findTagToEntry(const std::vector<QBEventEntry*>& list, const std::string& tag);
    void MarkForRemoval(QBEventEntry& entry);

    TargetMap m_targetMaps;
    TagMap m_tagMaps;
    std::vector<QBEventEntry*> m_removeList;
    bool m_isRemoveDirty = false;
    // Dispatches under way; the purge waits until none is.
    int dispatchDepth_ = 0;
};

}  // namespace Quenby
