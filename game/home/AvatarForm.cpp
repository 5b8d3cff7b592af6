/*
 * Lets the player try out a name and an avatar, and writes them to PlayerInfoManager only on
 * confirm. OnInit wires the buttons and gives the scroll list its cell template and callback;
 * OnOpen copies the profile's values into the popup and has the list refill its cells through
 * OnCellForRow. Taps move the pending choice in tempAvatarId, while lastClickItem remembers the
 * cell that shows the frame. A cell's index doubles as its avatar id, so the grid relies on table
 * ids running from 0 without gaps.
 */
#include "game/home/AvatarForm.h"

#include "engine/appfw/ComponentRegistry.h"
#include "engine/appfw/DataTableComponent.h"
#include "engine/base/Delegate.h"
#include "engine/base/Unicode.h"
#include "framework/core/Constant.h"
#include "framework/core/VexaDebug.h"
#include "framework/core/VexaGameEntryBase.h"
#include "framework/core/VexaNotification.h"
#include "framework/core/VexaUIComponent.h"
#include "framework/platform/VexaAnalyticsService.h"
#include "framework/ui/UIUtils.h"
#include "game/content/PlayerInfoManager.h"

#include <string>

namespace {

using Notification = Constant::Notification;

// The notice carries empty data, so both callers store the new value in the profile before they
// push it.
void PushRefreshAvatar(const void* sender, int eventId) {
    VexaNotification::Push(sender, eventId, std::string(Notification::RefreshAvatar), {});
}

} // namespace

void AvatarItem::RegisterComponentType() {
    engine::appfw::ComponentRegistry::Register<AvatarItem>("AvatarItem");
}

void AvatarItem::SetSelected(bool selected) {
    if (selectMask)
        selectMask->SetActive(selected);
    if (selectBtn)
        selectBtn->SetInteractable(!selected);
}

void AvatarItem::VisitReferences(engine::ReferenceVisitor& visit) {
    UICell::VisitReferences(visit);
    visit("icon", icon);
    visit("selectBtn", selectBtn);
    visit("selectMask", selectMask);
}

void AvatarForm::RegisterComponentType() {
    AvatarItem::RegisterComponentType();
    RegisterFormType<AvatarForm>("AvatarForm");
}

void AvatarForm::OnInit(std::any userData) {
    PopupForm::OnInit(userData);
    nameInput = VexaUIComponent::FindComponent<engine::InputField>(transform(), NamePath);
    icon = VexaUIComponent::FindComponent<engine::Image>(transform(), IconPath);
    const auto scrollRect = VexaUIComponent::FindComponent<engine::ScrollRect>(transform(), ScrollViewPath);
    const auto cell = VexaUIComponent::FindComponent<engine::RectTransform>(transform(), ItemPath);
    // A missing part is only logged; later uses test for it, so the parts that were found keep
    // working.
    if (!nameInput || !icon || !scrollRect || !cell)
        VexaDebug::Error("AvatarForm: a part of the popup is missing (name, picture, grid or cell).");
    using Listener = engine::UIEvent<>::Listener;
    AddButtonListener(CloseBtnPath, Listener(this, &AvatarForm::OnClickCloseBtn));
    AddButtonListener(ConfirmBtnPath, Listener(this, &AvatarForm::OnClickConfirmBtn));

    const auto& tables = VexaGameEntryBase::DataTable();
    if (const auto avatars = tables ? tables->GetDataTable<VexaAvatarIconInfo>() : nullptr)
        avatarIconInfos = avatars->GetAllDataRows();
    else
        VexaDebug::Error("AvatarForm: the avatar table is not loaded; the grid stays empty.");

    // Without a scroll rect avatarScrollView stays empty and OnOpen skips the grid; the buttons
    // are already wired by now.
    if (!scrollRect)
        return;
    avatarScrollView = scrollRect->GetComponent<VexaScrollList>();
    if (!avatarScrollView)
        avatarScrollView = scrollRect->gameObject()->AddComponent<VexaScrollList>();
    avatarScrollView->maxPerLine = CellsPerLine;
    avatarScrollView->rowSpace = 24.0f;
    avatarScrollView->marginTop = 12.0f;
    avatarScrollView->marginBottom = 12.0f;
    if (cell) {
        // Hidden so that the template does not show up as an extra cell beside its clones.
        cell->gameObject()->SetActive(false);
        avatarScrollView->item = cell;
    }
    const engine::Ref<AvatarForm> self(this);
    avatarScrollView->onCellForRowAtIndexPath = [self](int index, const VexaScrollList::ItemView&,
                                                       const engine::Ref<UICell>& view) {
        if (self)
            self->OnCellForRow(index, view.As<AvatarItem>());
    };
}

void AvatarForm::OnOpen(std::any userData) {
    PopupForm::OnOpen(userData);
    auto& profile = *PlayerInfoManager::Instance();
    // Set before the list refresh, because OnCellForRow compares each index with it to pick the
    // framed cell. Reading it from the profile also drops a choice left unconfirmed at an earlier
    // opening.
    tempAvatarId = profile.GetAvatarId();
    if (nameInput)
        nameInput->SetTextWithoutNotify(profile.GetPlayerName());
    ShowAvatar(icon, tempAvatarId);
    // Cleared before the refresh, which sets it again when the chosen cell is filled. Cleared
    // afterwards, that cell could be forgotten and keep its frame after the next pick.
    lastClickItem = {};
    if (avatarScrollView) {
        avatarScrollView->SetChildCount(static_cast<int>(avatarIconInfos.size()));
        avatarScrollView->RefreshViewItem();
    }
}

void AvatarForm::ShowAvatar(const engine::Ref<engine::Image>& image, int avatarId) {
    if (!image)
        return;
    auto row = PlayerInfoManager::GetAvatarIconInfo(avatarId);
    // Only the picture falls back: for an id 99 without a row avatar 0 is shown, yet tempAvatarId
    // stays 99 and a confirm without a tap leaves the stored id alone. If row 0 is missing too,
    // the image is left unchanged.
    if (!row) {
        VexaDebug::LogWarning0("AvatarForm: avatar " + std::to_string(avatarId) +
                               " has no row; the first avatar stands in.");
        row = PlayerInfoManager::GetAvatarIconInfo(0);
    }
    if (row)
        UIUtils::ReplaceUIImage(image, row->AssetPath(), false, 1);
}

void AvatarForm::OnCellForRow(int index, const engine::Ref<AvatarItem>& item) {
    if (!item)
        return;
    item->index = index;
    // A cell can be filled more than once, so haveBind keeps it to one listener; otherwise one tap
    // would run OnClickItem several times. The listener reads the item's index at the time of the
    // tap, so it follows a cell that was given another row.
    if (!item->haveBind && item->selectBtn) {
        item->haveBind = true;
        const engine::Ref<AvatarForm> self(this);
        item->selectBtn->onClick().AddListener(engine::UIEvent<>::Listener(
            [self, item] {
                if (self)
                    self->OnClickItem(item);
            },
            "avatar"));
    }
    ShowAvatar(item->icon, index);
    const bool selected = index == tempAvatarId;
    item->SetSelected(selected);
    if (selected)
        lastClickItem = item;
}

// Changes only the pending choice. With avatar 2 stored, a tap on cell 5 frames cell 5, sets
// tempAvatarId to 5 and takes the frame off cell 2; the profile still says 2 until confirm.
void AvatarForm::OnClickItem(const engine::Ref<AvatarItem>& item) {
    if (IsClosing() || !item)
        return;
    item->SetSelected(true);
    tempAvatarId = item->index;
    ShowAvatar(icon, tempAvatarId);
    // If lastClickItem is this very cell, refilled for another row since the last pick, clearing
    // it would remove the frame just switched on.
    if (lastClickItem && lastClickItem != item)
        lastClickItem->SetSelected(false);
    lastClickItem = item;
}

void AvatarForm::OnClickConfirmBtn() {
    if (IsClosing())
        return;
    auto& profile = *PlayerInfoManager::Instance();
    // Compared and stored in trimmed form, so blanks added at the ends are no change. Without an
    // input field the stored name stands in and the name step is skipped.
    const std::string name = nameInput ? engine::Unicode::TrimWhiteSpace(nameInput->text()) : profile.GetPlayerName();
    if (name != profile.GetPlayerName()) {
        if (!profile.TrySetPlayerName(name)) {
            if (nameInput)
                nameInput->SetTextWithoutNotify(profile.GetPlayerName());
            // Leaves before the avatar step: a newly picked avatar stays pending and is stored
            // only by a later confirm that gets past the name.
            return;
        }
        PushRefreshAvatar(this, Notification::EventId_RacingDuel);
        VexaAnalyticsService::Instance()->TrackActivitySuccess(ActivityName::changeInfo, "2", -1);
    }
    if (tempAvatarId != profile.GetAvatarId()) {
        profile.SetAvatarId(tempAvatarId);
        PushRefreshAvatar(this, Notification::EventId_RacingDuel);
        PushRefreshAvatar(this, Notification::EventId_Setting);
        // The tracked number is the id plus one: avatar 5 is stored as 5 and reported as 6.
        VexaAnalyticsService::Instance()->TrackActivitySuccess(ActivityName::changeInfo, "1", tempAvatarId + 1);
    }
    CloseWithFade();
}

void AvatarForm::OnClickCloseBtn() {
    CloseWithFade();
}

void AvatarForm::VisitReferences(engine::ReferenceVisitor& visit) {
    PopupForm::VisitReferences(visit);
    visit("nameInput", nameInput);
    visit("icon", icon);
    visit("avatarScrollView", avatarScrollView);
    visit("lastClickItem", lastClickItem);
}
