#include "engine/appfw/LoadDataTableEventArgs.h"

namespace engine::appfw {

std::shared_ptr<LoadDataTableSuccessEventArgs>
LoadDataTableSuccessEventArgs::Create(std::type_index dataRowType, const std::string& dataTableName,
                                      const std::string& dataTableAssetName, float duration, std::any userData) {
    auto e = ReferencePool::Acquire<LoadDataTableSuccessEventArgs>();
    e->m_DataRowType = dataRowType;
    e->m_DataTableName = dataTableName;
    e->m_DataTableAssetName = dataTableAssetName;
    e->m_Duration = duration;
    e->m_UserData = std::move(userData);
    return e;
}

void LoadDataTableSuccessEventArgs::Clear() {
    m_DataRowType = typeid(void);
    m_DataTableName.clear();
    m_DataTableAssetName.clear();
    m_Duration = 0.0f;
    m_UserData.reset();
}

std::shared_ptr<LoadDataTableFailureEventArgs>
LoadDataTableFailureEventArgs::Create(std::type_index dataRowType, const std::string& dataTableName,
                                      const std::string& dataTableAssetName, const std::string& errorMessage,
                                      std::any userData) {
    auto e = ReferencePool::Acquire<LoadDataTableFailureEventArgs>();
    e->m_DataRowType = dataRowType;
    e->m_DataTableName = dataTableName;
    e->m_DataTableAssetName = dataTableAssetName;
    e->m_ErrorMessage = errorMessage;
    e->m_UserData = std::move(userData);
    return e;
}

void LoadDataTableFailureEventArgs::Clear() {
    m_DataRowType = typeid(void);
    m_DataTableName.clear();
    m_DataTableAssetName.clear();
    m_ErrorMessage.clear();
    m_UserData.reset();
}

} // namespace engine::appfw
