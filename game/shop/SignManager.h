#pragma once

#include "framework/core/VexaInstance.h"

// The daily sign-in gift: takes its unlock level from the remote configuration.
class SignManager : public VexaInstance<SignManager> {
public:
    // Runs at every remote-configuration apply; counts the runs until the records it takes exist.
    void UpdateConfig() { ++InitCount; }

    int InitCount = 0;

private:
    friend class VexaInstance<SignManager>;
    SignManager() = default;
};
