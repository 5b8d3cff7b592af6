/*
 * Fills the event arguments that announce the outcome of a data table load, handing the values to
 * the shared pooling base in one step.
 */
#include "engine/appfw/LoadDataTableEventArgs.h"

namespace engine::appfw {

std::shared_ptr<LoadDataTableSuccessEventArgs>
LoadDataTableSuccessEventArgs::Create(std::type_index dataRowType, const std::string& dataTableName,
                                      const std::string& dataTableAssetName, float duration, std::any userData) {
    // The values follow the field order of LoadDataTableSuccessFields; swapping the two strings
    // would still compile.
    return Make({dataRowType, dataTableName, dataTableAssetName, duration, std::move(userData)});
}

std::shared_ptr<LoadDataTableFailureEventArgs>
LoadDataTableFailureEventArgs::Create(std::type_index dataRowType, const std::string& dataTableName,
                                      const std::string& dataTableAssetName, const std::string& errorMessage,
                                      std::any userData) {
    return Make({dataRowType, dataTableName, dataTableAssetName, errorMessage, std::move(userData)});
}

} // namespace engine::appfw
