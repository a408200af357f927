// A map look-up that answers the value type's default for a missing key.
#pragma once

namespace game {

class DictionaryExtension {
  public:
    template <class Map>
    static typename Map::mapped_type TryGet(const Map& map, const typename Map::key_type& key) {
        auto it = map.find(key);
        return it == map.end() ? typename Map::mapped_type{} : it->second;
    }
};

}  // namespace game
