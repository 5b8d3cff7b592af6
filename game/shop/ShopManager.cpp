#include "game/shop/ShopManager.h"

#include "framework/platform/VexaGameProvider.h"

#include <algorithm>

void ShopManager::RegisterGameProvider() {
    VexaGameProvider::Registered().AddOwnedProduct = [](int payId) { Instance()->AddReturnPayData(payId); };
}

void ShopManager::AddReturnPayData(int payId) {
    if (std::find(ReturnPayList.begin(), ReturnPayList.end(), payId) == ReturnPayList.end())
        ReturnPayList.push_back(payId);
}
