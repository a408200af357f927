// The reader of the item catalogue text (`Jsons/Item`): a JSON array of objects, each with
// "ID" (integer), "Name", "Sprite", "Description" (text), "ItemType" (a member name, exact) and
// "NeedShow" (boolean), all six present. Entries are kept in file order; ids need not be unique.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "items/ItemBase.h"

namespace game {

// Appends the entries of `text` to `out` in order. At the first fault it stops, logs an error
// naming `file` and the entry's place, and returns false; the entries before it stay in `out`.
bool ReadItemCatalogue(std::string_view text, const std::string& file, std::vector<ItemRef>& out);

}  // namespace game
