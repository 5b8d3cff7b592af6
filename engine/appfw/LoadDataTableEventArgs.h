#pragma once

#include "engine/appfw/FrameworkEventIds.h"
#include "engine/appfw/PooledEventArgs.h"

#include <any>
#include <memory>
#include <string>
#include <typeindex>

namespace engine::appfw {

struct LoadDataTableSuccessFields {
    std::type_index DataRowType = typeid(void);
    std::string DataTableName;
    std::string DataTableAssetName;
    float Duration = 0.0f;
    std::any UserData;
};

// Fired when a data table's asset was read and every row parsed.
class LoadDataTableSuccessEventArgs : public PooledEventArgs<LoadDataTableSuccessEventArgs, LoadDataTableSuccessFields,
                                                             FrameworkEventIds::LoadDataTableSuccess> {
public:
    std::type_index DataRowType() const { return m_Fields.DataRowType; }
    // The table's instance name; empty for the usual one table per row type.
    const std::string& DataTableName() const { return m_Fields.DataTableName; }
    const std::string& DataTableAssetName() const { return m_Fields.DataTableAssetName; }
    // Seconds of real time from the request to the answer.
    float Duration() const { return m_Fields.Duration; }
    const std::any& UserData() const { return m_Fields.UserData; }

    // Taken from the reference pool.
    static std::shared_ptr<LoadDataTableSuccessEventArgs> Create(std::type_index dataRowType,
                                                                 const std::string& dataTableName,
                                                                 const std::string& dataTableAssetName, float duration,
                                                                 std::any userData);
};

struct LoadDataTableFailureFields {
    std::type_index DataRowType = typeid(void);
    std::string DataTableName;
    std::string DataTableAssetName;
    std::string ErrorMessage;
    std::any UserData;
};

// Fired when a data table's asset could not be read, or a row of it could not be parsed.
class LoadDataTableFailureEventArgs : public PooledEventArgs<LoadDataTableFailureEventArgs, LoadDataTableFailureFields,
                                                             FrameworkEventIds::LoadDataTableFailure> {
public:
    std::type_index DataRowType() const { return m_Fields.DataRowType; }
    const std::string& DataTableName() const { return m_Fields.DataTableName; }
    const std::string& DataTableAssetName() const { return m_Fields.DataTableAssetName; }
    const std::string& ErrorMessage() const { return m_Fields.ErrorMessage; }
    const std::any& UserData() const { return m_Fields.UserData; }

    static std::shared_ptr<LoadDataTableFailureEventArgs> Create(std::type_index dataRowType,
                                                                 const std::string& dataTableName,
                                                                 const std::string& dataTableAssetName,
                                                                 const std::string& errorMessage, std::any userData);
};

} // namespace engine::appfw
