#pragma once

#include "framework/ui/VexaTableRow.h"

#include <string>

// The columns of the framework's form table: which asset a form id opens and how. RootName is the asset folder under
// the resource root, used only together with a module; ModuleName the module folder, empty for plain UI forms;
// AllowMultiInstance lets several instances be open or loading at once; PauseCoveredUIForm makes opening the form
// pause the forms below it in its group.
#define VEXA_UI_FORM_BASE_INFO_COLUMNS(C)                                                                              \
    C(std::string, RootName)                                                                                           \
    C(std::string, ModuleName)                                                                                         \
    C(std::string, AssetName) C(std::string, UIGroupName) C(bool, AllowMultiInstance) C(bool, PauseCoveredUIForm)
class VexaUIFormBaseInfoColumns {
    VEXA_ROW_COLUMNS(VEXA_UI_FORM_BASE_INFO_COLUMNS)
};

// A row of the framework's form table.
class VexaUIFormBaseInfo : public VexaTableRow<VexaUIFormBaseInfoColumns> {
public:
    VEXA_ROW_RECORD_WITH_ID(VexaUIFormBaseInfo, VEXA_UI_FORM_BASE_INFO_COLUMNS)
};
