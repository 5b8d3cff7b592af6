#pragma once

#include "engine/native/NativeMessages.h"
#include "framework/core/DataTableExtension.h"
#include "framework/platform/VexaAnalyticsService.h"
#include "framework/platform/VexaGameProvider.h"
#include "tests/framework/ui/FormTestSupport.h"

// What a test that started the game leaves behind: row classes, analytics, the game's answers, native messages and
// the UI setup.
inline void ResetStartedGame() {
    DataTableExtension::DataRowClassPrefixName.clear();
    DataTableExtension::ClearDataRowTypes();
    VexaAnalyticsService::SetAnalytics(nullptr);
    VexaGameProvider::Reset();
    engine::native::NativeMessages::Reset();
    TearDownGameUI();
}
