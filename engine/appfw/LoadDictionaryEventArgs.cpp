#include "engine/appfw/LoadDictionaryEventArgs.h"

namespace engine::appfw {

std::shared_ptr<LoadDictionarySuccessEventArgs>
LoadDictionarySuccessEventArgs::Create(const std::string& dictionaryAssetName, float duration, std::any userData) {
    auto e = ReferencePool::Acquire<LoadDictionarySuccessEventArgs>();
    e->m_DictionaryAssetName = dictionaryAssetName;
    e->m_Duration = duration;
    e->m_UserData = std::move(userData);
    return e;
}

void LoadDictionarySuccessEventArgs::Clear() {
    m_DictionaryAssetName.clear();
    m_Duration = 0.0f;
    m_UserData.reset();
}

std::shared_ptr<LoadDictionaryFailureEventArgs>
LoadDictionaryFailureEventArgs::Create(const std::string& dictionaryAssetName, const std::string& errorMessage,
                                       std::any userData) {
    auto e = ReferencePool::Acquire<LoadDictionaryFailureEventArgs>();
    e->m_DictionaryAssetName = dictionaryAssetName;
    e->m_ErrorMessage = errorMessage;
    e->m_UserData = std::move(userData);
    return e;
}

void LoadDictionaryFailureEventArgs::Clear() {
    m_DictionaryAssetName.clear();
    m_ErrorMessage.clear();
    m_UserData.reset();
}

} // namespace engine::appfw
