/*
 * Answers two small questions behind the group "Third": an object's name without its clone suffix,
 * and whether a form is in it.
 */
#include "framework/ui/ThirdGroupGate.h"

#include "engine/appfw/UIGroup.h"
#include "engine/base/Utf16.h"

std::string CutCloneSuffix(const std::string& objectName) {
    const int length = engine::Utf16::Length(objectName);
    // "Shop(Clone)" has 11 units, so 4 are kept.
    return length <= CloneSuffixLength ? std::string()
                                       : engine::Utf16::Substring(objectName, 0, length - CloneSuffixLength);
}

bool IsInThirdGroup(const engine::Ref<engine::appfw::UIForm>& uiForm) {
    std::shared_ptr<engine::appfw::UIGroup> group = uiForm ? uiForm->UIGroup() : nullptr;
    return group && group->Name() == ThirdGroupGate::GroupName;
}
