/*
 * Registers three row components under strings equal to their class names, and leaves GiftPackItem
 * to register itself through its own static function.
 */
#include "game/shop/ShopRowTypes.h"

#include "engine/appfw/ComponentRegistry.h"
#include "game/shop/GiftPackItem.h"
#include "game/shop/RemoveAdsItem.h"
#include "game/shop/ShopItem.h"

void RegisterShopRowTypes() {
    engine::appfw::ComponentRegistry::Register<RemoveAdsItem>("RemoveAdsItem");
    engine::appfw::ComponentRegistry::Register<ShopItem>("ShopItem");
    engine::appfw::ComponentRegistry::Register<ShopPropItem>("ShopPropItem");
    GiftPackItem::RegisterComponentType();
}
