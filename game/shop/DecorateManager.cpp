/*
 * Stores the chosen background id and turns it into a picture, with the background table as the
 * authority on which ids exist. SetCurBackground checks the id, saves it and, on request, reports
 * it; SetSpriteOfBackground later reads the saved id back and loads the matching asset. The two
 * share nothing but that saved id, so the image has to be set again after a change.
 */
#include "game/shop/DecorateManager.h"

#include "engine/appfw/DataTableComponent.h"
#include "framework/core/Constant.h"
#include "framework/core/VexaDebug.h"
#include "framework/core/VexaGameEntryBase.h"
#include "framework/core/VexaNotification.h"
#include "framework/platform/VexaAnalyticsService.h"
#include "framework/ui/UIUtils.h"
#include "game/state/SaveManager.h"
#include "game/state/ShopItemType.h"
#include "game/tables/VexaGameTables.h"

#include <memory>
#include <string>

namespace {

std::shared_ptr<engine::appfw::DataTable<VexaBackgroundInfo>> BackgroundTable() {
    const auto& tables = VexaGameEntryBase::DataTable();
    return tables ? tables->GetDataTable<VexaBackgroundInfo>() : nullptr;
}

} // namespace

void DecorateManager::SetCurBackground(int backgroundId, bool updateBg) {
    const auto table = BackgroundTable();
    // A missing table counts as 0 rows, so every id is refused, 0 included. With 5 rows, ids 0 to
    // 4 pass, which relies on the row ids running from 0 without gaps.
    const int count = table ? table->Count() : 0;
    if (backgroundId < 0 || backgroundId >= count) {
        VexaDebug::Error("DecorateManager: background " + std::to_string(backgroundId) + " is refused: there are " +
                         std::to_string(count) + " backgrounds");
        return;
    }
    // The granting caller may have stored the id already; the setter then keeps it and it is still reported.
    SaveManager::Instance()->SetCurBackground(backgroundId);
    if (!updateBg)
        return;
    constexpr int item = static_cast<int>(ShopItemType::Background);
    auto& analytics = *VexaAnalyticsService::Instance();
    // The two calls take the item type in different places: second for a use, first for a get.
    analytics.TrackItemUse(backgroundId, item);
    analytics.TrackItemGet(item, backgroundId, ActivityName::level_reward, -1);
    VexaNotification::Push(this, Constant::Notification::EventId_Setting,
                           std::string(Constant::Notification::RefreshBackground), {});
}

void DecorateManager::SetSpriteOfBackground(const engine::Ref<engine::Image>& bg, bool setBlur) {
    const auto table = BackgroundTable();
    const auto row = table ? table->GetDataRow(SaveManager::Instance()->CurBackground()) : nullptr;
    // The saved id is looked up afresh, since it may have been stored without passing the range
    // check above.
    if (!row) {
        VexaDebug::Error("DecorateManager: background " + std::to_string(SaveManager::Instance()->CurBackground()) +
                         " has no row; the picture stays");
        return;
    }
    const std::string folder = setBlur ? "Background/BlurSprites/" : "Background/Sprites/";
    UIUtils::ReplaceUIImage(bg, folder + row->AssetName(), false);
}
