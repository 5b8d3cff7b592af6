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
#include <cstring>
#include <cxxabi.h>

namespace engine::appfw {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kBinarySuffix = ".bytes";

// Finds line ends with memchr: the next LF, found once and kept until the scan passes it, and a CR before it. Both
// searches stop at the first match, so a whole table is scanned in linear time whatever its line ends.
class LineEnds {
public:
    explicit LineEnds(std::string_view text) : m_Text(text) {}

    // The first CR or LF at or after position, or npos.
    std::size_t Find(std::size_t position) {
        if (!m_Searched || m_NextLf < position) {
            m_Searched = true;
            const void* lf = std::memchr(m_Text.data() + position, '\n', m_Text.size() - position);
            m_NextLf = lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - m_Text.data()) : m_Text.size();
        }
        const void* cr = std::memchr(m_Text.data() + position, '\r', m_NextLf - position);
        const std::size_t end = cr ? static_cast<std::size_t>(static_cast<const char*>(cr) - m_Text.data()) : m_NextLf;
        return end == m_Text.size() ? std::string_view::npos : end;
    }

private:
    std::string_view m_Text;
    std::size_t m_NextLf = 0;
    bool m_Searched = false;
};

// An upper bound of the rows of a text table: its LF count plus one (CR-only files count as one line, which only
// gives up the reserve).
std::size_t CountLines(std::string_view text) {
    std::size_t count = 1;
    const char* position = text.data();
    const char* const end = text.data() + text.size();
    while (const void* lf = std::memchr(position, '\n', static_cast<std::size_t>(end - position))) {
        ++count;
        position = static_cast<const char*>(lf) + 1;
    }
    return count;
}

// The rows of a binary table up to the first length that does not fit.
std::size_t CountBinaryRows(std::span<const std::uint8_t> bytes) {
    BinaryReader reader(bytes);
    std::size_t count = 0;
    try {
        while (reader.Remaining() > 0) {
            const std::int32_t length = reader.Read7BitEncodedInt();
            if (length < 0 || static_cast<std::size_t>(length) > reader.Remaining())
                break;
            reader.Skip(static_cast<std::size_t>(length));
            ++count;
        }
    } catch (const std::exception&) {
        // A bad length ends the count; the parse reports it.
    }
    return count;
}

bool Fail(std::string* errorMessage, std::string message) {
    if (errorMessage)
        *errorMessage = std::move(message);
    return false;
}

// The row's place is named only once a row failed: building it for every row would cost more than most rows'
// parse. Messages carry "{where}" where it goes.
constexpr std::string_view kWhere = "{where}";

std::string Describe(std::string message, const std::string& where) {
    const std::size_t at = message.find(kWhere);
    if (at != std::string::npos)
        message.replace(at, kWhere.size(), where);
    return message;
}

// Fills one data row from its text or bytes; false, with the reason in `error`, when the row refuses its data or
// throws while reading it.
template <class RowData>
bool ParseRow(DataRowBase& dataRow, const RowData& data, const std::any& userData, const std::string& tableName,
              std::string& error) {
    try {
        if (dataRow.ParseDataRow(data, userData))
            return true;
        error = "Can not parse {where} of data table '" + tableName + "'.";
    } catch (const std::exception& e) {
        error = "Can not parse {where} of data table '" + tableName + "' with exception '" + e.what() + "'.";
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

bool IDataTable::AddParsedRow(const std::shared_ptr<DataRowBase>& dataRow, std::string& error) {
    const int id = dataRow->Id();
    if (HasDataRow(id)) {
        error = "Data table '" + m_FullName + "' already has a data row with id " + std::to_string(id) +
                "; {where} is refused.";
        return false;
    }
    InternalAddDataRow(dataRow);
    return true;
}

bool IDataTable::ParseData(std::string_view dataTableString, const std::any& userData, std::string* errorMessage) {
    if (dataTableString.starts_with(kByteOrderMark))
        dataTableString.remove_prefix(kByteOrderMark.size());
    Reserve(CountLines(dataTableString));
    const ParseScope scope(*this);
    LineEnds lineEnds(dataTableString);
    std::size_t position = 0;
    int lineNumber = 0;
    int rowNumber = 0;
    while (position < dataTableString.size()) {
        const std::size_t end = lineEnds.Find(position);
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
        const auto dataRow = NewDataRow();
        std::string error;
        if (!ParseRow(*dataRow, line, userData, m_FullName, error) || !AddParsedRow(dataRow, error)) {
            const std::string where =
                "data row " + std::to_string(rowNumber) + " (line " + std::to_string(lineNumber) + ")";
            return Fail(errorMessage, Describe(error, where));
        }
    }
    return true;
}

bool IDataTable::ParseData(std::span<const std::uint8_t> dataTableBytes, const std::any& userData,
                           std::string* errorMessage) {
    Reserve(CountBinaryRows(dataTableBytes));
    const ParseScope scope(*this);
    BinaryReader reader(dataTableBytes);
    int rowNumber = 0;
    while (reader.Remaining() > 0) {
        ++rowNumber;
        std::int32_t length = 0;
        try {
            length = reader.Read7BitEncodedInt();
        } catch (const std::exception& e) {
            return Fail(errorMessage, "Can not read the length of data row " + std::to_string(rowNumber) +
                                          " of data table '" + m_FullName + "' with exception '" + e.what() + "'.");
        }
        if (length < 0 || static_cast<std::size_t>(length) > reader.Remaining()) {
            return Fail(errorMessage, "The data row " + std::to_string(rowNumber) + " of data table '" + m_FullName +
                                          "' declares " + std::to_string(length) + " bytes, but " +
                                          std::to_string(reader.Remaining()) + " remain.");
        }
        const auto rowBytes = reader.ReadBytes(static_cast<std::size_t>(length));
        const auto dataRow = NewDataRow();
        std::string error;
        if (!ParseRow(*dataRow, rowBytes, userData, m_FullName, error) || !AddParsedRow(dataRow, error))
            return Fail(errorMessage, Describe(error, "data row " + std::to_string(rowNumber)));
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
