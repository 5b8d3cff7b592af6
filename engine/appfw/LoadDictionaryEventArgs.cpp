/*
 * Builds the event arguments that report how a dictionary load ended.
 */
#include "engine/appfw/LoadDictionaryEventArgs.h"

namespace engine::appfw {

std::shared_ptr<LoadDictionarySuccessEventArgs>
LoadDictionarySuccessEventArgs::Create(const std::string& dictionaryAssetName, float duration, std::any userData) {
    // Listed in the field order of LoadDictionarySuccessFields; userData is moved because the
    // parameter is already a copy.
    return Make({dictionaryAssetName, duration, std::move(userData)});
}

std::shared_ptr<LoadDictionaryFailureEventArgs>
LoadDictionaryFailureEventArgs::Create(const std::string& dictionaryAssetName, const std::string& errorMessage,
                                       std::any userData) {
    return Make({dictionaryAssetName, errorMessage, std::move(userData)});
}

} // namespace engine::appfw
