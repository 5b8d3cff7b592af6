/*
 * Turns seeds into flowers, plants them in the slots of the scene on show, and sells unlocks and
 * upgrades for garden gold. Seeds gather in a temporary count, move to the spendable count and are
 * spent by SeedConvertToFlower, whose draw ends in AddNewFlower or PayDuplicate. Seeds, gold,
 * flowers and slots are kept by SaveManager, while prices and targets come from the remote
 * configuration. InitData has to run before seed rewards and the player-state hooks can reach the
 * garden.
 */
#include "game/garden/GardenManager.h"

#include "engine/appfw/DataTableComponent.h"
#include "engine/runtime/Task.h"
#include "engine/runtime/Waits.h"
#include "framework/core/Constant.h"
#include "framework/core/VexaDebug.h"
#include "framework/core/VexaGameEntryBase.h"
#include "framework/core/VexaMath.h"
#include "framework/core/VexaNotification.h"
#include "framework/platform/VexaAnalyticsService.h"
#include "game/state/PlayerStateHooks.h"
#include "game/state/RemoteConfigManager.h"
#include "game/state/RewardFlyData.h"
#include "game/state/RewardItems.h"
#include "game/state/SaveManager.h"
#include "game/tables/VexaGameTables.h"

#include <algorithm>
#include <string>

namespace {

using Notification = Constant::Notification;

void Push(int eventId, const char* key, std::any userData = {}) {
    VexaNotification::Push(GardenManager::Instance().get(), eventId, std::string(key), std::move(userData));
}

SaveManager& Save() {
    return *SaveManager::Instance();
}

// The optional is empty without a garden configuration, so callers test it before reading a value.
const std::optional<GardenControlConfigData>& Control() {
    return RemoteConfigManager::Instance()->GetGardenControl();
}

// The analytics mode text of a flower: its id and level joined by "_".
std::string ModeText(int id, int level) {
    return std::to_string(id) + "_" + std::to_string(level);
}

// The duplicate's garden gold flies to the garden-gold counter, which rolls up when the flight ends.
engine::Task<void> FlyDuplicateGardenGold() {
    // PayDuplicate has credited the gold by now; this task only shows it.
    co_await engine::DelayRealtime(GardenManager::DuplicateFlyDelay);
    auto fly = std::make_shared<RewardFlyData>(
        ShopItemType::GardenGold, engine::Vector2{}, engine::Vector2{}, std::nullopt, std::nullopt, 10, 1.0f, 0.1f,
        100.0f, FlyingTarget::GardenGoldIcon, ItemIconType::None,
        [] { Push(Notification::EventId_ShowGoldEffect, Notification::RefreshGardenGoldAni); });
    Push(Notification::EventId_ReceiveAward, Notification::PlayFlyAniBoom, std::move(fly));
}

// The first slot below max holding id (-1: an empty slot), or -1.
int FindSlot(const std::vector<int>& slots, int max, int id) {
    // Both bounds are needed, since the list may be longer or shorter than the scene's slot count.
    // With slots {5, -1, 7}, max 3 and id -1 the answer is 1; with max 1 it is -1.
    for (int i = 0; i < max && i < static_cast<int>(slots.size()); ++i) {
        if (slots[static_cast<std::size_t>(i)] == id)
            return i;
    }
    return -1;
}

} // namespace

void GardenManager::InitData() {
    VexaInstance::InitData();
    // A seed reward passes through the temporary count, so seeds already waiting there are
    // credited with it: 4 waiting and 10 rewarded add 14 to the spendable count.
    RewardItems::Instance()->RegisterGrant(ShopItemType::Seed, [](int num, const RewardAnimations&) {
        auto& garden = *Instance();
        garden.AddTempSeed(num);
        garden.ConvertTempSeed();
        Push(Notification::EventId_Garden, Notification::RefreshGardenSeedProgress);
        Push(Notification::EventId_Setting, Notification::RefreshGardenBtn);
    });
    auto& hooks = *PlayerStateHooks::Instance();
    hooks.CurrentFlowerMaxCount = [] { return Instance()->GetCurrentFlowerMaxCount(); };
    hooks.FlowerCollected = [] { Instance()->TryUnlockScene(); };
}

void GardenManager::SetupFlowerInfo() {
    const auto& tables = VexaGameEntryBase::DataTable();
    const auto flowers = tables ? tables->GetDataTable<VexaFlowerInfo>() : nullptr;
    const auto scenes = tables ? tables->GetDataTable<VexaGardenSceneInfo>() : nullptr;
    // A missing table empties the cache instead of leaving old rows in it; FlowerRows and
    // GetCurrentFlowerMaxCount then ask the table themselves.
    FlowerInfos = flowers ? flowers->GetAllDataRows() : decltype(FlowerInfos){};
    GardenSceneInfos = scenes ? scenes->GetAllDataRows() : decltype(GardenSceneInfos){};
}

bool GardenManager::CheckIsActive(int level) const {
    const auto& control = Control();
    if (!control || control->activeLevel == -1)
        return false;
    if (level == -1)
        level = Save().Level();
    // The comparison is strict: with activeLevel 10 the garden is off at level 10 and on from
    // level 11.
    return level > control->activeLevel;
}

// ---- Seeds ----

void GardenManager::AddTempSeed(int count) {
    Save().AddTempSeedCount(count);
}

int GardenManager::ConvertTempSeed() {
    auto& save = Save();
    // The credit has to come before the reset, which wipes the number being credited.
    save.AddSeedCount(save.TempSeedCount());
    save.SetTempSeedCount(0);
    return save.TempSeedCount();
}

void GardenManager::ClearTempSeed() {
    Save().SetTempSeedCount(0);
}

int GardenManager::GetTargetCount() const {
    const auto& control = Control();
    if (!control || control->progress.empty()) {
        VexaDebug::Error("The garden has no seed targets (garden_control_json \"progress\"); no flower can grow.");
        return 0;
    }
    const int last = static_cast<int>(control->progress.size()) - 1;
    // The clamp keeps the index valid when the stored level lies beyond a shorter configured list:
    // with progress {20, 30, 50} and level 7 the target is 50.
    return control->progress[static_cast<std::size_t>(std::clamp(Save().SeedEnoughLevel(), 0, last))];
}

bool GardenManager::CheckIsSeedEnough() const {
    const int target = GetTargetCount();
    // A target of 0 means there are no targets; without the first test, a seed count of 0 would
    // already pass as enough.
    return target > 0 && Save().SeedCount() >= target;
}

void GardenManager::AddSeedEnoughLevel() {
    const auto& control = Control();
    const int count = control ? static_cast<int>(control->progress.size()) : 0;
    // The level stops at the last index, so the last target repeats for all later grows. With
    // three targets it rises from 0 to 2 and stays there.
    if (Save().SeedEnoughLevel() < count - 1)
        Save().AddSeedEnoughLevel(1);
}

int GardenManager::SeedConvertToFlower() {
    const int target = GetTargetCount();
    if (target <= 0 || Save().SeedCount() < target)
        return -1;
    const auto rows = FlowerRows();
    // Checked before paying, because GetRandomFlower can answer -1 only after the seeds would be
    // gone.
    if (std::none_of(rows.begin(), rows.end(), [](const auto& row) { return row->Weight() > 0; })) {
        VexaDebug::Error("The seeds stay unspent: the flower table has no flower of positive weight to draw.");
        return -1;
    }
    Save().AddSeedCount(-target);
    Push(Notification::EventId_Setting, Notification::RefreshGardenBtn);
    Save().AddFlowerTimes();
    VexaAnalyticsService::Instance()->SetFlowerTimes();
    const int id = GetRandomFlower();
    // The level rises after the payment, so this grow costs the old target and the next one the
    // new. With targets {20, 30}, level 0 and 25 seeds, 5 seeds stay and the next grow needs 30.
    AddSeedEnoughLevel();
    return id;
}

int GardenManager::GetRandomFlower() {
    const auto rows = FlowerRows();
    // A negative weight (bad content) draws as 0.
    const int index = VexaMath::WeightRandom(rows, [](const auto& row) { return std::max(row->Weight(), 0); });
    if (index < 0) {
        VexaDebug::Error("No flower is drawn: the flower table " +
                         std::string(rows.empty() ? "is empty" : "has no flower of positive weight") + ".");
        return -1;
    }
    const int id = rows[static_cast<std::size_t>(index)]->Id();
    // Each successful draw counts for the task, duplicates included.
    PlayerStateHooks::Instance()->ReportTaskProgress(TaskType::FlowerCount, 1);
    // Ownership has to be tested before AddNewFlower stores the id, or a new flower would look
    // like a duplicate.
    if (Save().Flowers().ContainsKey(id))
        PayDuplicate(id);
    else
        AddNewFlower(id);
    return id;
}

void GardenManager::PayDuplicate(int id) {
    const int gold = Control() ? Control()->repetitiveTransition : 0;
    // The gold is credited at once and does not depend on the delayed flight started below.
    Save().AddGardenGold(gold);
    auto& analytics = *VexaAnalyticsService::Instance();
    // At relies on the flower being owned, which GetRandomFlower has checked.
    analytics.TrackActivitySuccess(ActivityName::collection, ModeText(id, Save().Flowers().At(id).Level), 2);
    analytics.TrackItemGet(static_cast<int>(ShopItemType::GardenGold), gold, ActivityName::collection);
    FlyDuplicateGardenGold().Forget();
}

void GardenManager::AddNewFlower(int id) {
    auto& save = Save();
    // The flower starts at level 1, unplanted. It must be stored before EquipFlower runs, which
    // looks it up and does nothing for an unowned id.
    save.SetFlowers(id, FlowerData{id, 1, false, 0}, ActivityName::collection);
    save.AddFlowersIDs(id);
    save.AddFlowerNumb();
    auto& analytics = *VexaAnalyticsService::Instance();
    analytics.SetFlowerNumb();
    analytics.TrackActivitySuccess(ActivityName::collection, ModeText(id, 1), 1);
    Push(Notification::EventId_Garden, Notification::RefreshGardenRedDot);
    // With a free slot the flower is planted and gets no red dot. In a scene of 5 slots, the fifth
    // planted flower still takes this path; the next new one goes to the red-dot list.
    if (GetEquipedFlowersCount() < GetCurrentFlowerMaxCount()) {
        EquipFlower(id);
        return;
    }
    auto& ids = RedDotData().FlowerIds;
    if (std::find(ids.begin(), ids.end(), id) == ids.end())
        ids.push_back(id);
    SaveRedDotData();
}

std::shared_ptr<VexaFlowerInfo> GardenManager::FlowerRow(int id) const {
    // The search compares ids instead of computing an index, so gaps or another row order do no
    // harm.
    for (const auto& row : FlowerRows()) {
        if (row->Id() == id)
            return row;
    }
    return nullptr;
}

std::vector<std::shared_ptr<VexaFlowerInfo>> GardenManager::FlowerRows() const {
    // An empty cache, as before SetupFlowerInfo has run, falls through to the table on each call.
    if (!FlowerInfos.empty())
        return FlowerInfos;
    const auto& tables = VexaGameEntryBase::DataTable();
    const auto table = tables ? tables->GetDataTable<VexaFlowerInfo>() : nullptr;
    return table ? table->GetAllDataRows() : std::vector<std::shared_ptr<VexaFlowerInfo>>{};
}

// ---- Slots ----

int GardenManager::GetCurrentFlowerMaxCount() const {
    const int scene = Save().EquipedScene();
    // The cached rows are tried first and the table second. When neither knows the scene, the 0
    // leaves no slot to plant in.
    for (const auto& row : GardenSceneInfos) {
        if (row->Id() == scene)
            return row->FlowerCount();
    }
    const auto& tables = VexaGameEntryBase::DataTable();
    const auto table = tables ? tables->GetDataTable<VexaGardenSceneInfo>() : nullptr;
    const auto row = table ? table->GetDataRow(scene) : nullptr;
    return row ? row->FlowerCount() : 0;
}

int GardenManager::GetEquipedFlowersCount() const {
    const int max = GetCurrentFlowerMaxCount();
    const auto slots = Save().EquipedFlowers();
    int count = 0;
    // Entries beyond the scene's slot count are ignored, so they cannot make it look full: {3, -1,
    // 8, 9} with max 3 counts 2.
    for (int i = 0; i < max && i < static_cast<int>(slots.size()); ++i)
        count += slots[static_cast<std::size_t>(i)] != -1 ? 1 : 0;
    return count;
}

void GardenManager::EquipFlower(int id) {
    auto& save = Save();
    auto* flower = save.Flowers().Find(id);
    // Refusing a planted flower keeps one flower from taking two slots.
    if (!flower || flower->isEquiped)
        return;
    // The copy is padded to the scene's slot count, so a short stored list offers its missing slots as empty.
    const int slot = FindSlot(save.EquipedFlowers(), GetCurrentFlowerMaxCount(), -1);
    if (slot < 0)
        return;
    // The record is changed only once a slot is found, so a full scene leaves the flower
    // unplanted.
    flower->isEquiped = true;
    flower->EquipedSceneId = save.EquipedScene();
    // One save takes the flag and the slot together.
    save.SetEquipedFlowers(slot, id);
    Push(Notification::EventId_Garden, Notification::RefreshGarden);
}

void GardenManager::UnequipFlower(int id) {
    auto& save = Save();
    auto* flower = save.Flowers().Find(id);
    if (!flower || !flower->isEquiped)
        return;
    flower->isEquiped = false;
    const int slot = FindSlot(save.EquipedFlowers(), GetCurrentFlowerMaxCount(), id);
    // When the flower is not in a visible slot there is no slot to write, yet the cleared flag
    // still has to be saved, hence the separate save.
    if (slot >= 0)
        save.SetEquipedFlowers(slot, -1);
    else
        save.SaveGardenData();
    Push(Notification::EventId_Garden, Notification::RefreshGarden);
}

// ---- Owned flowers and prices ----

std::optional<FlowerData> GardenManager::GetFlowerData(int id) const {
    const auto* flower = Save().Flowers().Find(id);
    // The caller gets a copy, so changing it leaves the stored flower alone.
    return flower ? std::optional<FlowerData>(*flower) : std::nullopt;
}

int GardenManager::GetCost(int id) const {
    const auto& control = Control();
    if (!control)
        return 0;
    const auto flower = GetFlowerData(id);
    if (!flower)
        return control->unlockCost;
    // The level chosen is the one already reached: level 1 costs upgrade2Cost, level 2
    // upgrade3Cost. At the top level the price is 0, and it is UpgradeFlower, not the price, that
    // refuses the purchase.
    switch (flower->Level) {
    case 1:
        return control->upgrade2Cost;
    case 2:
        return control->upgrade3Cost;
    default:
        return 0;
    }
}

bool GardenManager::UnlockFlowerByID(int id) {
    if (Save().Flowers().ContainsKey(id)) {
        VexaDebug::Error("Flower " + std::to_string(id) + " is owned already; it is not unlocked again.");
        return false;
    }
    // Both checks come before the first change, so a refusal leaves the save as it was.
    if (!FlowerRow(id)) {
        VexaDebug::Error("Flower " + std::to_string(id) + " has no row in FlowerInfo; it is not unlocked.");
        return false;
    }
    auto& save = Save();
    save.SetFlowers(id, FlowerData{id, 1, false, 0}, ActivityName::other);
    save.AddFlowersIDs(id);
    PlayerStateHooks::Instance()->ReportTaskProgress(TaskType::FlowerCount, 1);
    // With no free slot the flower simply stays unplanted; unlike a drawn flower, it gets no red
    // dot.
    if (GetEquipedFlowersCount() < GetCurrentFlowerMaxCount())
        EquipFlower(id);
    return true;
}

bool GardenManager::UpgradeFlower(int id) {
    auto& save = Save();
    auto* flower = save.Flowers().Find(id);
    // A level 2 flower can still rise to 3; at 3 the call is refused.
    if (!flower || flower->Level >= MaxFlowerLevel)
        return false;
    ++flower->Level;
    PlayerStateHooks::Instance()->ReportTaskProgress(TaskType::FlowerCount, 1);
    save.SetFlowers(id, *flower, ActivityName::other);
    save.AddFlowerNumb();
    VexaAnalyticsService::Instance()->SetFlowerNumb();
    Push(Notification::EventId_Garden, Notification::RefreshGarden);
    return true;
}

bool GardenManager::BuyFlower(int id) {
    // The price is read before the unlock, because GetCost prices the next step: once the flower
    // is owned, it would answer upgrade2Cost.
    const int cost = GetCost(id);
    // The unlock stands last because it changes the save; it runs only when the flower is not
    // owned and the gold suffices.
    if (GetFlowerData(id) || Save().GardenGold() < cost || !UnlockFlowerByID(id))
        return false;
    auto& save = Save();
    save.AddGardenGold(-cost);
    Push(Notification::EventId_ShowGoldEffect, Notification::RefreshGardenGoldAni);
    // Counted here because UnlockFlowerByID does not do it, whereas UpgradeFlower does its own
    // counting.
    save.AddFlowerNumb();
    auto& analytics = *VexaAnalyticsService::Instance();
    analytics.SetFlowerNumb();
    analytics.TrackItemCost(static_cast<int>(ShopItemType::GardenGold), cost, ActivityName::handbook);
    analytics.TrackActivitySuccess(ActivityName::handbook, ModeText(id, 1), 2);
    return true;
}

bool GardenManager::BuyUpgrade(int id) {
    // Read before the upgrade: for a level 1 flower this is upgrade2Cost, but afterwards GetCost
    // would answer upgrade3Cost.
    const int cost = GetCost(id);
    if (Save().GardenGold() < cost || !UpgradeFlower(id))
        return false;
    Save().AddGardenGold(-cost);
    Push(Notification::EventId_ShowGoldEffect, Notification::RefreshGardenGoldAni);
    auto& analytics = *VexaAnalyticsService::Instance();
    analytics.TrackItemCost(static_cast<int>(ShopItemType::GardenGold), cost, ActivityName::handbook);
    // The level is read after the upgrade, so flower 12 going from 2 to 3 is reported as "12_3".
    // The value is present because UpgradeFlower succeeds only for owned flowers.
    analytics.TrackActivitySuccess(ActivityName::handbook, ModeText(id, GetFlowerData(id)->Level), 1);
    return true;
}
