#pragma once

#include "engine/appfw/AtomicFile.h"
#include "engine/appfw/DataTableComponent.h"
#include "engine/appfw/LocalizationComponent.h"
#include "framework/core/VexaAssetUtility.h"
#include "framework/core/VexaGameEntryBase.h"
#include "framework/ui/VexaUIFormInfo.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

// The shipped form table with extraRows after its rows, and the loading of the current language's default dictionary
// (its texts arrive within a few frames).
inline void LoadShippedFormsAndDictionary(const std::string& extraRows) {
    VexaGameEntryBase::Localization()->ReadData(VexaAssetUtility::GetDictionaryAsset("Default", VexaLoadType::Json));
    std::string rows;
    EXPECT_TRUE(engine::appfw::ReadWholeFile(
        std::filesystem::path(VEXA_SOURCE_DIR) / "content/VexaResources/DataTables/Txt/UIFormInfo.txt", rows));
    rows += extraRows;
    EXPECT_TRUE(VexaGameEntryBase::DataTable()->CreateDataTable<VexaUIFormInfo>()->ParseData(std::string_view(rows)));
}
