#pragma once

#include "engine/appfw/UIComponent.h"
#include "engine/appfw/UIForm.h"
#include "engine/scene/Ref.h"

#include <algorithm>
#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// Which opening of the group "Third" one copy of the open operations has let through, so that the group shows one
// form at a time. The gate is held from the moment such an open is asked for until its form is closed. It is also
// released when the opening ends without a form (refused by the manager, failed to load, dropped while loading), and
// when its form was closed by any other route than the copy's CloseUIForm: the copy finds that out the next time it
// looks at the gate (IsStale).
struct ThirdGroupGate {
    static constexpr const char* GroupName = "Third";

    bool IsShowForm = false;
    // The opening the gate was given to, once the manager has answered its serial id.
    std::optional<int> SerialId;
    // Its form's asset name as the table row gives it, which queued requests are matched with.
    std::string AssetName;

    // Held, but its opening is neither loading nor open any more.
    bool IsStale(const engine::appfw::UIComponent* manager) const {
        return IsShowForm && SerialId && manager && !manager->IsLoadingUIForm(*SerialId) &&
               !manager->HasUIForm(*SerialId);
    }
    // Takes the gate for an opening of assetName; false while another opening holds it.
    bool TryClaim(const std::string& assetName) {
        if (IsShowForm)
            return false;
        IsShowForm = true;
        AssetName = assetName;
        return true;
    }
    // Records the manager's answer to the claimed opening: a refused open never shows a form, so it must not keep
    // the group.
    void Settle(const std::optional<int>& serialId) {
        if (serialId)
            SerialId = serialId;
        else
            Reset();
    }
    void Reset() {
        IsShowForm = false;
        SerialId.reset();
        AssetName.clear();
    }
};

// The length of "(Clone)", which the engine appends to the name of an instantiated object (a form made from its
// template).
inline constexpr int CloneSuffixLength = 7;

// Whether the form is open in the group "Third".
bool IsInThirdGroup(const engine::Ref<engine::appfw::UIForm>& uiForm);

// The object name without its last CloneSuffixLength characters (UTF-16 code units); empty when it is not longer.
std::string CutCloneSuffix(const std::string& objectName);

// One copy's hold on the group "Third": its gate, its queue of requests (nothing in the program adds to it) and
// how that copy opens a queued request (its own OpenUIForm by id).
template <class ShowData> class ThirdGroup {
public:
    using UIComponentPtr = std::shared_ptr<engine::appfw::UIComponent>;
    using OpenById = std::optional<int> (*)(const UIComponentPtr& manager, int uiFormId, std::any userData);

    explicit ThirdGroup(OpenById openById) : m_OpenById(openById) {}

    std::vector<ShowData> Queue;
    ThirdGroupGate Gate;

    // The rule around one open of a form of groupName: a Third-group open runs only while no other holds the gate
    // (a refused one answers none at once), and one the manager refuses does not keep the gate.
    template <class Open>
    std::optional<int> OpenThrough(const UIComponentPtr& manager, const std::string& groupName,
                                   const std::string& assetName, Open&& open) {
        if (groupName != ThirdGroupGate::GroupName)
            return open();
        Refresh(manager);
        if (!Gate.TryClaim(assetName))
            return std::nullopt;
        std::optional<int> serialId = open();
        Gate.Settle(serialId);
        return serialId;
    }

    // The release after the group's form of assetName has closed: drops the first queued request of that asset,
    // opens the gate and, while requests are left, opens the first one (which stays queued).
    void Release(const UIComponentPtr& manager, const std::string& assetName) {
        auto request = std::find_if(Queue.begin(), Queue.end(),
                                    [&assetName](const ShowData& data) { return data.AssetName == assetName; });
        if (request != Queue.end())
            Queue.erase(request);
        Gate.Reset();
        if (!Queue.empty()) {
            // A copy: opening may change the queue.
            const ShowData next = Queue.front();
            m_OpenById(manager, next.Id, next.UserData);
        }
    }

    // Releases a gate whose opening has ended without a form, or whose form is gone.
    void Refresh(const UIComponentPtr& manager) {
        if (Gate.IsStale(manager.get()))
            Release(manager, Gate.AssetName);
    }

    bool IsShowForm(const UIComponentPtr& manager) {
        Refresh(manager);
        return Gate.IsShowForm;
    }

    void Reset() {
        Queue.clear();
        Gate.Reset();
    }

private:
    OpenById m_OpenById;
};
