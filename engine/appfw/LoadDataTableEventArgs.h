#pragma once

#include "engine/appfw/FrameworkEventIds.h"
#include "engine/appfw/GameEventArgs.h"

#include <any>
#include <memory>
#include <string>
#include <typeindex>

namespace engine::appfw {

// Fired when a data table's asset was read and every row parsed.
class LoadDataTableSuccessEventArgs : public GameEventArgs {
public:
    static constexpr int EventId = FrameworkEventIds::LoadDataTableSuccess;

    int Id() const override { return EventId; }
    std::type_index DataRowType() const { return m_DataRowType; }
    // The table's instance name; empty for the usual one table per row type.
    const std::string& DataTableName() const { return m_DataTableName; }
    const std::string& DataTableAssetName() const { return m_DataTableAssetName; }
    // Seconds of real time from the request to the answer.
    float Duration() const { return m_Duration; }
    const std::any& UserData() const { return m_UserData; }

    // Taken from the reference pool.
    static std::shared_ptr<LoadDataTableSuccessEventArgs> Create(std::type_index dataRowType,
                                                                 const std::string& dataTableName,
                                                                 const std::string& dataTableAssetName, float duration,
                                                                 std::any userData);
    void Clear() override;

private:
    std::type_index m_DataRowType = typeid(void);
    std::string m_DataTableName;
    std::string m_DataTableAssetName;
    float m_Duration = 0.0f;
    std::any m_UserData;
};

// Fired when a data table's asset could not be read, or a row of it could not be parsed.
class LoadDataTableFailureEventArgs : public GameEventArgs {
public:
    static constexpr int EventId = FrameworkEventIds::LoadDataTableFailure;

    int Id() const override { return EventId; }
    std::type_index DataRowType() const { return m_DataRowType; }
    const std::string& DataTableName() const { return m_DataTableName; }
    const std::string& DataTableAssetName() const { return m_DataTableAssetName; }
    const std::string& ErrorMessage() const { return m_ErrorMessage; }
    const std::any& UserData() const { return m_UserData; }

    static std::shared_ptr<LoadDataTableFailureEventArgs> Create(std::type_index dataRowType,
                                                                 const std::string& dataTableName,
                                                                 const std::string& dataTableAssetName,
                                                                 const std::string& errorMessage, std::any userData);
    void Clear() override;

private:
    std::type_index m_DataRowType = typeid(void);
    std::string m_DataTableName;
    std::string m_DataTableAssetName;
    std::string m_ErrorMessage;
    std::any m_UserData;
};

} // namespace engine::appfw
