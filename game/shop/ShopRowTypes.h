#pragma once

// Makes the store's row types (RemoveAdsItem, ShopItem, ShopPropItem, GiftPackItem) known to templates.
void RegisterShopRowTypes();
