// A table of rows with two keys: sorted by key1, then by key2. A repeated pair stops the load
// there: the rows before it stay and the table counts as loaded.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <type_traits>

#include "foundation/config/IConfigManager.h"
#include "foundation/config/ITabItem.h"
#include "foundation/config/TabLog.h"
#include "foundation/config/TabRows.h"
#include "foundation/schedule/QBSingleton.h"

namespace Quenby {

template <class TManager, class TKey1, class TKey2, class TItem>
class CCfg2KeyMgrTemplate : public QBSingleton<TManager>, public IConfigManager {
    static_assert(std::is_base_of_v<ITabItemWith2Key<TKey1, TKey2>, TItem>, "rows must name their keys");

  public:
    using Group = std::map<TKey2, TItem>;
    using Table = std::map<TKey1, Group>;

    CCfg2KeyMgrTemplate() = default;

    virtual const Table& ItemTable() const { return m_ItemTable; }

    bool Init(const std::optional<std::string>& text) override {
        const std::string table = tab::TableName(typeid(TManager));
        auto rows = tab::ReadRows<TItem>(table, text, !m_ItemTable.empty());
        if (!rows) return false;
        m_ItemTable.clear();
        for (std::size_t line = 0; line < rows->size(); ++line) {
            TItem& row = (*rows)[line];
            const TKey1 key1 = row.GetKey1();
            const TKey2 key2 = row.GetKey2();
            Group& group = m_ItemTable[key1];
            if (group.contains(key2)) {
                tab::LogInitError(table, "multi key1:" + tab::KeyText(key1) + ", key2:" + tab::KeyText(key2) +
                                             ", line:" + std::to_string(line + 1));
                return false;
            }
            group.emplace(key2, std::move(row));
        }
        return true;
    }

    // The row, or null when either key is absent.
    virtual const TItem* GetConfig(const TKey1& key1, const TKey2& key2) const {
        const Group* group = GetGroup(key1);
        if (group == nullptr) return nullptr;
        auto it = group->find(key2);
        return it == group->end() ? nullptr : &it->second;
    }
    // Every row of key1 by key2, or null.
    virtual const Group* GetGroup(const TKey1& key1) const {
        auto it = m_ItemTable.find(key1);
        return it == m_ItemTable.end() ? nullptr : &it->second;
    }
    virtual bool Has(const TKey1& key1, const TKey2& key2) const { return GetConfig(key1, key2) != nullptr; }
    virtual const Group* operator[](const TKey1& key1) const { return GetGroup(key1); }
    virtual const TItem* operator()(const TKey1& key1, const TKey2& key2) const {
        return GetConfig(key1, key2);
    }

  protected:
    Table m_ItemTable;
};

}  // namespace Quenby
