/*
 * Fills pooled records for the two outcomes of opening a form, handing the fields to Make as one
 * braced list.
 */
#include "engine/appfw/OpenUIFormEventArgs.h"

namespace engine::appfw {

std::shared_ptr<OpenUIFormSuccessEventArgs> OpenUIFormSuccessEventArgs::Create(const Ref<engine::appfw::UIForm>& uiForm,
                                                                               float duration, std::any userData) {
    // A null form gives serial id 0 instead of being dereferenced. The braces fill the struct by
    // position, so their order must follow its declaration.
    return Make({uiForm ? uiForm->SerialId() : 0, uiForm, duration, std::move(userData)});
}

std::shared_ptr<OpenUIFormFailureEventArgs>
OpenUIFormFailureEventArgs::Create(int serialId, const std::string& uiFormAssetName, const std::string& uiGroupName,
                                   bool pauseCoveredUIForm, const std::string& errorMessage, std::any userData) {
    return Make({serialId, uiFormAssetName, uiGroupName, pauseCoveredUIForm, errorMessage, std::move(userData)});
}

} // namespace engine::appfw
