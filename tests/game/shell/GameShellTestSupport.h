#pragma once

#include "engine/native/NativeMessages.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "framework/core/DataTableExtension.h"
#include "framework/platform/VexaAnalyticsService.h"
#include "framework/platform/VexaGameProvider.h"
#include "tests/framework/ui/FormTestSupport.h"

#include <gtest/gtest.h>

#include <array>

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

// A player's click on the middle of the button, through the scene's event system.
inline void ClickOn(const engine::Ref<engine::Button>& button) {
    ASSERT_TRUE(button);
    engine::Canvas::ForceUpdateCanvases();
    std::array<engine::Vector3, 4> corners;
    button->transform().As<engine::RectTransform>()->GetWorldCorners(corners);
    ASSERT_TRUE(engine::EventSystem::current());
    engine::EventSystem::current()->Click({(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
}
