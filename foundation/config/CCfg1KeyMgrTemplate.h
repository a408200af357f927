// A table of rows with one unique key, sorted by key. The first row with a key wins; later
// duplicates are logged and skipped.
//     struct ChannelInfoVo : Quenby::ITabItemWith1Key<int> { int ID = 0; ... int GetKey1() const override; };
//     class ChannelInfoVoCfgMgr : public Quenby::CCfg1KeyMgrTemplate<ChannelInfoVoCfgMgr, int, ChannelInfoVo>
//     {}; ChannelInfoVoCfgMgr::SP().Init(engine::Resources::LoadText(path));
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

template <class TManager, class TKey, class TItem>
class CCfg1KeyMgrTemplate : public QBSingleton<TManager>, public IConfigManager {
    static_assert(std::is_base_of_v<ITabItemWith1Key<TKey>, TItem>, "rows must name their key");

  public:
    using Table = std::map<TKey, TItem>;

    CCfg1KeyMgrTemplate() = default;

    virtual const Table& ItemTable() const { return m_ItemTable; }

    bool Init(const std::optional<std::string>& text) override {
        const std::string table = tab::TableName(typeid(TManager));
        auto rows = tab::ReadRows<TItem>(table, text, !m_ItemTable.empty());
        if (!rows) return false;
        m_ItemTable.clear();
        for (std::size_t line = 0; line < rows->size(); ++line) {
            TItem& row = (*rows)[line];
            const TKey key = row.GetKey1();
            if (m_ItemTable.contains(key)) {
                tab::LogInitError(table,
                                  "multi key:" + tab::KeyText(key) + ", line:" + std::to_string(line + 1));
                continue;
            }
            m_ItemTable.emplace(key, std::move(row));
        }
        return true;
    }

    // The row, or null when the key is absent.
    virtual const TItem* GetConfig(const TKey& key) const {
        auto it = m_ItemTable.find(key);
        return it == m_ItemTable.end() ? nullptr : &it->second;
    }
    virtual bool Has(const TKey& key) const { return m_ItemTable.contains(key); }
    virtual const TItem* operator[](const TKey& key) const { return GetConfig(key); }

  protected:
    Table m_ItemTable;
};

}  // namespace Quenby
