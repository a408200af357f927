#include "foundation/event/QBEventManager.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"

namespace Quenby {

namespace {

std::unique_ptr<QBEventManager>& Installed() {
    static std::unique_ptr<QBEventManager> instance;
    return instance;
}

const QBEventEntry* Address(const QBEventEntry* entry) {
    return entry;
}
const QBEventEntry* Address(const std::unique_ptr<QBEventEntry>& entry) {
    return entry.get();
}

// Swap-remove: the last element takes the removed one's place, so later dispatches change order.
template <class List>
void _arrRemoveItem(List& list, const QBEventEntry* item) {
    if (list.size() == 1) {
        list.pop_back();
        return;
    }
    auto it = std::find_if(list.begin(), list.end(), [item](const auto& e) { return Address(e) == item; });
    if (it == list.end()) return;
    if (it != list.end() - 1) *it = std::move(list.back());
    list.pop_back();
}

// Restores the dispatch depth even when a handler throws.
class DispatchScope {
  public:
    explicit DispatchScope(int& depth) : depth_(depth) { ++depth_; }
    ~DispatchScope() { --depth_; }
    DispatchScope(const DispatchScope&) = delete;
    DispatchScope& operator=(const DispatchScope&) = delete;

  private:
    int& depth_;
};

}  // namespace

QBEventManager* QBEventManager::SP() {
    return Installed().get();
}

void QBEventManager::SetSP(std::unique_ptr<QBEventManager> manager) {
    Installed() = std::move(manager);
}

void QBEventManager::AddEvent(const std::string& tag, const QBEventHandler& handler, const void* target) {
    if (target == nullptr) {
        engine::Log::Error("QBEventManager.AddEvent: target is null, tag " + tag);
        return;
    }
    std::vector<QBEventEntry*>& targetList = m_targetMaps[target];
    QBEventEntry* entry = _findTagToEntry(targetList, tag);
    if (entry == nullptr) {
        targetList.push_back(_addListenerMap(tag, handler, target));
        return;
    }
    if (entry->isDirty) {
        // Revived with the handler it was first registered with, when that handler belongs to the
        // same owner. One bound to another object means the target's address was freed and reused
        // by a new object: the old handler would call into the destroyed one.
        if (!entry->func.SameOwner(handler)) entry->func = handler;
        entry->isDirty = false;
        m_removeList.erase(std::find(m_removeList.begin(), m_removeList.end(), entry));
    }
}

void QBEventManager::RemoveEvent(const std::string& tag, const void* target) {
    auto it = m_targetMaps.find(target);
    if (it == m_targetMaps.end()) return;
    QBEventEntry* entry = _findTagToEntry(it->second, tag);
    if (entry == nullptr || entry->isDirty) return;
    MarkForRemoval(*entry);
    m_isRemoveDirty = true;
}

void QBEventManager::RemoveAllEvent(const void* target) {
    auto it = m_targetMaps.find(target);
    if (it == m_targetMaps.end() || it->second.empty()) return;
    const std::vector<QBEventEntry*>& list = it->second;
    for (auto entry = list.rbegin(); entry != list.rend(); ++entry) {
        if (!(*entry)->isDirty) MarkForRemoval(**entry);
    }
    m_isRemoveDirty = true;
}

void QBEventManager::ExecuteEvent(const std::string& tag, const QBArgs& args) {
    auto it = m_tagMaps.find(tag);
    if (it == m_tagMaps.end()) return;
    DispatchScope scope(dispatchDepth_);
    // Map nodes are stable, so the list survives handlers that add other tags. Entries a handler
    // appends lie beyond the count taken here and wait for the next dispatch.
    const std::vector<std::unique_ptr<QBEventEntry>>& list = it->second;
    for (std::size_t i = list.size(); i-- > 0;) {
        const QBEventEntry& entry = *list[i];
        if (!entry.isDirty) entry.Execute(args);
    }
}

void QBEventManager::Update() {
    if (!m_isRemoveDirty || dispatchDepth_ > 0) return;
    for (auto it = m_removeList.rbegin(); it != m_removeList.rend(); ++it) {
        QBEventEntry* entry = *it;
        auto tagList = m_tagMaps.find(entry->tag);
        auto targetList = m_targetMaps.find(entry->target);
        if (tagList == m_tagMaps.end() || targetList == m_targetMaps.end()) continue;
        const std::size_t len = targetList->second.size();
        _arrRemoveItem(targetList->second, entry);
        if (len == 1) m_targetMaps.erase(targetList);
        entry->Destory();
        // The by-tag list owns the entry: this frees it.
        _arrRemoveItem(tagList->second, entry);
    }
    m_removeList.clear();
    m_isRemoveDirty = false;
}

QBEventEntry* QBEventManager::_addListenerMap(const std::string& tag, const QBEventHandler& handler,
                                              const void* target) {
    auto entry = std::make_unique<QBEventEntry>();
    entry->Init(tag, target, handler);
    QBEventEntry* result = entry.get();
    m_tagMaps[tag].push_back(std::move(entry));
    return result;
}

QBEventEntry* QBEventManager::_findTagToEntry(const std::vector<QBEventEntry*>& list,
                                              const std::string& tag) {
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        if ((*it)->tag == tag) return *it;
    }
    return nullptr;
}

void QBEventManager::MarkForRemoval(QBEventEntry& entry) {
    entry.isDirty = true;
    m_removeList.push_back(&entry);
}

}  // namespace Quenby
