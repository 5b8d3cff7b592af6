#pragma once

#include "engine/appfw/DataTableComponent.h"
#include "engine/scene/Math.h"
#include "engine/render/Vector4.h"

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Starts data-table loads by table name and holds what the row classes' text parsers share: the cell separators
// and the parsers of compound cell values.
//
// Row classes are found by name through a registry: each row class is registered once under its qualified name,
// the row-class prefix followed by the table name's first part, ", " and the assembly name
// ("VexaDemo.VexaLevelInfoEnA, VexaGame").
//
// The compound parsers split the cell on ',' and read the parts in order as numbers of the invariant culture, so
// a table reads the same on every device. Parts beyond those read are ignored; too few parts throw
// engine::ArgumentOutOfRangeException; a part that is not a number throws as the number parser does
// (engine::FormatException, engine::OverflowException).
class DataTableExtension {
public:
    using DataTableCreator = std::function<std::shared_ptr<engine::appfw::IDataTable>(
        engine::appfw::DataTableComponent& dataTableComponent, const std::string& dataTableName)>;

    // Namespace and class prefix of row classes, "{0}.{1}" of the configuration texts "CustomNameSpace" and
    // "CustomFilePrefix"; filled by the first load that finds the configuration component.
    static std::string DataRowClassPrefixName;
    // The cell separator of text rows and the characters trimmed from both ends of a cell.
    static std::vector<char> DataSplitSeparators;
    static std::vector<char> DataTrimSeparators;

    // Resolves the row class of the table name ("RowName" or "RowName_InstanceName"), creates its table in the
    // component and has it read the asset with the data-table priority; the component's events report the end.
    // A bad name or an unknown row class logs a warning and does nothing else. The second form takes the
    // assembly part of the class name from assemblyName instead of the configuration text "CustomAssembly".
    static void LoadDataTable(engine::appfw::DataTableComponent& dataTableComponent, const std::string& dataTableName,
                              const std::string& dataTableAssetName, std::any userData);
    static void LoadDataTable(engine::appfw::DataTableComponent& dataTableComponent, const std::string& dataTableName,
                              const std::string& dataTableAssetName, std::any userData,
                              const std::string& assemblyName);

    // Makes TRow the row class of the qualified class name.
    template <typename TRow> static void RegisterDataRowType(const std::string& className) {
        RegisterDataRowType(
            className, [](engine::appfw::DataTableComponent& dataTableComponent, const std::string& name) {
                return std::shared_ptr<engine::appfw::IDataTable>(dataTableComponent.CreateDataTable<TRow>(name));
            });
    }
    static void RegisterDataRowType(const std::string& className, DataTableCreator creator);
    static bool HasDataRowType(const std::string& className);
    // Forgets every row class. Tests.
    static void ClearDataRowTypes();

    // r, g, b, a as bytes.
    static engine::Color32 ParseColor32(std::string_view value);
    // r, g, b, a.
    static engine::Color ParseColor(std::string_view value);
    // x, y, z, w.
    static engine::Quaternion ParseQuaternion(std::string_view value);
    // x, y, width, height.
    static engine::Rect ParseRect(std::string_view value);
    static engine::Vector2 ParseVector2(std::string_view value);
    static engine::Vector3 ParseVector3(std::string_view value);
    static engine::Vector4 ParseVector4(std::string_view value);

private:
    static std::map<std::string, DataTableCreator>& DataRowTypes();
    static void LoadDataTable(engine::appfw::DataTableComponent& dataTableComponent, const std::string& dataTableName,
                              const std::string& dataTableAssetName, std::any userData,
                              const std::string* assemblyName);
};
