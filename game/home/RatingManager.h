#pragma once

#include "framework/core/VexaInstance.h"

// The rating popup's record.
class RatingManager : public VexaInstance<RatingManager> {
public:
    // The rating record; read once per remote-configuration apply so that it is loaded before any screen.
    struct RatingData {
        int PopupCount = 0;
    };

    RatingData& _RatingData() {
        ++ReadCount;
        return m_RatingData;
    }

    int ReadCount = 0;

private:
    friend class VexaInstance<RatingManager>;
    RatingManager() = default;

    RatingData m_RatingData;
};
