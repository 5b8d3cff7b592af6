#include "engine/appfw/DataTable.h"

#include "engine/appfw/AssetReader.h"
#include "engine/appfw/BinaryReader.h"
#include "engine/appfw/DataTableComponent.h"
#include "engine/appfw/EventComponent.h"
#include "engine/appfw/Framework.h"
#include "engine/appfw/LoadDataTableEventArgs.h"
#include "engine/base/Exception.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"

#include <cstdlib>
#include <cxxabi.h>

namespace engine::appfw {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kBinarySuffix = ".bytes";

bool Fail(std::string* errorMessage, std::string message) {
    if (errorMessage)
        *errorMessage = std::move(message);
    return false;
}

// Fills one data row from its text or bytes; false, with the reason in `error`, when the row refuses its data or
// throws while reading it.
template <class RowData>
bool ParseRow(DataRowBase& dataRow, const RowData& data, const std::any& userData, const std::string& where,
              const std::string& tableName, std::string& error) {
    try {
        if (dataRow.ParseDataRow(data, userData))
            return true;
        error = "Can not parse " + where + " of data table '" + tableName + "'.";
    } catch (const std::exception& e) {
        error = "Can not parse " + where + " of data table '" + tableName + "' with exception '" + e.what() + "'.";
    }
    return false;
}

} // namespace

std::string DataRowTypeName(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    std::free(demangled);
    return name;
}

IDataTable::IDataTable(std::type_index type, const std::string& typeName, std::string name)
    : m_Type(type), m_Name(std::move(name)), m_FullName(m_Name.empty() ? typeName : typeName + "." + m_Name) {}

bool IDataTable::IsBinaryAssetName(std::string_view dataTableAssetName) {
    return dataTableAssetName.ends_with(kBinarySuffix);
}

bool IDataTable::AddParsedRow(const std::shared_ptr<DataRowBase>& dataRow, const std::string& where,
                              std::string& error) {
    const int id = dataRow->Id();
    if (HasDataRow(id)) {
        error = "Data table '" + m_FullName + "' already has a data row with id " + std::to_string(id) + "; " + where +
                " is refused.";
        return false;
    }
    InternalAddDataRow(dataRow);
    return true;
}

bool IDataTable::ParseData(std::string_view dataTableString, const std::any& userData, std::string* errorMessage) {
    if (dataTableString.starts_with(kByteOrderMark))
        dataTableString.remove_prefix(kByteOrderMark.size());
    std::size_t position = 0;
    int lineNumber = 0;
    int rowNumber = 0;
    while (position < dataTableString.size()) {
        const std::size_t end = dataTableString.find_first_of("\r\n", position);
        const std::string_view line =
            dataTableString.substr(position, end == std::string_view::npos ? std::string_view::npos : end - position);
        if (end == std::string_view::npos) {
            position = dataTableString.size();
        } else {
            const bool crLf =
                dataTableString[end] == '\r' && end + 1 < dataTableString.size() && dataTableString[end + 1] == '\n';
            position = end + (crLf ? 2 : 1);
        }
        ++lineNumber;
        if (line.empty() || line.front() == '#')
            continue;
        ++rowNumber;
        const std::string where =
            "data row " + std::to_string(rowNumber) + " (line " + std::to_string(lineNumber) + ")";
        const auto dataRow = NewDataRow();
        std::string error;
        if (!ParseRow(*dataRow, line, userData, where, m_FullName, error) || !AddParsedRow(dataRow, where, error))
            return Fail(errorMessage, std::move(error));
    }
    return true;
}

bool IDataTable::ParseData(std::span<const std::uint8_t> dataTableBytes, const std::any& userData,
                           std::string* errorMessage) {
    BinaryReader reader(dataTableBytes);
    int rowNumber = 0;
    while (reader.Remaining() > 0) {
        ++rowNumber;
        const std::string where = "data row " + std::to_string(rowNumber);
        std::int32_t length = 0;
        try {
            length = reader.Read7BitEncodedInt();
        } catch (const std::exception& e) {
            return Fail(errorMessage, "Can not read the length of " + where + " of data table '" + m_FullName +
                                          "' with exception '" + e.what() + "'.");
        }
        if (length < 0 || static_cast<std::size_t>(length) > reader.Remaining()) {
            return Fail(errorMessage, "The " + where + " of data table '" + m_FullName + "' declares " +
                                          std::to_string(length) + " bytes, but " + std::to_string(reader.Remaining()) +
                                          " remain.");
        }
        const auto rowBytes = reader.ReadBytes(static_cast<std::size_t>(length));
        const auto dataRow = NewDataRow();
        std::string error;
        if (!ParseRow(*dataRow, rowBytes, userData, where, m_FullName, error) || !AddParsedRow(dataRow, where, error))
            return Fail(errorMessage, std::move(error));
    }
    return true;
}

void IDataTable::ReadData(const std::string& dataTableAssetName, std::any userData) {
    ReadData(dataTableAssetName, 0, std::move(userData));
}

void IDataTable::ReadData(const std::string& dataTableAssetName, int priority, std::any userData) {
    (void)priority;
    if (dataTableAssetName.empty())
        throw ArgumentException("Data table asset name is invalid.");
    std::weak_ptr<IDataTable> weak = weak_from_this();
    if (weak.expired())
        throw InvalidOperationException("The data table '" + m_FullName + "' is not held by a shared pointer.");
    const float started = Time::RealtimeSinceStartup();
    AssetReader::ReadAsync(dataTableAssetName, [weak, started,
                                                userData = std::move(userData)](const AssetReadResult& result) {
        auto table = weak.lock();
        if (!table || table->m_Destroyed)
            return;
        std::string error;
        bool loaded = false;
        if (!result.Success) {
            error = result.ErrorMessage;
        } else if (IsBinaryAssetName(result.AssetName)) {
            const auto* data = reinterpret_cast<const std::uint8_t*>(result.Bytes.data());
            loaded = table->ParseData(std::span<const std::uint8_t>(data, result.Bytes.size()), userData, &error);
        } else {
            loaded = table->ParseData(std::string_view(result.Bytes), userData, &error);
        }

        std::shared_ptr<GameEventArgs> answer;
        if (loaded) {
            answer = LoadDataTableSuccessEventArgs::Create(table->m_Type, table->m_Name, result.AssetName,
                                                           Time::RealtimeSinceStartup() - started, userData);
        } else {
            Log::Write(LogLevel::Warning, "Can not load data table '" + table->m_FullName + "' from '" +
                                              result.AssetName + "' with error message '" + error + "'.");
            answer =
                LoadDataTableFailureEventArgs::Create(table->m_Type, table->m_Name, result.AssetName, error, userData);
        }
        auto events = Framework::Get<EventComponent>();
        if (!events) {
            Log::Write(LogLevel::Warning, "No event component to announce the data table '" + table->m_FullName + "'.");
            ReferencePool::Release(answer);
            return;
        }
        std::any sender;
        if (auto owner = table->m_Owner.lock())
            sender = owner;
        else
            sender = table;
        events->Fire(std::move(sender), std::move(answer));
    });
}

} // namespace engine::appfw
