#pragma once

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

private:
    friend class VexaInstance<SignManager>;
    SignManager() = default;
};
