/*
 * Keeps one saved counter that decides whether a rating request is due: the check compares it with
 * the player's progress, and the two mark methods move it forward and save it.
 */
#include "game/home/RatingManager.h"

#include "game/state/RemoteConfigManager.h"
#include "game/state/SaveManager.h"

#include <algorithm>

RatingManager::RatingData& RatingManager::_RatingData() {
    return m_Record.Get([] { return RatingData(); });
}

bool RatingManager::CheckCanShowRatingPopup() {
    const auto& config = RemoteConfigManager::Instance()->GetRatingConfig();
    if (!config)
        return false;
    const int completed = SaveManager::Instance()->Level() - 1;
    switch (_RatingData().ForcePopupTime) {
    case 0:
        return completed >= config->firstPopupLevel;
    case 1:
        // With a first level of 10 and an interval of 20, the second request is due from 30
        // completed levels on.
        return completed >= config->firstPopupLevel + config->secondPopupInterval;
    default:
        return false;
    }
}

void RatingManager::MarkPopupShown() {
    auto& data = _RatingData();
    // The cap keeps the counter at 2, the final state, however often this is called.
    data.ForcePopupTime = std::min(data.ForcePopupTime + 1, 2);
    SaveRatingData();
}

void RatingManager::MarkDontShowAgain() {
    _RatingData().ForcePopupTime = 2;
    SaveRatingData();
}

void RatingManager::SaveRatingData() {
    m_Record.Save(true);
}
