/*
 * Gives store rows their shared plumbing: finding child nodes, showing a price and passing button
 * clicks to the virtual OnBuyClick. OnInit binds the references, OnShow only stores the product,
 * and UpdateVisual then writes the price, so a derived row has to ask for the refresh itself after
 * OnShow.
 */
#include "game/shop/ShopItemBase.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/VexaDebug.h"
#include "framework/core/VexaGameEntryBase.h"
#include "framework/platform/PlatformComponent.h"
#include "framework/ui/UIUtils.h"
#include "game/shop/ShopText.h"

void ShopItemBase::OnInit() {
    priceTxt = ChildComponent<engine::Text>(PriceTxtPath);
    buyButton = ChildComponent<engine::Button>(BuyButtonPath);
    buyImage = ChildComponent<engine::Image>(BuyButtonPath);
    // Each OnInit adds another listener, so a second call on the same row would make one click run
    // OnBuyClick twice. The reference is tested again at click time because the row may be gone by
    // then.
    if (buyButton)
        buyButton->onClick().AddListener([self = engine::Ref<ShopItemBase>(this)] {
            if (self)
                self->OnBuyClick();
        });
}

void ShopItemBase::OnShow(std::shared_ptr<ShopItemInfo> data) {
    itemData = std::move(data);
}

void ShopItemBase::UpdateVisual() {
    SetPrice();
}

void ShopItemBase::SetPrice() {
    if (!priceTxt || !itemData)
        return;
    // The cast gives null when there is no platform or it is of another type; both cases show
    // "Loading".
    const auto platform = std::dynamic_pointer_cast<PlatformComponent>(VexaGameEntryBase::Platform());
    priceTxt->SetText(platform ? platform->GetPrice(itemData->Id) : shop_text::Localized("Loading"));
}

// Writes to the same label as SetPrice, so a later UpdateVisual replaces this text but leaves the
// button's state and sprite.
void ShopItemBase::SetBuyBtnState(const std::string& text, bool active) {
    if (priceTxt)
        priceTxt->SetText(text);
    if (buyButton)
        buyButton->SetInteractable(active);
    UIUtils::ReplaceUIImage(buyImage, active ? ActiveButtonSprite : InactiveButtonSprite);
}

void ShopItemBase::VisitReferences(engine::ReferenceVisitor& visit) {
    visit("priceTxt", priceTxt);
    visit("buyButton", buyButton);
    visit("buyImage", buyImage);
}

engine::Ref<engine::Transform> ShopItemBase::Child(const char* path, bool required) const {
    const auto root = transform();
    const auto child = root ? root->Find(path) : engine::Ref<engine::Transform>();
    if (!child && required)
        VexaDebug::LogWarning0(std::string("ShopItemBase: the row '") + (root ? root->name() : std::string("?")) +
                               "' has no child '" + path + "'");
    return child;
}

// A missing child is logged by Child; a child without the component gives an empty reference with
// no log.
template <class T> engine::Ref<T> ShopItemBase::ChildComponent(const char* path, bool required) const {
    const auto child = Child(path, required);
    return child ? child->GetComponent<T>() : engine::Ref<T>();
}

// The template's body is visible only here, so a row class elsewhere that binds another component
// type needs its own instantiation line.
template engine::Ref<engine::Text> ShopItemBase::ChildComponent<engine::Text>(const char*, bool) const;
template engine::Ref<engine::Image> ShopItemBase::ChildComponent<engine::Image>(const char*, bool) const;
template engine::Ref<engine::Button> ShopItemBase::ChildComponent<engine::Button>(const char*, bool) const;
