/*
 * Turns a table name into a registered row class, starts the read of its asset, and parses
 * compound cells such as vectors and colours. Both public load forms end in one private overload,
 * which builds the qualified class name, looks it up in the registry and calls the creator found
 * there. A row class must therefore be registered before a load names it. The parsers share one
 * splitter and differ in part count, number type and result.
 */
#include "framework/core/DataTableExtension.h"

#include "engine/base/Culture.h"
#include "engine/base/Exception.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/NumberParse.h"
#include "engine/base/ProcessState.h"
#include "framework/core/VexaConfigComponent.h"
#include "framework/core/VexaConstant.h"
#include "framework/core/VexaDebug.h"
#include "framework/core/VexaGameEntryBase.h"

#include <array>
#include <cstddef>
#include <cstdint>

std::string DataTableExtension::DataRowClassPrefixName;
std::vector<char> DataTableExtension::DataSplitSeparators{'\t'};
std::vector<char> DataTableExtension::DataTrimSeparators{'"'};

namespace {

// The first Count parts of the cell split on ','.
template <std::size_t Count> std::array<std::string_view, Count> SplitParts(std::string_view value) {
    // The parts are views into the caller's text, so they must not outlive it.
    std::array<std::string_view, Count> parts;
    std::size_t position = 0;
    for (std::size_t i = 0; i < Count; ++i) {
        // The position passes the end only after a part with no comma behind it. "1,2" read as
        // three parts throws on the third, while "1,2," yields an empty third part and leaves the
        // verdict to the number parser.
        if (position > value.size())
            throw engine::ArgumentOutOfRangeException("Index was outside the bounds of the array.");
        const std::size_t end = value.find(',', position);
        parts[i] = value.substr(position, end == std::string_view::npos ? std::string_view::npos : end - position);
        position = end == std::string_view::npos ? value.size() + 1 : end + 1;
    }
    return parts;
}

float ParseFloat(std::string_view part) {
    return engine::ParseSingle(part, engine::Culture::Invariant());
}

std::uint8_t ParseByte(std::string_view part) {
    // Parsed as a 32-bit value first, so that 256 or -1 is refused; the cast alone would wrap them
    // to 0 and 255.
    const std::int32_t value = engine::ParseInt32(part, engine::Culture::Invariant());
    if (value < 0 || value > 255)
        throw engine::OverflowException("Value was either too large or too small for an unsigned byte.");
    return static_cast<std::uint8_t>(value);
}

// Empty parts are kept: "A_B" gives "A" and "B", and "A_" gives "A" and an empty part.
std::vector<std::string> SplitName(const std::string& dataTableName) {
    std::vector<std::string> parts;
    std::size_t position = 0;
    for (;;) {
        const std::size_t end = dataTableName.find('_', position);
        parts.push_back(dataTableName.substr(position, end == std::string::npos ? std::string::npos : end - position));
        if (end == std::string::npos)
            return parts;
        position = end + 1;
    }
}

} // namespace

std::map<std::string, DataTableExtension::DataTableCreator>& DataTableExtension::DataRowTypes() {
    // A function-local static is set up on the first call, so a registration made during static
    // initialisation already finds the map.
    static std::map<std::string, DataTableCreator>& types =
        engine::NeverDestroyed<std::map<std::string, DataTableCreator>>();
    return types;
}

void DataTableExtension::RegisterDataRowType(const std::string& className, DataTableCreator creator) {
    // A second registration under the same name replaces the first without notice.
    DataRowTypes()[className] = std::move(creator);
}

bool DataTableExtension::HasDataRowType(const std::string& className) {
    return DataRowTypes().count(className) > 0;
}

void DataTableExtension::ClearDataRowTypes() {
    DataRowTypes().clear();
}

void DataTableExtension::LoadDataTable(engine::appfw::DataTableComponent& dataTableComponent,
                                       const std::string& dataTableName, const std::string& dataTableAssetName,
                                       std::any userData) {
    LoadDataTable(dataTableComponent, dataTableName, dataTableAssetName, std::move(userData), nullptr);
}

void DataTableExtension::LoadDataTable(engine::appfw::DataTableComponent& dataTableComponent,
                                       const std::string& dataTableName, const std::string& dataTableAssetName,
                                       std::any userData, const std::string& assemblyName) {
    // Passed as a pointer so that an empty assembly name given by the caller is still used; only
    // null falls back to the configuration.
    LoadDataTable(dataTableComponent, dataTableName, dataTableAssetName, std::move(userData), &assemblyName);
}

void DataTableExtension::LoadDataTable(engine::appfw::DataTableComponent& dataTableComponent,
                                       const std::string& dataTableName, const std::string& dataTableAssetName,
                                       std::any userData, const std::string* assemblyName) {
    const auto& config = VexaGameEntryBase::VexaConfig();
    // Without the configuration component the prefix stays unset, so a later load with it still fills it.
    if (DataRowClassPrefixName.empty() && config) {
        // The dot in the format makes the result non-empty whatever the texts hold, so it is built
        // once; later changes to the configuration do not reach it. A prefix set beforehand by
        // other code is kept too.
        DataRowClassPrefixName = engine::Format(engine::Culture::Invariant(), "{0}.{1}",
                                                config->CustomStr(VexaConstant::Config::CustomNameSpace),
                                                config->CustomStr(VexaConstant::Config::CustomFilePrefix));
    }

    if (dataTableName.empty()) {
        engine::Log::Warning("Data table name is invalid.");
        return;
    }
    const auto parts = SplitName(dataTableName);
    // One underscore at most: "Row_Instance" passes, "A_B_C" splits into three parts and is
    // refused.
    if (parts.size() >= 3) {
        engine::Log::Warning("Data table name is invalid.");
        return;
    }

    const std::string assembly =
        assemblyName ? *assemblyName : (config ? config->CustomStr(VexaConstant::Config::CustomAssembly) : "");
    // The lookup is by exact text, so the comma and the space must match the registration. With
    // the prefix "VexaDemo.Vexa" and the assembly "VexaGame", "LevelInfoEnA_Two" gives
    // "VexaDemo.VexaLevelInfoEnA, VexaGame"; the instance part "Two" plays no part in the key.
    const std::string className = DataRowClassPrefixName + parts[0] + ", " + assembly;
    VexaDebug::Log(className);

    const auto& types = DataRowTypes();
    const auto type = types.find(className);
    if (type == types.end()) {
        engine::Log::Warning(engine::Format(engine::Culture::Invariant(),
                                            "Can not get data row type with class name '{0}'.", className));
        return;
    }

    // Without an underscore the creator gets an empty instance name.
    const std::string tableName = parts.size() == 2 ? parts[1] : std::string();
    auto dataTable = type->second(dataTableComponent, tableName);
    dataTable->ReadData(dataTableAssetName, VexaConstant::AssetPriority::DataTableAsset, std::move(userData));
}

engine::Color32 DataTableExtension::ParseColor32(std::string_view value) {
    const auto parts = SplitParts<4>(value);
    return {ParseByte(parts[0]), ParseByte(parts[1]), ParseByte(parts[2]), ParseByte(parts[3])};
}

// The parts are floats and are not range-checked here, unlike the bytes of ParseColor32.
engine::Color DataTableExtension::ParseColor(std::string_view value) {
    const auto parts = SplitParts<4>(value);
    return {ParseFloat(parts[0]), ParseFloat(parts[1]), ParseFloat(parts[2]), ParseFloat(parts[3])};
}

engine::Quaternion DataTableExtension::ParseQuaternion(std::string_view value) {
    const auto parts = SplitParts<4>(value);
    return {ParseFloat(parts[0]), ParseFloat(parts[1]), ParseFloat(parts[2]), ParseFloat(parts[3])};
}

// The last two parts are a size, not a corner: "10,20,30,40" starts at (10, 20) and reaches to
// (40, 60).
engine::Rect DataTableExtension::ParseRect(std::string_view value) {
    const auto parts = SplitParts<4>(value);
    return {ParseFloat(parts[0]), ParseFloat(parts[1]), ParseFloat(parts[2]), ParseFloat(parts[3])};
}

// "1,2,3" gives (1, 2), because the splitter stops after the second part.
engine::Vector2 DataTableExtension::ParseVector2(std::string_view value) {
    const auto parts = SplitParts<2>(value);
    return {ParseFloat(parts[0]), ParseFloat(parts[1])};
}

engine::Vector3 DataTableExtension::ParseVector3(std::string_view value) {
    const auto parts = SplitParts<3>(value);
    return {ParseFloat(parts[0]), ParseFloat(parts[1]), ParseFloat(parts[2])};
}

// Braced values are evaluated left to right, here and in the other parsers, so when several parts
// are bad the leftmost one decides which exception is thrown.
engine::Vector4 DataTableExtension::ParseVector4(std::string_view value) {
    const auto parts = SplitParts<4>(value);
    return {ParseFloat(parts[0]), ParseFloat(parts[1]), ParseFloat(parts[2]), ParseFloat(parts[3])};
}
