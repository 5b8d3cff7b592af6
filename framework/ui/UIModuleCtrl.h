#pragma once

#include "framework/core/VexaInstance.h"
#include "framework/ui/VexaTopBarStateInfo.h"

#include <memory>
#include <vector>

// Keeps the ids of the forms the game has opened through UIExtension and tells the always-open top bar which
// counters to show: after every open and close it pushes notification 10000 "SetTopBarState" with the top-bar row
// of the current form (std::shared_ptr<VexaTopBarStateInfo>, null when the form has no row), delivered at the next
// framework update. The sender is the instance.
class UIModuleCtrl : public VexaInstance<UIModuleCtrl> {
public:
    // Forms that never change the list: the top bar itself, the message dialog and the loading screen.
    static constexpr int IgnoredFormIds[] = {102, 108, 116};

    // After the Third-group rule has let an open through: appends the id unless it is already listed (a listed id
    // keeps its place), logs "PushForm:" with the id and sends the id's row. Ignored ids do nothing at all.
    void PushForm(int id);
    // After a close: drops every listed id but the first whose form is neither open nor loading, then sends the
    // row of the last id left. Nothing with an empty list.
    void PopForm();

    // Ids in the order they were first opened, each once; the first stays for good.
    std::vector<int> mFormsStack;
    // The row last sent, or null.
    std::shared_ptr<VexaTopBarStateInfo> info;

private:
    friend class VexaInstance<UIModuleCtrl>;
    UIModuleCtrl() = default;

    void SendTopBarState(int id);
};
