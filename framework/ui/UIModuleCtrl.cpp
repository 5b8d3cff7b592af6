/*
 * Tracks which opened forms are still alive and pushes the matching top-bar row after each change.
 * PushForm and PopForm edit the same list, and both finish in SendTopBarState, which looks up the
 * row, remembers it in info and sends it.
 */
#include "framework/ui/UIModuleCtrl.h"

#include "engine/appfw/DataTableComponent.h"
#include "framework/core/Constant.h"
#include "framework/core/VexaDebug.h"
#include "framework/core/VexaGameEntryBase.h"
#include "framework/core/VexaNotification.h"
#include "framework/ui/UIExtension.h"

#include <algorithm>
#include <iterator>
#include <string>

namespace {

bool IsIgnored(int id) {
    return std::find(std::begin(UIModuleCtrl::IgnoredFormIds), std::end(UIModuleCtrl::IgnoredFormIds), id) !=
           std::end(UIModuleCtrl::IgnoredFormIds);
}

// A missing component or table gives null, just like a missing row, and null is still sent.
std::shared_ptr<VexaTopBarStateInfo> TopBarRow(int id) {
    const auto& dataTables = VexaGameEntryBase::DataTable();
    if (!dataTables)
        return nullptr;
    auto table = dataTables->GetDataTable<VexaTopBarStateInfo>();
    return table ? table->GetDataRow(id) : nullptr;
}

} // namespace

void UIModuleCtrl::PushForm(int id) {
    if (IsIgnored(id))
        return;
    // Only the list skips a duplicate; the row of the reopened id is sent all the same.
    if (std::find(mFormsStack.begin(), mFormsStack.end(), id) == mFormsStack.end())
        mFormsStack.push_back(id);
    VexaDebug::Log("PushForm:" + std::to_string(id), VexaDebug::blackTheme, "");
    SendTopBarState(id);
}

void UIModuleCtrl::PopForm() {
    if (mFormsStack.empty())
        return;
    const auto& manager = VexaGameEntryBase::UI();
    // The first entry stays for good. A form still loading counts as open, so that closing one form while another
    // loads keeps the loading one's row.
    for (std::size_t index = mFormsStack.size() - 1; index >= 1; --index) {
        const auto id = static_cast<UIFormId>(mFormsStack[index]);
        if (!UIExtension::HasUIForm(manager, id) && !UIExtension::IsLoadingUIForm(manager, id))
            mFormsStack.erase(mFormsStack.begin() + static_cast<std::ptrdiff_t>(index));
    }
    SendTopBarState(mFormsStack.back());
}

void UIModuleCtrl::SendTopBarState(int id) {
    info = TopBarRow(id);
    VexaNotification::Push(m_instance, Constant::Notification::EventId_RefreshGold,
                           std::string(Constant::Notification::SetTopBarState), info);
}
