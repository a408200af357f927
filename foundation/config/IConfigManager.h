// A configuration table that loads once from the text of a JSON asset.
#pragma once

#include <optional>
#include <string>

namespace Quenby {

class IConfigManager {
  public:
    virtual ~IConfigManager() = default;
    // `text` is the asset's text, empty when there is no asset (engine::Resources::LoadText's result).
    // False (and an error line in the log) when there is no text, the table is already loaded,
    // the text is not a JSON array of rows, or the table's key rules reject a row.
    virtual bool Init(const std::optional<std::string>& text) = 0;
};

}  // namespace Quenby
