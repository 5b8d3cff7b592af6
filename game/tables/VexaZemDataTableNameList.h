#pragma once

#include "framework/core/DataTableExtension.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

// The 63 tables the preload reads, in load order. Each name resolves to the row class "Vexa" + name; none holds
// '_'.
class VexaZemDataTableNameList {
public:
    static const std::array<std::string_view, 63> DataTableNames;
};

// The same names without "LevelInfoES", in ordinal order. Nothing reads it.
class VexaDataTableNameList {
public:
    static const std::array<std::string_view, 62> DataTableNames;
};

// An empty list. Nothing reads it.
class ZemDataTableNameList {
public:
    static const std::array<std::string_view, 0> DataTableNames;
};

// Every catalogued table with its row class, and their registration under the row-class names the table loader
// resolves.
namespace VexaTableCatalogue {

struct Entry {
    std::string_view Name;
    // Creates the (empty) table of the row class in the data-table component.
    DataTableExtension::DataTableCreator CreateDataTable;
};

// Every table of VexaZemDataTableNameList with its row class, in list order ("EntityInfo"'s row class belongs to
// the entity effects in framework/ui).
const std::vector<Entry>& Entries();

// Registers every entry's row class as rowClassPrefix + name + ", " + assemblyName ("VexaDemo.Vexa" and "VexaGame"
// for "VexaDemo.VexaLevelInfoEnA, VexaGame").
void RegisterDataRowTypes(const std::string& rowClassPrefix, const std::string& assemblyName);
// The same with the configuration's "CustomNameSpace", "CustomFilePrefix" and "CustomAssembly".
void RegisterDataRowTypes();

} // namespace VexaTableCatalogue
