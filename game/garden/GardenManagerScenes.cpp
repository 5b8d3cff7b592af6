// The garden's screens and scenes, its red dots and the first seed tip. The rules of seeds, draws, slots and
// prices are in GardenManager.cpp.
#include "game/garden/GardenManager.h"

#include "engine/appfw/SettingComponent.h"
#include "engine/runtime/Task.h"
#include "engine/runtime/Waits.h"
#include "framework/core/Constant.h"
#include "framework/core/VexaGameEntryBase.h"
#include "framework/core/VexaNotification.h"
#include "framework/core/VexaSettingRecord.h"
#include "framework/ui/UIExtension.h"
#include "framework/ui/UIFormId.h"
#include "game/state/SaveManager.h"

#include <algorithm>
#include <string>

namespace {

using Notification = Constant::Notification;

void PushGarden(const char* key) {
    VexaNotification::Push(GardenManager::Instance().get(), Notification::EventId_Garden, std::string(key), {});
}

// Without a UI the answer is false, so the popup wait in ShowNewScene ends and its null check then
// leaves.
bool HasForm(UIFormId id) {
    const auto& ui = VexaGameEntryBase::UI();
    return ui && UIExtension::HasUIForm(ui, id);
}

engine::Task<void> ReopenSceneNextFrame() {
    co_await engine::NextFrame();
    // The scene on show is read after the wait, so the view opened matches the scene equipped by
    // then.
    GardenManager::Instance()->OpenGardenSceneForm();
}

// Waits for the flower popup to close, then opens the decorate screen on its scene page and shows the new scene's
// guide there. Without a decorate screen to open nothing waits.
engine::Task<void> ShowNewScene() {
    auto flowerPopupClosed = [] { return !HasForm(UIFormId::FlowerGetForm); };
    co_await engine::WaitUntil(flowerPopupClosed);
    const auto& ui = VexaGameEntryBase::UI();
    if (!ui)
        co_return;
    // A failed open is accepted if the screen is already open or loading. Otherwise the task
    // leaves here, as the next wait might never end.
    if (!UIExtension::OpenUIForm(ui, UIFormId::GardenDecorateForm, 0) && !HasForm(UIFormId::GardenDecorateForm) &&
        !UIExtension::IsLoadingUIForm(ui, UIFormId::GardenDecorateForm))
        co_return;
    auto decorateOpen = [] { return HasForm(UIFormId::GardenDecorateForm); };
    co_await engine::WaitUntil(decorateOpen);
    PushGarden(Notification::ShowNewSceneGuide);
}

} // namespace

// ---- Screens and scenes ----

void GardenManager::OpenGardenSceneForm() {
    const int scene = SaveManager::Instance()->EquipedScene();
    const auto& ui = VexaGameEntryBase::UI();
    // Only scenes 1 and 2 have a view; for another id nothing opens.
    if (!ui || (scene != 1 && scene != 2))
        return;
    UIExtension::OpenUIForm(ui, scene == 1 ? UIFormId::GardenScene1Form : UIFormId::GardenScene2Form,
                            GetCurrentFlowerMaxCount());
}

void GardenManager::OpenGardenForm() {
    OpenGardenSceneForm();
    // The garden screen is opened even when the scene has no view.
    if (const auto& ui = VexaGameEntryBase::UI())
        UIExtension::OpenUIForm(ui, UIFormId::GardenForm);
}

void GardenManager::CloseGardenForm() {
    PushGarden(Notification::CloseGarden);
    PushGarden(Notification::CloseGardenScene);
}

void GardenManager::ChangeGardenScene() {
    // The close notice goes out before the reopening is started, so the old view is told to go
    // first.
    PushGarden(Notification::CloseGardenScene);
    PushGarden(Notification::RefreshGardenScene);
    ReopenSceneNextFrame().Forget();
}

void GardenManager::TryUnlockScene() {
    auto& save = *SaveManager::Instance();
    const auto& scenes = save.GardenScenes();
    // Four owned ids do nothing, the fifth unlocks. The second test makes later calls harmless
    // once scene 2 is held.
    if (static_cast<int>(save.FlowersIDs().size()) < SecondSceneFlowerCount ||
        std::find(scenes.begin(), scenes.end(), 2) != scenes.end())
        return;
    // Recorded before the guide task starts, so a call made while that task waits returns early
    // and starts no second guide.
    save.AddGardenScenes(2);
    ShowNewScene().Forget();
}

// ---- Red dots and the first seed tip ----

FlowerRedDotSaveData& GardenManager::RedDotData() {
    // The record is loaded once and then served from memory. Callers change it through the
    // reference and must call SaveRedDotData to keep the change.
    if (!m_RedDotData)
        m_RedDotData = VexaSettingRecord::GetObject<FlowerRedDotSaveData>(FlowerRedDotSaveDataKey);
    return *m_RedDotData;
}

void GardenManager::SaveRedDotData() {
    // The settings are written out only when the record was stored in them.
    if (VexaSettingRecord::SetObject(FlowerRedDotSaveDataKey, RedDotData()))
        VexaGameEntryBase::Setting()->Save();
}

bool GardenManager::CheckHaveFirstGetFlower() {
    return !RedDotData().FlowerIds.empty();
}

int GardenManager::GetMinFirstGetFlowerId() {
    auto& ids = RedDotData().FlowerIds;
    if (ids.empty())
        return -1;
    // Sorts the record's own list, without saving it: {12, 4, 9} becomes {4, 9, 12} and 4 is
    // returned.
    std::sort(ids.begin(), ids.end());
    return ids.front();
}

void GardenManager::CreateFlowerRedDotSnapshoot() {
    // A copy, so ids added to or removed from the record later do not alter it by themselves.
    flowerRedDotSnapshoot = RedDotData().FlowerIds;
}

bool GardenManager::CheckIsFlowerFirstGetFromSnapshoot(int id) const {
    return std::find(flowerRedDotSnapshoot.begin(), flowerRedDotSnapshoot.end(), id) != flowerRedDotSnapshoot.end();
}

void GardenManager::MarkTargetFlowerWatched(int id, bool syncSnapshoot) {
    std::erase(RedDotData().FlowerIds, id);
    // Without syncSnapshot the id leaves the record but stays in the snapshot, so
    // CheckIsFlowerFirstGetFromSnapshoot still answers true until the next snapshot.
    if (syncSnapshoot)
        std::erase(flowerRedDotSnapshoot, id);
    SaveRedDotData();
}

bool GardenManager::IsFirstShowSeed() {
    return RedDotData().IsFirstShowSeed;
}

void GardenManager::SetNotFirstShowSeed() {
    RedDotData().IsFirstShowSeed = false;
    // Saved at once, so the tip stays off after a restart.
    SaveRedDotData();
}
