/*
 * Turns reward texts such as "3_20" into item counts and adds them to the player's state. The
 * texts are parsed into an ordered map that sums equal ids, and the DistributeReward overloads all
 * end in GrantItem, which picks the place to store each id. Bad entries are logged and skipped one
 * by one, so the rest of a reward still arrives. Where a screen is notified from here, the push
 * follows the change, so the screen reads the new value.
 */
#include "game/shop/ShopManager.h"

#include "engine/base/Clock.h"
#include "engine/base/Exception.h"
#include "engine/base/NumberParse.h"
#include "framework/core/Constant.h"
#include "framework/core/VexaDebug.h"
#include "framework/platform/VexaAnalyticsService.h"
#include "game/shop/DecorateManager.h"
#include "game/shop/ShopCounts.h"
#include "game/shop/ShopItemManager.h"
#include "game/state/RewardItems.h"
#include "game/state/SaveManager.h"

#include <algorithm>
#include <cctype>
#include <optional>

using namespace shop_detail;

namespace {

using Notification = Constant::Notification;

// Tells the configuration's editor that a reward was wrongly separated by semicolons and should
// use commas. The reward is still read after this is logged.
constexpr const char* kSemicolonMessage = "异常，奖励的配置中有错误使用分号分隔的情况，请修改为逗号分隔!";

// Keeps empty parts: "7_" gives "7" and "", and an empty text gives one empty part. The result
// therefore holds at least one element, and ParseEntry can rely on the part count to judge the
// form.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string::size_type start = 0;
    for (;;) {
        const auto end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            return parts;
        start = end + 1;
    }
}

bool IsBlank(const std::string& text) {
    // An empty text counts as blank too, since all_of is true for an empty range. The unsigned
    // char parameter matters because isspace is undefined for negative char values, which bytes of
    // non-ASCII text can be.
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

// One "id_count" entry; on failure the reason is in error.
std::optional<ItemData> ParseEntry(const std::string& entry, std::string& error) {
    // "3_20" gives id 3 and count 20, while "3" and "3_20_1" are refused for having one and three
    // parts.
    const auto parts = Split(entry, '_');
    if (parts.size() != 2) {
        error = "it is not id_count";
        return std::nullopt;
    }
    int id = 0;
    int num = 0;
    // A parse failure becomes an error text here, so one unreadable number does not end the loop
    // over the other entries. The invariant culture keeps the reading independent of the device
    // language.
    try {
        id = engine::ParseInt32(parts[0], engine::Culture::Invariant());
        num = engine::ParseInt32(parts[1], engine::Culture::Invariant());
    } catch (const engine::Exception& e) {
        error = e.what();
        return std::nullopt;
    }
    if (num < 0) {
        error = "the count is negative";
        return std::nullopt;
    }
    // The id is not checked against the enum; an id without a case of its own reaches the default
    // branch of GrantItem.
    return ItemData{static_cast<ShopItemType>(id), num};
}

// Parses each non-blank entry, logging and leaving out the bad ones.
template <class OnItem> void ForEachValidEntry(const std::vector<std::string>& entries, OnItem onItem) {
    for (const auto& entry : entries) {
        if (IsBlank(entry))
            continue;
        std::string error;
        if (const auto item = ParseEntry(entry, error))
            onItem(*item);
        else
            VexaDebug::Error("ShopManager: reward entry '" + entry + "' is left out: " + error);
    }
}

} // namespace

// ---- Rewards ----

engine::OrderedMap<int, int> ShopManager::ConvertShopItemRewardToDic(const std::vector<std::string>& rewardStr) {
    engine::OrderedMap<int, int> rewards;
    std::vector<std::string> entries = rewardStr;
    // Only a lone entry is checked for semicolons: "1_5;2_3" becomes "1_5" and "2_3". In a longer
    // list such an entry stays whole, splits into three parts at '_' and is left out.
    if (entries.size() == 1) {
        auto parts = Split(entries[0], ';');
        if (parts.size() > 1) {
            VexaDebug::Error(kSemicolonMessage);
            entries = std::move(parts);
        }
    }
    // Equal ids are summed, so "1_5" and "1_7" give 12 for id 1. When a sum does not fit, only the
    // entry that would overflow is refused and the total reached before it stays.
    ForEachValidEntry(entries, [&](const ItemData& item) {
        const int id = static_cast<int>(item.Type);
        const int* sum = rewards.Find(id);
        const auto total = AddCount(sum ? *sum : 0, item.Num);
        if (!total) {
            RefuseOverflow(id, item.Num);
            return;
        }
        rewards[id] = *total;
    });
    return rewards;
}

// Reads exactly one entry. A blank text is logged as an error here, whereas the list conversions
// pass over blanks silently; on failure the caller gets a default ItemData.
ItemData ShopManager::ConvertShopItemRewardToData(const std::string& rewardStr) {
    std::string error;
    if (const auto item = ParseEntry(rewardStr, error))
        return *item;
    VexaDebug::Error("reward str is invalid, please check: '" + rewardStr + "' (" + error + ")");
    return {};
}

std::vector<ItemData> ShopManager::ConvertShopItemRewardToDataList(const engine::OrderedMap<int, int>& rewards) {
    std::vector<ItemData> items;
    for (const auto& [id, num] : rewards)
        items.push_back({static_cast<ShopItemType>(id), num});
    return items;
}

// Unlike the map conversion, this keeps equal ids as separate items in their given order and does
// not split at semicolons.
std::vector<ItemData> ShopManager::ConvertShopItemRewardToDataList(const std::vector<std::string>& rewardStr) {
    std::vector<ItemData> items;
    ForEachValidEntry(rewardStr, [&](const ItemData& item) { items.push_back(item); });
    return items;
}

void ShopManager::DistributeReward(const engine::OrderedMap<int, int>& rewards, bool playGoldAni, bool playPetGoldAni,
                                   bool playStarAni) {
    for (const auto& [id, num] : rewards) {
        // Parsed rewards can't be negative, but a map handed in directly can. Zero passes, because
        // for some items the number is not an amount.
        if (num < 0) {
            VexaDebug::Error("ShopManager: item " + std::to_string(id) + " with the negative count " +
                             std::to_string(num) + " is refused");
            continue;
        }
        GrantItem(id, num, playGoldAni, playPetGoldAni, playStarAni);
    }
}

void ShopManager::DistributeReward(const std::vector<std::string>& rewardConfigs, bool playGoldAni) {
    DistributeReward(ConvertShopItemRewardToDic(rewardConfigs), playGoldAni, false, false);
}

void ShopManager::DistributeReward(int payId, bool playGoldAni) {
    const auto row = ShopItemManager::Instance()->GetShopItemInfo(payId);
    if (!row) {
        VexaDebug::Error("ShopManager: pay id " + std::to_string(payId) + " has no shop row; nothing is granted");
        return;
    }
    const auto rewards = ConvertShopItemRewardToDic(row->Reward);
    // Catches a row whose entries were all blank or refused, so a purchase that yields nothing
    // leaves a trace in the log.
    if (rewards.Count() == 0) {
        VexaDebug::Error("ShopManager: the shop row of pay id " + std::to_string(payId) +
                         " holds no valid reward; nothing is granted");
        return;
    }
    DistributeReward(rewards, playGoldAni, false, false);
}

void ShopManager::GrantItem(int id, int num, bool playGoldAni, bool playPetGoldAni, bool playStarAni) {
    auto& save = *SaveManager::Instance();
    switch (static_cast<ShopItemType>(id)) {
    case ShopItemType::Gold:
        save.SetGold(save.Gold() + num);
        if (playGoldAni)
            Push(Notification::EventId_ShowGoldEffect, Notification::RefreshGoldAni);
        return;
    case ShopItemType::MergeHint:
        // Hints that would overflow the counter are refused as a whole and the old count stays,
        // with no partial grant.
        if (const auto total = AddCount(save.GroupPropCount(), num))
            save.SetGroupPropCount(*total);
        else
            RefuseOverflow(id, num);
        return;
    case ShopItemType::WordHint:
        if (const auto total = AddCount(save.WordPropCount(), num))
            save.SetWordPropCount(*total);
        else
            RefuseOverflow(id, num);
        return;
    case ShopItemType::DoubleDailyTaskProgress:
        // The second argument is minutes per item: three of these add 15 minutes, three of the Pro
        // kind add 45.
        GrantDoubleProgress(num, 5);
        return;
    case ShopItemType::DoubleDailyTaskProgressPro:
        GrantDoubleProgress(num, 15);
        return;
    case ShopItemType::PropStar:
        if (const auto total = AddCount(save.Integral(), num)) {
            save.SetIntegral(*total);
            // Tracked only once the new total is stored, so a refused grant does not show up in
            // the analytics.
            VexaAnalyticsService::Instance()->TrackItemCost(id, num, ActivityName::petCollection);
            if (playStarAni)
                Push(Notification::EventId_Result, Notification::RefreshWisdomAni);
        } else {
            RefuseOverflow(id, num);
        }
        return;
    case ShopItemType::Background:
        // The count is the background id.
        DecorateManager::Instance()->SetCurBackground(num, true);
        return;
    case ShopItemType::RemoveAds:
        // A switch, not an amount: num plays no part, and granting it again changes nothing.
        save.SetNoAd(true);
        Push(Notification::EventId_Setting, Notification::RefreshNoAds);
        return;
    default:
        // The items of the features above the shared state: pet coins and eggs, seeds, boosters, task points.
        if (!RewardItems::Instance()->TryGrant(id, num, {playGoldAni, playPetGoldAni, playStarAni}))
            VexaDebug::Error("ShopManager: item " + std::to_string(id) + " x" + std::to_string(num) +
                             " is not granted by any reward; it is dropped");
        return;
    }
}

// The window grows by minutesEach per item from its current end, or from now once it has closed.
void ShopManager::GrantDoubleProgress(int num, int minutesEach) {
    // Without this return, zero items would still move a closed window's end to now and push a
    // refresh.
    if (num == 0)
        return;
    auto& save = *SaveManager::Instance();
    const engine::DateTime now = engine::Clock::Now();
    const engine::DateTime current = save.DoubleExpirationTime();
    // With two 5-minute items at 12:00, a window ending at 12:10 is extended to 12:20, and one
    // that ended at 11:50 restarts and ends at 12:10.
    const engine::DateTime from = current > now ? current : now;
    try {
        // The count is made a double before multiplying, so a large one can't overflow int. If
        // AddMinutes throws for a date out of range, the setter is not reached and the old end
        // stays.
        save.SetDoubleExpirationTime(from.AddMinutes(static_cast<double>(num) * minutesEach));
    } catch (const engine::Exception& e) {
        VexaDebug::Error("ShopManager: " + std::to_string(num) + " double-progress items are refused: " + e.what());
        return;
    }
    Push(Notification::EventId_DailyTask, Notification::RefreshDailyTaskDoubleState);
}
