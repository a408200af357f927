// A table that is a plain list of rows in file order.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/config/IConfigManager.h"
#include "foundation/config/TabLog.h"
#include "foundation/config/TabRows.h"
#include "foundation/schedule/QBSingleton.h"

namespace Quenby {

template <class TManager, class TItem>
class CCfgListMgrTemplate : public QBSingleton<TManager>, public IConfigManager {
  public:
    using Table = std::vector<TItem>;

    CCfgListMgrTemplate() = default;

    virtual const Table& ItemTable() const { return m_ItemTable; }

    bool Init(const std::optional<std::string>& text) override {
        auto rows = tab::ReadRows<TItem>(tab::TableName(typeid(TManager)), text, !m_ItemTable.empty());
        if (!rows) return false;
        m_ItemTable = std::move(*rows);
        return true;
    }

    // The row at a zero-based position; out of range throws std::out_of_range.
    virtual const TItem& operator[](std::size_t index) const { return m_ItemTable.at(index); }

  protected:
    Table m_ItemTable;
};

}  // namespace Quenby
