/*
 * Holds the player's pet record and the pet tables, and carries out the changes to owned pets, the
 * equipped pet, the tutorial and the coin balance. Code reaches the record through _PetSaveData(),
 * which loads it on first use and keeps trying until it comes from the settings store. A change
 * alters the record in memory, saves it and, where screens depend on it, pushes a notification.
 * InitData connects pet coins and eggs to the shared rewards; Init fetches the configuration and
 * tables before it touches the record and the pools.
 */
#include "game/pets/PetManager.h"

#include "engine/appfw/DataTableComponent.h"
#include "engine/appfw/LocalizationComponent.h"
#include "engine/appfw/SettingComponent.h"
#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "framework/core/Constant.h"
#include "framework/core/VexaDebug.h"
#include "framework/core/VexaGameEntryBase.h"
#include "framework/core/VexaNotification.h"
#include "framework/core/VexaSettingRecord.h"
#include "framework/platform/VexaAnalyticsService.h"
#include "framework/platform/VexaGameProvider.h"
#include "framework/ui/UIExtension.h"
#include "framework/ui/UIFormId.h"
#include "game/content/NameManager.h"
#include "game/pets/PetPoolTimeLimitManager.h"
#include "game/state/RemoteConfigManager.h"
#include "game/state/RewardItems.h"
#include "game/state/SaveManager.h"

#include <algorithm>
#include <set>

namespace {

using Notification = Constant::Notification;

constexpr const char* ReenterValidNameKey = "ReenterValidName";

} // namespace

void PetManager::RegisterGameProvider() {
    auto& entries = VexaGameProvider::Registered();
    // The entries fetch the manager when they are called, so registering them does not load the
    // record.
    entries.PetCoin = [] { return Instance()->PetCoin(); };
    entries.PetCount = [] { return Instance()->PetCount(); };
}

void PetManager::InitData() {
    VexaInstance::InitData();
    auto& items = *RewardItems::Instance();
    items.RegisterGrant(ShopItemType::PetCoin, [](int num, const RewardAnimations& animations) {
        Instance()->AddPetCoin(num);
        // The coins are added either way; the flag only decides whether the display is told to
        // refresh.
        if (animations.PetCoin)
            Instance()->Push(Notification::EventId_ShowGoldEffect, Notification::RefreshPetCoinAni);
    });
    items.RegisterGrant(ShopItemType::PetEggCurrentPool, [](int num, const RewardAnimations&) {
        auto& pets = *Instance();
        // Pool -1 lets AddPetEggs choose the current pool. A grant of 3 queues three eggs but
        // opens just one, the front of the queue, which may be an older egg.
        pets.AddPetEggs(num, -1);
        pets.TryUsePetEgg();
    });
    items.RegisterIcon(static_cast<int>(ShopItemType::PetEggCurrentPool), [] {
        const auto& limited = *PetPoolTimeLimitManager::Instance();
        // Prefers a running limited pool, as AddPetEggs does, so the icon matches the egg that
        // would be queued.
        const auto pools = limited.GetInTimePool();
        if (pools && !pools->empty())
            return limited.GetLimitedTimeEggSpritePath(pools->front());
        return Instance()->GetCurPoolEggPath();
    });
}

template <class Row> PetManager::Rows<Row> PetManager::AllRows() {
    const auto& tables = VexaGameEntryBase::DataTable();
    // A missing table component or table gives an empty list, so later lookups report a missing
    // row instead of meeting a null table.
    const auto table = tables ? tables->GetDataTable<Row>() : nullptr;
    return table ? table->GetAllDataRows() : Rows<Row>{};
}

void PetManager::Init() {
    ++InitCount;
    petConfigData = RemoteConfigManager::Instance()->GetPetConfig();
    // The missing configuration is not fatal: CheckIsUnlock answers false without it, and the code
    // here that reads coin or exp amounts falls back to 0.
    if (!petConfigData)
        VexaDebug::Error("PetManager: there is no pet configuration; pets stay locked");
    m_PetHeadPosInfos = AllRows<VexaPetHeadPosInfo>();
    m_PetParamInfos = AllRows<VexaPetParamInfo>();
    m_PetLotteryInfos = AllRows<VexaPetLotteryInfo>();
    m_PetUpgradeInfos = AllRows<VexaPetUpgradeInfo>();
    _PetSaveData();
    GetLotteryPoolCount();
    CheckLotteryPools();
    StartLotteryPoolTicker();
}

PetManager::~PetManager() {
    StopLotteryPoolTicker();
}

void PetManager::GetLotteryPoolCount() {
    // The set counts each pool once: rows of pools 1, 1, 2 and 3 give 3.
    std::set<int> pools;
    for (const auto& row : m_PetLotteryInfos)
        pools.insert(row->BonusPoolId());
    m_LotteryPoolCount = static_cast<int>(pools.size());
}

void PetManager::Push(int eventId, const char* eventType, std::any userData) {
    VexaNotification::Push(this, eventId, std::string(eventType), std::move(userData));
}

int64_t PetManager::NowSeconds() const {
    return engine::Clock::UnixTimeMilliseconds() / 1000;
}

// ---- The record ----

void PetManager::LoadPetSaveData() {
    const auto& settings = VexaGameEntryBase::Setting();
    if (!settings) {
        if (!m_PetSaveData) {
            VexaDebug::LogWarning0(std::string("Saved record '") + PetSaveDataKey +
                                   "' is read before the settings store is bound; a new record stands in and is "
                                   "not saved.");
            m_PetSaveData.emplace();
        }
        return;
    }
    // The record can be asked for before Init has filled the tables. The rows are then fetched
    // directly, because pets with absent fields take their values from them.
    const Rows<VexaPetParamInfo> rows = m_PetParamInfos.empty() ? AllRows<VexaPetParamInfo>() : m_PetParamInfos;
    const auto rowOf = [&rows](int petId) -> const VexaPetParamInfo* {
        // Ids are positions counted from 1, so pet 1 is rows[0]; an id outside the table gives
        // null and the pet is read without a row.
        return petId >= 1 && petId <= static_cast<int>(rows.size()) ? rows[petId - 1].get() : nullptr;
    };
    m_PetSaveData = VexaSettingRecord::Read<PetSaveData>(
        VexaTextStore::Of(*settings), PetSaveDataKey, [] { return PetSaveData(); },
        [&rowOf](const std::string& text) { return ReadPetSaveData(text, rowOf); });
    m_FromStore = true;
}

PetManager::PetSaveData& PetManager::_PetSaveData() {
    // Once the record has come from the store, the copy in memory is used and the store is not
    // read again here.
    if (!m_PetSaveData || !m_FromStore)
        LoadPetSaveData();
    return *m_PetSaveData;
}

void PetManager::Set_PetSaveData(PetSaveData value) {
    _PetSaveData() = std::move(value);
    SavePetData();
}

void PetManager::SavePetData() {
    const auto& settings = VexaGameEntryBase::Setting();
    if (!settings || !m_PetSaveData || !m_FromStore) {
        VexaDebug::LogWarning0(std::string("Saved record '") + PetSaveDataKey +
                               "' can not be written before the settings store is bound.");
        return;
    }
    settings->SetObject(PetSaveDataKey, *m_PetSaveData);
    if (!settings->Save())
        VexaDebug::Error(std::string("Saving '") + PetSaveDataKey + "' failed; the record stays in memory.");
}

// ---- Pets owned ----

int PetManager::AddPet(int petId, const std::string& fromTag) {
    const auto& analytics = VexaAnalyticsService::Instance();
    // An owned pet is not added twice; the gain becomes exp instead. The caller gets petId in both
    // cases, and the analytics entry tells them apart with 2 for a duplicate and 1 for a new pet.
    if (FindPet(petId)) {
        TryChangePetExp(petId, petConfigData ? petConfigData->samePetConvertExp : 0);
        analytics->TrackActivitySuccess(ActivityName::petGacha, std::to_string(petId), 2, fromTag);
        return petId;
    }
    const auto row = std::find_if(m_PetParamInfos.begin(), m_PetParamInfos.end(),
                                  [petId](const auto& info) { return info->Id() == petId; });
    // Refused before the record is touched, so a pet without a row is never stored; draws pass the
    // -1 on to their callers.
    if (row == m_PetParamInfos.end()) {
        VexaDebug::Error("PetManager: pet " + std::to_string(petId) + " has no row in PetParamInfo; it is not added");
        return -1;
    }
    auto& data = _PetSaveData();
    data.Pets.Add(petId, PetData::NewPet(petId, row->get()));
    analytics->TrackActivitySuccess(ActivityName::petGacha, std::to_string(petId), 1, fromTag);
    // The first pet is equipped at once and counts as seen, so it does not raise the new-pet mark.
    if (data.CurrentEquipPetId == -1) {
        data.CurrentEquipPetId = petId;
        MarkNotNewPet(petId);
    }
    Push(Notification::EventId_Pet, Notification::RefreshPetRedPoint);
    analytics->SetHavePet();
    SavePetData();
    return petId;
}

PetData* PetManager::FindPet(int petId) {
    // Null when the pet is not owned. The pointer leads into the record itself, so what is written
    // through it is stored by the next save.
    return _PetSaveData().Pets.Find(petId);
}

// The variant for callers that expect the pet to be owned: a miss is logged with what was asked
// for, while FindPet stays silent.
PetData* PetManager::OwnedPet(int petId, const char* what) {
    PetData* pet = FindPet(petId);
    if (!pet)
        VexaDebug::Error(std::string("PetManager: ") + what + " of pet " + std::to_string(petId) +
                         ", which is not owned");
    return pet;
}

bool PetManager::TryGetPlayerPetData(int petId, PetData& record) {
    const PetData* pet = FindPet(petId);
    // On a miss the caller's record is left as it was.
    if (!pet)
        return false;
    record = *pet;
    return true;
}

int PetManager::GetPetLevel(int petId) {
    const PetData* pet = OwnedPet(petId, "the level");
    return pet ? pet->Level : 0;
}

int PetManager::GetPetExp(int petId) {
    const PetData* pet = OwnedPet(petId, "the exp");
    return pet ? pet->Exp : 0;
}

int PetManager::GetPetCurEnergy(int petId) {
    const PetData* pet = OwnedPet(petId, "the energy");
    return pet ? pet->Energy : 0;
}

PetState PetManager::GetPetState(int petId) {
    const PetData* pet = FindPet(petId);
    // A pet that is not owned reads as Normal without a log. That covers id -1 as well, so
    // GetCurrentPetState also works before a pet is equipped.
    return pet ? pet->PetState : PetState::Normal;
}

std::string PetManager::GetPetName(int petId) {
    const PetData* pet = FindPet(petId);
    return pet ? pet->Name : std::string();
}

int PetManager::PetCount() {
    return _PetSaveData().Pets.Count();
}

int PetManager::CurrentEquipPetId() {
    return _PetSaveData().CurrentEquipPetId;
}

int PetManager::CompleteLotteryLevel() {
    return _PetSaveData().CompleteLotteryGuideLevel;
}

bool PetManager::CheckIsFirstPetRepetition() {
    return !_PetSaveData().NotFirstPetRepetition;
}

void PetManager::MarkNotFirstPetRepetition() {
    _PetSaveData().NotFirstPetRepetition = true;
    SavePetData();
}

// ---- Rows ----

const VexaPetParamInfo* PetManager::GetPetParamInfo(int petId) const {
    // The id is a row position from 1 to the table size, so 0 and -1 are refused here before they
    // can become an index.
    if (petId < 1 || petId > static_cast<int>(m_PetParamInfos.size())) {
        VexaDebug::Error("PetManager: pet " + std::to_string(petId) + " has no row in PetParamInfo");
        return nullptr;
    }
    return m_PetParamInfos[petId - 1].get();
}

const VexaPetUpgradeInfo* PetManager::GetPetUpgradeInfo(int quality) const {
    if (quality < 1 || quality > static_cast<int>(m_PetUpgradeInfos.size())) {
        VexaDebug::Error("PetManager: quality " + std::to_string(quality) + " has no row in PetUpgradeInfo");
        return nullptr;
    }
    return m_PetUpgradeInfos[quality - 1].get();
}

template <class Getter> int PetManager::RowValue(int petId, Getter getter) const {
    const auto* row = GetPetParamInfo(petId);
    // A missing row gives 0. Such a pet has a maximum level of 0, so GetCustomLevelExp treats it
    // as already at the top.
    return row ? (row->*getter)() : 0;
}

int PetManager::GetPetQuality(int petId) const {
    return RowValue(petId, &VexaPetParamInfo::Quality);
}

int PetManager::GetPetMaxEnergy(int petId) const {
    return RowValue(petId, &VexaPetParamInfo::EnergyLimit);
}

int PetManager::GetPetMaxLevel(int petId) const {
    return RowValue(petId, &VexaPetParamInfo::MaxLevel);
}

int PetManager::GetProductionTime(int petId) const {
    return RowValue(petId, &VexaPetParamInfo::ProductionTime);
}

int PetManager::GetViceProductIdOfTargetPet(int petId) const {
    return RowValue(petId, &VexaPetParamInfo::ViceProductId);
}

engine::Vector2 PetManager::GetTargetPetHeadPosition(int petId) const {
    if (petId < 1 || petId > static_cast<int>(m_PetHeadPosInfos.size())) {
        VexaDebug::Error("PetManager: pet " + std::to_string(petId) + " has no row in PetHeadPosInfo");
        return {};
    }
    return m_PetHeadPosInfos[petId - 1]->Position();
}

// ---- Unlock, equip, state ----

bool PetManager::CheckIsUnlock(int offset) const {
    // The offset looks ahead: with activeLevel 10, a player at level 8 passes with offset 2 but
    // not with 0. The test for -1 is needed because every ordinary level would exceed it; -1 keeps
    // pets locked.
    return petConfigData && petConfigData->activeLevel != -1 &&
           SaveManager::Instance()->_PlayerData().Level + offset >= petConfigData->activeLevel;
}

bool PetManager::CheckIsFirstUnlock() {
    auto& data = _PetSaveData();
    // Starts the rotating-pool clock at the first look after the unlock. The test for 0 keeps
    // later looks from starting it again.
    if (CheckIsUnlock(0) && data.IsFirstUnlock && data.StartLotteryTime == 0) {
        data.StartLotteryTime = NowSeconds();
        SavePetData();
    }
    // Answers the saved flag, not the unlock state, so a player whose pets are still locked also
    // gets true.
    return data.IsFirstUnlock;
}

void PetManager::MarkNotFirstUnlock() {
    _PetSaveData().IsFirstUnlock = false;
    SavePetData();
}

void PetManager::SetCurrentEquipPetId(int petId) {
    auto& data = _PetSaveData();
    // Choosing the equipped pet again ends here, so its running production goes on undisturbed.
    if (petId == data.CurrentEquipPetId)
        return;
    if (!FindPet(petId)) {
        VexaDebug::Error("PetManager: pet " + std::to_string(petId) + " is not owned and is not equipped");
        return;
    }
    // A production whose time has come is paid, even when no screen has looked at it since.
    CheckIsFinishProduct();
    const int oldPetId = data.CurrentEquipPetId;
    // Read after the finish check above, so a production that the check has just completed is paid
    // below and not dropped as unfinished.
    const PetState oldState = GetCurrentPetState();
    if (oldState == PetState::Producing) {
        // This must happen while the old pet is still equipped, because SetCurrentPetState acts on
        // CurrentEquipPetId. A production cut short here takes no reward path.
        SetCurrentPetState(PetState::Normal);
        EndProduction();
    } else if (oldState == PetState::ProductionFinished) {
        VexaDebug::Log("PetManager: the finished production of pet " + std::to_string(oldPetId) +
                       " is paid before the switch");
        VexaAnalyticsService::Instance()->TrackActivitySuccess(ActivityName::petCollection, std::to_string(oldPetId),
                                                               1);
        DistributeReward(ActivityName::petCollection);
    }
    // The switch comes after the old pet's production is settled; from here on the calls for the
    // current pet mean the new one.
    data.CurrentEquipPetId = petId;
    MarkNotNewPet(petId);
    SetRandomProductState();
    Push(Notification::EventId_Pet, Notification::RefreshPet);
    Push(Notification::EventId_Pet, Notification::RefreshPetState, GetPetState(petId));
    SavePetData();
}

int PetManager::GetRandomHaveEnergyPetId() {
    // Goes through the pets in the record's order and takes the first with energy left. If none
    // has any, the equipped pet's id is returned, which is -1 when there is none.
    for (const auto& [id, pet] : _PetSaveData().Pets) {
        if (pet.Energy > 0)
            return id;
    }
    return CurrentEquipPetId();
}

PetState PetManager::GetCurrentPetState() {
    return GetPetState(CurrentEquipPetId());
}

void PetManager::SetCurrentPetState(PetState state) {
    SetPetState(CurrentEquipPetId(), state);
}

void PetManager::SetPetState(int petId, PetState state) {
    PetData* pet = FindPet(petId);
    if (!pet) {
        VexaDebug::LogError("Try to set pet state, but pet id is not exist!");
        return;
    }
    pet->PetState = state;
    // A return to Normal also chooses the animation for the next production.
    if (state == PetState::Normal)
        SetRandomProductState();
    SavePetData();
    // The event carries the state but not the pet's id.
    Push(Notification::EventId_Pet, Notification::RefreshPetState, state);
}

void PetManager::SetRandomProductState() {
    auto& data = _PetSaveData();
    // Works on a copy without the current animation, so the same one does not come twice in a row:
    // from Play, Eat and Drink with Eat current, the choice is Play or Drink.
    tempRandomAniStates = randomAniStates;
    if (const auto it = std::find(tempRandomAniStates.begin(), tempRandomAniStates.end(), data.CurrentPetAniState);
        it != tempRandomAniStates.end())
        tempRandomAniStates.erase(it);
    // At least one state must remain to be indexed, so randomAniStates needs two or more entries
    // when it contains the current one.
    const int index = engine::Random::Range(0, static_cast<int>(tempRandomAniStates.size()));
    data.CurrentPetAniState = tempRandomAniStates[static_cast<std::size_t>(index)];
    Push(Notification::EventId_Pet, Notification::RefreshPetProductNormalIcon);
    SavePetData();
}

PetAniState PetManager::CurrentPetAniState() {
    return _PetSaveData().CurrentPetAniState;
}

bool PetManager::CheckIsNewPet(int petId) {
    const PetData* pet = FindPet(petId);
    // A pet that is not owned counts as new here, whereas CheckHaveNewPetTag looks at owned pets
    // only.
    return !pet || pet->IsNew;
}

void PetManager::MarkNotNewPet(int petId) {
    PetData* pet = FindPet(petId);
    if (!pet)
        return;
    pet->IsNew = false;
    Push(Notification::EventId_Pet, Notification::RefreshPetRedPoint);
    SavePetData();
}

bool PetManager::CheckHaveNewPetTag() {
    for (const auto& [id, pet] : _PetSaveData().Pets) {
        if (pet.IsNew)
            return true;
    }
    return false;
}

bool PetManager::TryChangePetName(int petId, const std::string& newName) {
    PetData* pet = FindPet(petId);
    if (!pet)
        return false;
    // A refused name leaves the old one in place and opens a dialog, which shows the bare key when
    // there is no localization. A pet that is not owned fails earlier, without a dialog.
    if (!NameManager::Instance()->IsNameValid(newName)) {
        const auto& localization = VexaGameEntryBase::Localization();
        UIExtension::OpenUIForm(VexaGameEntryBase::UI(), UIFormId::MsgDialog,
                                localization ? localization->GetString(ReenterValidNameKey)
                                             : std::string(ReenterValidNameKey));
        return false;
    }
    pet->Name = newName;
    SavePetData();
    return true;
}

// ---- Tutorial ----

int PetManager::CurrentGuideIndex() {
    return _PetSaveData().GuideIndex;
}

bool PetManager::CheckHaveFinishGuide() {
    return CurrentGuideIndex() > 4;
}

bool PetManager::CheckHaveFinishLotteryGuide() {
    // The draw part ends one step before the whole tutorial: at index 4 this is true while
    // CheckHaveFinishGuide is still false.
    return CurrentGuideIndex() > 3;
}

bool PetManager::HandleGuide() {
    if (CheckHaveFinishGuide())
        return false;
    const int index = CurrentGuideIndex();
    const auto& ui = VexaGameEntryBase::UI();
    // An open guide form is told to turn to the step; otherwise the form is opened with the step
    // as its user data. True means there was a step to show.
    if (UIExtension::HasUIForm(ui, UIFormId::PetPlayGuideForm))
        Push(Notification::EventId_Pet, Notification::SetGuidePage, index);
    else
        UIExtension::OpenUIForm(ui, UIFormId::PetPlayGuideForm, index);
    return true;
}

void PetManager::ConfirmCurGuide(bool autoNextGuide) {
    // The index is raised and saved before HandleGuide reads it. Confirming step 4 makes it 5, so
    // HandleGuide finds the tutorial finished and opens nothing.
    ++_PetSaveData().GuideIndex;
    SavePetData();
    if (autoNextGuide)
        HandleGuide();
}

// ---- Pet coins, pools and eggs ----

void PetManager::AddPetCoin(int amount) {
    // A negative amount spends coins, as the pool purchases do with -price. The balance is not
    // checked here, so a caller must compare it first.
    _PetSaveData().PetCoin += amount;
    VexaAnalyticsService::Instance()->SetHavePetGem();
    SavePetData();
}

std::vector<int>& PetManager::GetPetEggs() {
    auto& eggs = _PetSaveData().PetEggs;
    // The list is created at first use, so callers can work on it without testing for absence.
    // Nothing is saved here; whoever changes the list through the reference must call SavePetData.
    if (!eggs)
        eggs.emplace();
    return *eggs;
}
