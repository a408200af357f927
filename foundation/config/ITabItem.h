// Row interfaces of the configuration tables: a row names its key(s).
#pragma once

namespace Quenby {

class ITabItem {
  public:
    virtual ~ITabItem() = default;
};

template <class TKey1>
class ITabItemWith1Key : public ITabItem {
  public:
    virtual TKey1 GetKey1() const = 0;
};

template <class TKey1, class TKey2>
class ITabItemWith2Key : public ITabItemWith1Key<TKey1> {
  public:
    virtual TKey2 GetKey2() const = 0;
};

}  // namespace Quenby
