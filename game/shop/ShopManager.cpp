#include "game/shop/ShopManager.h"

#include "engine/appfw/DataTableComponent.h"
#include "engine/base/Clock.h"
#include "engine/base/Exception.h"
#include "engine/base/NumberParse.h"
#include "framework/core/Constant.h"
#include "framework/core/VexaDebug.h"
#include "framework/core/VexaGameEntryBase.h"
#include "framework/core/VexaNotification.h"
#include "framework/platform/VexaAnalyticsService.h"
#include "framework/platform/VexaGameProvider.h"
#include "game/content/VexaGameTables.h"
#include "game/garden/GardenManager.h"
#include "game/pets/PetManager.h"
#include "game/pets/PetPoolTimeLimitManager.h"
#include "game/pets/PropManager.h"
#include "game/shell/RemoteConfigManager.h"
#include "game/shell/SaveManager.h"
#include "game/shop/DecorateManager.h"
#include "game/shop/PiggyBankManager.h"
#include "game/shop/ShopItemManager.h"
#include "game/tasks/SevenDaysTaskManager.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <optional>

namespace {

using Notification = Constant::Notification;

constexpr const char* kSemicolonMessage = "异常，奖励的配置中有错误使用分号分隔的情况，请修改为逗号分隔!";
constexpr int kNewPlayerPack = 3001;
constexpr int kExcludedGiftPack = 3002;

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
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

// One "id_count" entry; on failure the reason is in error.
std::optional<ItemData> ParseEntry(const std::string& entry, std::string& error) {
    const auto parts = Split(entry, '_');
    if (parts.size() != 2) {
        error = "it is not id_count";
        return std::nullopt;
    }
    int id = 0;
    int num = 0;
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

// current + num when it stays within the int range.
std::optional<int> AddCount(int current, int num) {
    if (num > 0 && current > std::numeric_limits<int>::max() - num)
        return std::nullopt;
    return current + num;
}

void Push(int eventId, const char* key) {
    VexaNotification::Push(ShopManager::Instance().get(), eventId, std::string(key), {});
}

void RefuseOverflow(int id, int num) {
    VexaDebug::Error("ShopManager: item " + std::to_string(id) + " x" + std::to_string(num) +
                     " is refused: the total would leave the int range");
}

} // namespace

void ShopManager::RegisterGameProvider() {
    VexaGameProvider::Registered().AddOwnedProduct = [](int payId) { Instance()->AddReturnPayData(payId); };
}

// ---- Rewards ----

engine::OrderedMap<int, int> ShopManager::ConvertShopItemRewardToDic(const std::vector<std::string>& rewardStr) {
    engine::OrderedMap<int, int> rewards;
    std::vector<std::string> entries = rewardStr;
    if (entries.size() == 1) {
        auto parts = Split(entries[0], ';');
        if (parts.size() > 1) {
            VexaDebug::Error(kSemicolonMessage);
            entries = std::move(parts);
        }
    }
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

std::vector<ItemData> ShopManager::ConvertShopItemRewardToDataList(const std::vector<std::string>& rewardStr) {
    std::vector<ItemData> items;
    ForEachValidEntry(rewardStr, [&](const ItemData& item) { items.push_back(item); });
    return items;
}

void ShopManager::DistributeReward(const engine::OrderedMap<int, int>& rewards, bool playGoldAni, bool playPetGoldAni,
                                   bool playStarAni) {
    for (const auto& [id, num] : rewards) {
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
    const auto rewards = ConvertShopItemRewardToDic(row->Reward());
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
    case ShopItemType::PetCoin:
        PetManager::Instance()->AddPetCoin(num);
        if (playPetGoldAni)
            Push(Notification::EventId_ShowGoldEffect, Notification::RefreshPetCoinAni);
        return;
    case ShopItemType::MergeHint:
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
        GrantDoubleProgress(num, 5);
        return;
    case ShopItemType::DoubleDailyTaskProgressPro:
        GrantDoubleProgress(num, 15);
        return;
    case ShopItemType::Seed: {
        auto& garden = *GardenManager::Instance();
        garden.AddTempSeed(num);
        garden.ConvertTempSeed();
        Push(Notification::EventId_Garden, Notification::RefreshGardenSeedProgress);
        Push(Notification::EventId_Setting, Notification::RefreshGardenBtn);
        return;
    }
    case ShopItemType::PropBee:
        PropManager::Instance()->AddBeeAmount(num);
        return;
    case ShopItemType::PropFlower:
        PropManager::Instance()->AddFlowerAmount(num);
        return;
    case ShopItemType::PropButterfly:
        PropManager::Instance()->AddButterflyAmount(num);
        return;
    case ShopItemType::PropMagicWand:
        PropManager::Instance()->AddMagicWandAmount(num);
        return;
    case ShopItemType::PropStar:
        if (const auto total = AddCount(save.Integral(), num)) {
            save.SetIntegral(*total);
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
        save.SetNoAd(true);
        Push(Notification::EventId_Setting, Notification::RefreshNoAds);
        return;
    case ShopItemType::PetEggCurrentPool: {
        auto& pets = *PetManager::Instance();
        pets.AddPetEggs(num, -1);
        pets.TryUsePetEgg();
        return;
    }
    case ShopItemType::SevenTaskPoint:
        SevenDaysTaskManager::Instance()->UpdateTaskProgress(TaskType::SevenDayTaskPoint, num);
        return;
    default:
        VexaDebug::Error("ShopManager: item " + std::to_string(id) + " x" + std::to_string(num) +
                         " is not granted by any reward; it is dropped");
        return;
    }
}

// The window grows by minutesEach per item from its current end, or from now once it has closed.
void ShopManager::GrantDoubleProgress(int num, int minutesEach) {
    if (num == 0)
        return;
    auto& save = *SaveManager::Instance();
    const engine::DateTime now = engine::Clock::Now();
    const engine::DateTime current = save.DoubleExpirationTime();
    const engine::DateTime from = current > now ? current : now;
    try {
        save.SetDoubleExpirationTime(from.AddMinutes(static_cast<double>(num) * minutesEach));
    } catch (const engine::Exception& e) {
        VexaDebug::Error("ShopManager: " + std::to_string(num) + " double-progress items are refused: " + e.what());
        return;
    }
    Push(Notification::EventId_DailyTask, Notification::RefreshDailyTaskDoubleState);
}

// ---- Icons ----

std::string ShopManager::GetShopItemIconPath(int itemId, ItemIconType specialType) {
    switch (itemId) {
    case 1001:
        return specialType == ItemIconType::ManyGold ? "Common/Sprites/ui_Common_icon_3"
                                                     : "Common/Sprites/ui_Common_icon_1";
    case 1002:
        return "Common/Sprites/ui_Homegarden_icon_1";
    case 1003:
        return "Common/Sprites/ui_Pet_icon_3";
    case 2001:
    case 3000:
        return "Common/Sprites/ui_Common_icon_4";
    case 2002:
        return "Common/Sprites/ui_Common_icon_5";
    case 2003:
        return "Common/Sprites/ui_Game_icon_5";
    case 2004:
    case 2005:
        return "Common/Sprites/ui_Common_icon_6";
    case 2006:
        return "Home/Sprites/ui_Home_icon_2";
    case 2007:
        return "Common/Sprites/ui_Homegarden_icon_2";
    case 2008:
        return "Common/Sprites/ui_Common_icon_7";
    case 2009:
        return "Common/Sprites/ui_Common_icon_8";
    case 2010:
        return "Common/Sprites/ui_Common_icon_9";
    case 2011:
        return "Common/Sprites/ui_Common_icon_11";
    case 2012:
        return "Pet/Sprites/ui_Pet_icon_38";
    case 2013:
        return "Common/Sprites/ui_Common_icon_10";
    case 2014:
        return "Common/Sprites/ui_Common_icon_14";
    case 5002: {
        const auto pools = PetPoolTimeLimitManager::Instance()->GetInTimePool();
        if (pools && !pools->empty())
            return PetPoolTimeLimitManager::Instance()->GetLimitedTimeEggSpritePath(pools->front());
        return PetManager::Instance()->GetCurPoolEggPath();
    }
    case 6001:
        return "Common/Sprites/ui_Common_icon_12";
    default:
        return "";
    }
}

// ---- Hint prices ----

void ShopManager::UpdateConfig() {
    const auto& remote = *RemoteConfigManager::Instance();
    const auto price = [&](int propId) -> std::optional<int> {
        if (const auto& control = remote.GetItemControl())
            for (const auto& prop : control->props)
                if (prop.propId == propId)
                    return prop.price;
        VexaDebug::Error("ShopManager: the item control holds no price of item " + std::to_string(propId) +
                         "; the old price stays");
        return std::nullopt;
    };
    if (const auto cost = price(static_cast<int>(ShopItemType::MergeHint)))
        groupPropCost = *cost;
    if (const auto cost = price(static_cast<int>(ShopItemType::WordHint)))
        wordPropCost = *cost;
    if (const auto& adReward = remote.GetShopDailyAdRewardConfig())
        adGoldNum = adReward->adGold;
    else
        VexaDebug::Error("ShopManager: no shop daily ad reward record; the old ad gold stays");
}

bool ShopManager::IsBuyGroupPropEnough() {
    return SaveManager::Instance()->Gold() >= groupPropCost;
}

bool ShopManager::IsBuyWordPropEnough() {
    return SaveManager::Instance()->Gold() >= wordPropCost;
}

bool ShopManager::BuyGroupProp() {
    return BuyProp(groupPropCost, ShopItemType::MergeHint, Notification::RefreshGroup);
}

bool ShopManager::BuyWordProp() {
    return BuyProp(wordPropCost, ShopItemType::WordHint, Notification::RefreshWord);
}

bool ShopManager::BuyProp(int cost, ShopItemType item, const char* refreshKey) {
    auto& save = *SaveManager::Instance();
    if (save.Gold() < cost)
        return false;
    const bool group = item == ShopItemType::MergeHint;
    const auto count = AddCount(group ? save.GroupPropCount() : save.WordPropCount(), 1);
    if (!count) {
        RefuseOverflow(static_cast<int>(item), 1);
        return false;
    }
    save.SetGold(save.Gold() - cost);
    if (group)
        save.SetGroupPropCount(*count);
    else
        save.SetWordPropCount(*count);
    auto& analytics = *VexaAnalyticsService::Instance();
    analytics.TrackItemCost(static_cast<int>(ShopItemType::Gold), cost, ActivityName::other);
    analytics.TrackItemGet(static_cast<int>(item), 1, ActivityName::other, 0);
    Push(Notification::EventId_RefreshGold, Notification::RefreshGold);
    Push(Notification::EventId_RefreshProp, refreshKey);
    return true;
}

// ---- Packs bought ----

void ShopManager::AddReturnPayData(int payID) {
    if (!HasBuyGiftPack(payID))
        ReturnPayList.push_back(payID);
}

bool ShopManager::HasBuyGiftPack(int payid) const {
    return std::find(ReturnPayList.begin(), ReturnPayList.end(), payid) != ReturnPayList.end();
}

bool ShopManager::CheckHasBuyNewPlayerPack() const {
    return HasBuyGiftPack(kNewPlayerPack);
}

const std::vector<int>& ShopManager::AllGiftPack() {
    if (!mAllGiftPackBuilt) {
        mAllGiftPackBuilt = true;
        for (const auto& row :
             ShopItemManager::Instance()->GetShopItemInfos([](const VexaShopItemInfo& r) { return r.HideAfterBuy(); }))
            if (row->Id() != kExcludedGiftPack)
                mAllGiftPack.push_back(row->Id());
    }
    return mAllGiftPack;
}

int ShopManager::GetAllGiftPack() {
    for (int id : AllGiftPack())
        if (!HasBuyGiftPack(id))
            return id;
    return 0;
}

bool ShopManager::HasBuyAllGift() {
    return GetAllGiftPack() == 0;
}

bool ShopManager::CheckPiggyBankCanBuy() const {
    const auto& piggy = *PiggyBankManager::Instance();
    return piggy.BuyTimes == piggy.GetTimes;
}

// ---- Background chest ----

namespace {

bool NextBackgroundExists() {
    const auto& tables = VexaGameEntryBase::DataTable();
    const auto table = tables ? tables->GetDataTable<VexaBackgroundInfo>() : nullptr;
    const int count = table ? table->Count() : 0;
    return SaveManager::Instance()->CurBackground() < count - 1;
}

} // namespace

bool ShopManager::CheckGrantBackground(int level) {
    return level >= backgroundStart && (level - backgroundStart) % backgroundInterval == 0 && NextBackgroundExists();
}

bool ShopManager::CheckGrantBackgroundNextReward(int level) {
    if (level < 6 || !NextBackgroundExists())
        return false;
    const int next = level / 10 * 10 + 10;
    return next >= backgroundStart && (next - backgroundStart) % backgroundInterval == 0;
}

// ---- Texts ----

std::string ShopManager::GetUrlShowInFreeCoin(ShowPackType itemId) const {
    switch (itemId) {
    case ShowPackType::CoinPack:
        return "FreeCoin/Sprites/ui_Freegold_icon_4";
    case ShowPackType::NewPlayerPack:
        return "FreeCoin/Sprites/ui_Freegold_icon_2";
    case ShowPackType::GiftPack1:
        return "FreeCoin/Sprites/ui_Freegold_icon_5";
    case ShowPackType::GiftPack2:
        return "FreeCoin/Sprites/ui_Freegold_icon_6";
    case ShowPackType::GiftPack3:
        return "FreeCoin/Sprites/ui_Freegold_icon_7";
    default:
        return "";
    }
}

std::string ShopManager::ConvertDiscountTypeToKey(DiscountType type) const {
    switch (type) {
    case DiscountType::More:
        return "More";
    case DiscountType::Off:
        return "Off";
    case DiscountType::Hot:
        return "Hot";
    default:
        return "";
    }
}
