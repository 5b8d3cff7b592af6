#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/shop/ShopCatalogueRecords.h"

#include <memory>
#include <string>

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
} // namespace engine

// The base of the store's rows: a price on a buy button for one catalogue product. The store screen places a row
// on its node, calls OnInit once and OnShow with the product.
class ShopItemBase : public engine::Behaviour {
public:
    static constexpr const char* PriceTxtPath = "BuyBtn/Label";
    static constexpr const char* BuyButtonPath = "BuyBtn";
    static constexpr const char* ActiveButtonSprite = "Common/Sprites/ui_Common_btn_1";
    static constexpr const char* InactiveButtonSprite = "Common/Sprites/ui_Common_btn_4";
    // BuyType of a product bought with an in-app purchase.
    static constexpr int BuyTypePay = 2;

    // Binds the price label and the buy button; a click on it runs OnBuyClick.
    virtual void OnInit();
    virtual void OnShow(std::shared_ptr<ShopItemInfo> data);
    virtual void OnBuyClick() {}
    virtual void UpdateVisual();
    // The store's price text of the product, or the localised "Loading" while the store has not reported it.
    virtual void SetPrice();
    virtual void SetBuyBtnState(const std::string& text, bool active);

    void VisitReferences(engine::ReferenceVisitor& visit) override;

    engine::Ref<engine::Text> priceTxt;
    engine::Ref<engine::Button> buyButton;
    engine::Ref<engine::Image> buyImage;
    std::shared_ptr<ShopItemInfo> itemData;

protected:
    ShopItemBase() = default;
    ShopItemBase(const ShopItemBase& other) = default;

    // The child at path under the row, logged when it is missing and required.
    engine::Ref<engine::Transform> Child(const char* path, bool required = true) const;
    template <class T> engine::Ref<T> ChildComponent(const char* path, bool required = true) const;
};
