#include "game/shop/ShopManager.h"

#include <algorithm>

void ShopManager::AddReturnPayData(int payId) {
    if (std::find(ReturnPayList.begin(), ReturnPayList.end(), payId) == ReturnPayList.end())
        ReturnPayList.push_back(payId);
}
