#pragma once

#include "engine/scene/Math.h"
#include "framework/core/VexaInstance.h"

// The daily sign-in gift: takes its unlock level from the remote configuration.
class SignManager : public VexaInstance<SignManager> {
public:
    // Runs at every remote-configuration apply; counts the runs until the records it takes exist.
    void UpdateConfig() { ++InitCount; }

    // The daily sign-in is off (-1) until its records exist; then nothing can be signed for today.
    bool CheckTodayCanSign() const { return false; }

    int InitCount = 0;
    int UnlockLevel = -1;
    // World position of the top bar's gold icon, where the sign-in screen's coins land; set when the top bar opens.
    engine::Vector3 EndPos;

private:
    friend class VexaInstance<SignManager>;
    SignManager() = default;
};
