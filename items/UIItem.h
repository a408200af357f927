// An item view: the picture of one item and, for a stack of two or more, its count. The bar's
// slots carry one each; the picked-item object carries one for its Item only.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "items/ItemBase.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class UIItem : public engine::Component {
    TB_COMPONENT(UIItem)
  public:
    ItemRef Item;
    int Amount = 0;
    // The picture; the image on the view's own object when unset.
    engine::Ref<engine::Image> item_Img;
    // The count label; the first text below the view when unset.
    engine::Ref<engine::Text> amount_Text;

    void SetItem(const ItemRef& item, int amount = 1);
    void AddAmount(int amount = 1);
    void ReduceAmount(int amount = 1);
    void HideItem();
    void ShowItem();
    void SetLocalPos(engine::Vector3 position);
    // The count label shows a number: the stack holds two or more.
    bool IsItemMulti();

    // A view that is being destroyed is already gone for the bar.
    static UIItem* Live(const engine::Ref<UIItem>& view);

  private:
    engine::Image* Picture();
    engine::Text* Label();
    void RefreshLabel();
};

}  // namespace game
