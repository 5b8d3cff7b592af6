#pragma once

#include "framework/core/VexaDebug.h"
#include "framework/core/VexaNotification.h"
#include "game/shop/ShopManager.h"

#include <limits>
#include <optional>
#include <string>

// What the shop's purchases and its reward grant share.
namespace shop_detail {

// current + num when it stays within the int range.
inline std::optional<int> AddCount(int current, int num) {
    if (num > 0 && current > std::numeric_limits<int>::max() - num)
        return std::nullopt;
    return current + num;
}

inline void Push(int eventId, const char* key) {
    VexaNotification::Push(ShopManager::Instance().get(), eventId, std::string(key), {});
}

inline void RefuseOverflow(int id, int num) {
    VexaDebug::Error("ShopManager: item " + std::to_string(id) + " x" + std::to_string(num) +
                     " is refused: the total would leave the int range");
}

} // namespace shop_detail
