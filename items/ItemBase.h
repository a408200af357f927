// One entry of the item catalogue. Records are made once when the catalogue is read and never
// changed; the bar's item views and the picked item share them (ItemRef), so a view keeps its
// record even if the catalogue is read again.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "items/ItemType.h"

namespace game {

struct ItemBase {
    ItemBase() = default;
    ItemBase(int id, std::string name, std::string sprite, game::ItemType itemType, std::string description,
             bool needShow)
        : ID(id),
          Name(std::move(name)),
          Sprite(std::move(sprite)),
          ItemType(itemType),
          Description(std::move(description)),
          NeedShow(needShow) {}

    // The key by which level content stores the item.
    int ID = 0;
    // The picture's name inside its atlas.
    std::string Name;
    // The atlas's resource path.
    std::string Sprite;
    game::ItemType ItemType = game::ItemType::d_sdt;
    // Carried, shown nowhere.
    std::string Description;
    // Storing it into an empty slot pops up the item acquisition panel.
    bool NeedShow = false;
};

using ItemRef = std::shared_ptr<const ItemBase>;

}  // namespace game
