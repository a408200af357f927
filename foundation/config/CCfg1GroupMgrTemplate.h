// A table of rows grouped by one key: sorted by key, each group in file order.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "foundation/config/IConfigManager.h"
#include "foundation/config/ITabItem.h"
#include "foundation/config/TabLog.h"
#include "foundation/config/TabRows.h"
#include "foundation/schedule/QBSingleton.h"

namespace Quenby {

// Init fills the map from parsed rows; GetGroup and operator[] only look keys up.
template <class TManager, class TKey1, class TItem>
class CCfg1GroupMgrTemplate : public QBSingleton<TManager>, public IConfigManager {
    static_assert(std::is_base_of_v<ITabItemWith1Key<TKey1>, TItem>, "rows must name their key");

  public:
    using Group = std::vector<TItem>;
    using Table = std::map<TKey1, Group>;

    CCfg1GroupMgrTemplate() = default;

    virtual const Table& ItemTable() const { return m_ItemTable; }

    bool Init(const std::optional<std::string>& text) override {
        // The last argument tells ReadRows whether rows are already held. The table is left
        // untouched unless reading succeeds.
        auto rows = tab::ReadRows<TItem>(tab::TableName(typeid(TManager)), text, !m_ItemTable.empty());
        if (!rows) return false;
        m_ItemTable.clear();
        for (TItem& row : *rows) {
            // The key is copied out before the row is moved from. Rows with keys 2, 1, 2 give
            // group 1 one row and group 2 two, in file order.
            const TKey1 key = row.GetKey1();
            m_ItemTable[key].push_back(std::move(row));
        }
        return true;
    }

    // The rows of key1 in file order, or null.
    virtual const Group* GetGroup(const TKey1& key1) const {
        // The returned pointer refers into the table, so it is valid only until the table is
        // cleared.
        auto it = m_ItemTable.find(key1);
        return it == m_ItemTable.end() ? nullptr : &it->second;
    }
    virtual const Group* operator[](const TKey1& key1) const { return GetGroup(key1); }

  protected:
    Table m_ItemTable;
};

}  // namespace Quenby
