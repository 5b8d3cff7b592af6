/*
 * Lists the raw text of each remote parameter in an editable row and writes the edited texts back
 * to RemoteConfigManager. Opening releases the earlier rows and builds one pooled row per entry of
 * RemoteDatas. A row keeps its own RemoteItemData, which follows the input field when editing
 * ends; applying reads that copy, not the field. The manager then parses the texts, and ids it
 * reports as failed get their earlier texts back before the message dialog opens. OnInit has to
 * run first, because it finds the row template and creates the pool.
 */
#include "game/shell/RemoteConfigEditorForm.h"

#include "engine/appfw/ComponentRegistry.h"
#include "engine/appfw/DataTableComponent.h"
#include "engine/scene/RectTransform.h"
#include "framework/core/UObjPool.h"
#include "framework/core/VexaDebug.h"
#include "framework/core/VexaGameEntryBase.h"
#include "framework/core/VexaUIComponent.h"
#include "framework/ui/UIExtension.h"
#include "framework/ui/UIFormId.h"
#include "game/state/RemoteConfigManager.h"

#include <algorithm>

namespace {

// Null when the data table component or the table is absent; callers take null as a parameter
// without a table row and fall back to the id.
std::shared_ptr<VexaRemoteConfigInfo> InfoOf(int id) {
    const auto& tables = VexaGameEntryBase::DataTable();
    const auto table = tables ? tables->GetDataTable<VexaRemoteConfigInfo>() : nullptr;
    return table ? table->GetDataRow(id) : nullptr;
}

// Keeps the id in front so that parameters with equal names can be told apart: id 12 named Foo
// gives "12 Foo", and without a row just "12".
std::string NameOf(int id) {
    const auto info = InfoOf(id);
    return info ? std::to_string(id) + " " + info->Name() : std::to_string(id);
}

bool DebugMode() {
    return RemoteConfigManager::Instance()->IsDebugMode();
}

} // namespace

// ---- RemoteItem

void RemoteItem::RegisterComponentType() {
    // The row template binds by these two strings. If they stop matching, typed text no longer
    // reaches the row's data.
    engine::appfw::ComponentRegistry::Register<RemoteItem>("RemoteItem").Method("OnEndEdit", &RemoteItem::OnEndEdit);
}

// The row may come from the pool with another parameter's content, so the texts and the data are
// all replaced.
void RemoteItem::SetData(int id, const std::shared_ptr<VexaRemoteConfigInfo>& info, const std::string& remoteStr) {
    const std::string name = info ? info->Name() : std::to_string(id);
    if (title)
        title->SetText(name);
    // Filling the field without a notification keeps it from passing as an edit by the user.
    if (jsonTxt)
        jsonTxt->SetTextWithoutNotify(remoteStr);
    // Taken from the argument and not from the field, so an untouched row writes back exactly the
    // text it was given.
    data = RemoteItemData{id, remoteStr};
    VexaDebug::Log("RemoteItem SetData" + std::to_string(id) + name + remoteStr, "FFCC00", "");
}

// Runs when an edit ends, so OnChangeConfigClick applies the last finished edit of each row.
void RemoteItem::OnEndEdit() {
    if (jsonTxt)
        data.remoteValue = jsonTxt->text();
}

void RemoteItem::VisitReferences(engine::ReferenceVisitor& visit) {
    engine::Behaviour::VisitReferences(visit);
    visit("title", title);
    visit("jsonTxt", jsonTxt);
}

// ---- RemoteConfigEditorForm

void RemoteConfigEditorForm::RegisterComponentType() {
    RemoteItem::RegisterComponentType();
    RegisterFormType<RemoteConfigEditorForm>("RemoteConfigEditorForm");
}

bool RemoteConfigEditorForm::TryOpen() {
    if (!DebugMode()) {
        VexaDebug::LogWarning0("RemoteConfigEditorForm: debug mode is off; the remote-config editor does not open.");
        return false;
    }
    UIExtension::OpenUIForm(VexaGameEntryBase::UI(), UIFormId::RemoteConfigEditorForm);
    return true;
}

void RemoteConfigEditorForm::OnInit(std::any userData) {
    UGuiForm::OnInit(userData);
    using Listener = engine::UIEvent<>::Listener;
    closeBtn = AddButtonListener(CloseBtnPath, Listener(this, &RemoteConfigEditorForm::OnCloseBtnClick));
    changeConfigBtn =
        AddButtonListener(ChangeConfigBtnPath, Listener(this, &RemoteConfigEditorForm::OnChangeConfigClick));
    item = VexaUIComponent::FindComponent<RemoteItem>(transform(), ItemPath);
    itemContent = transform()->Find(ItemContentPath);
    // The buttons are bound by now, so the form can still be closed. itemPool stays null, which
    // the later methods test for, and the list stays empty.
    if (!item || !itemContent) {
        VexaDebug::Error(std::string("RemoteConfigEditorForm: no row template at '") + ItemPath +
                         "' or no list content at '" + ItemContentPath + "'.");
        return;
    }
    UObjPoolHelper::CreatePool(itemPool, item);
}

void RemoteConfigEditorForm::OnOpen(std::any userData) {
    UGuiForm::OnOpen(userData);
    items.clear();
    // Rows still out from an earlier opening go back first, so the rebuild does not add to them.
    if (itemPool)
        itemPool->ReleaseAllObject();
    // Tested here as well as in TryOpen, which covers a form opened directly by its id.
    if (!DebugMode()) {
        VexaDebug::LogWarning0("RemoteConfigEditorForm: debug mode is off; the editor closes.");
        Close(true);
        return;
    }
    CreateAllConfigs();
}

void RemoteConfigEditorForm::OnClose(bool isShutdown, std::any userData) {
    if (itemPool)
        itemPool->ReleaseAllObject();
    items.clear();
    UGuiForm::OnClose(isShutdown, userData);
}

void RemoteConfigEditorForm::CreateAllConfigs() {
    const auto& manager = RemoteConfigManager::Instance();
    // Counts the entries, not the rows; it is larger than items.size() when a row could not be
    // created.
    configCount = static_cast<int>(manager->RemoteDatas.Count());
    VexaDebug::Log(std::string("云控配置数量：") + std::to_string(configCount));
    // Every parameter that has a text, in id order.
    std::vector<int> ids;
    for (const auto& [id, text] : manager->RemoteDatas)
        ids.push_back(id);
    // The map's own order is not relied on; sorting the collected ids gives the list its order.
    std::sort(ids.begin(), ids.end());
    for (int id : ids) {
        // The id was just collected from this map and nothing in between removes it, so the result
        // can be dereferenced.
        const std::string* text = manager->RemoteDatas.Find(id);
        // The index is the number of rows made so far, so an id whose row fails leaves no gap in
        // the list.
        if (auto row = CreateItem(static_cast<int>(items.size()), id, InfoOf(id), *text))
            items.push_back(row);
    }
    if (const auto content = itemContent.As<engine::RectTransform>())
        content->SetSizeDelta({content->sizeDelta().x, RowHeight * static_cast<float>(items.size())});
}

// The row's y is the middle of its slot: with a height of 190, index 0 sits at -95 and index 1 at
// -285. The result is empty when there is no pool or the pool gives no object.
engine::Ref<RemoteItem> RemoteConfigEditorForm::CreateItem(int index, int id,
                                                           const std::shared_ptr<VexaRemoteConfigInfo>& info,
                                                           const std::string& remoteStr) {
    if (!itemPool)
        return {};
    engine::Ref<RemoteItem> row = itemPool->GetObject(itemContent);
    if (!row)
        return row;
    // Rows stack down from the top of the content.
    if (const auto rect = row->transform().As<engine::RectTransform>())
        rect->SetAnchoredPosition({0.0f, -RowHeight * (static_cast<float>(index) + 0.5f)});
    row->SetData(id, info, remoteStr);
    return row;
}

void RemoteConfigEditorForm::OnCloseBtnClick() {
    Close(true);
}

void RemoteConfigEditorForm::OnChangeConfigClick() {
    const auto& manager = RemoteConfigManager::Instance();
    // This has to be a copy: the loop below overwrites the live texts, and the earlier ones are
    // needed for ids that fail to parse.
    const engine::OrderedMap<int, std::string> before = manager->RemoteDatas;
    for (const auto& row : items)
        if (row)
            manager->RemoteDatas.Set(row->data.Id, row->data.remoteValue);
    // All rows are written before this call, because it parses the whole set and returns the ids
    // whose texts it could not use.
    const std::vector<int> failed = manager->SyncRemoteItemData();
    std::string message = UpdatedText;
    if (!failed.empty()) {
        std::string names;
        for (int id : failed) {
            // The separator goes in front of every name but the first, giving for example "3 A, 7
            // B".
            names += (names.empty() ? "" : ", ") + NameOf(id);
            // The parameter kept its value, so its text stays the one that value came from.
            if (const std::string* text = before.Find(id))
                manager->RemoteDatas.Set(id, *text);
        }
        VexaDebug::LogWarning0("RemoteConfigEditorForm: these texts did not parse and keep their values: " + names);
        message += std::string("\n") + FailedText + names;
    }
    // The dialog opens in both cases; with failures the message has a second line that names them.
    UIExtension::OpenUIForm(VexaGameEntryBase::UI(), UIFormId::MsgDialog, message);
}

void RemoteConfigEditorForm::VisitReferences(engine::ReferenceVisitor& visit) {
    UGuiForm::VisitReferences(visit);
    visit("item", item);
    visit("itemContent", itemContent);
    visit("closeBtn", closeBtn);
    visit("changeConfigBtn", changeConfigBtn);
    visit("items", items);
}
