#pragma once

#include "engine/json/JsonRecord.h"
#include "framework/core/VexaInstance.h"
#include "game/state/FeatureRecord.h"

// When the game asks for a store rating: once after the remote first level, and once more some levels later unless
// the first request was answered with four or five stars.
//
// The first request stays due from the first level on, not at that level only, so that a request another popup
// took the place of comes at the next opening. Every change of the record is flushed to storage at once.
class RatingManager : public VexaInstance<RatingManager> {
public:
    static constexpr const char* SaveKey = "RatingConfigKey";

    struct RatingData {
        // 0: never shown; 1: shown once and not answered with four or five stars; 2: no further requests.
        int ForcePopupTime = 0;

        VEXA_JSON_RECORD(RatingData, VEXA_FIELD(ForcePopupTime))
    };

    // The record, read on first use.
    RatingData& _RatingData();

    // With L the level just completed (the player's level - 1): the first request once L reaches firstPopupLevel,
    // the second once L reaches firstPopupLevel + secondPopupInterval. False without the remote record.
    bool CheckCanShowRatingPopup();
    void MarkPopupShown();
    void MarkDontShowAgain();
    void SaveRatingData();

private:
    friend class VexaInstance<RatingManager>;
    RatingManager() = default;

    FeatureRecord<RatingData> m_Record{SaveKey};
};
