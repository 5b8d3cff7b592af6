#pragma once

#include "engine/scene/Math.h"
#include "framework/core/VexaInstance.h"

// The daily sign-in gift: takes its unlock level from the remote configuration.
class SignManager : public VexaInstance<SignManager> {
public:
    // Runs at every remote-configuration apply; counts the runs until the records it takes exist.
    void UpdateConfig() { ++InitCount; }

    int InitCount = 0;
    // World position of the top bar's gold icon, where the sign-in screen's coins land; set when the top bar opens.
    engine::Vector3 EndPos;

private:
    friend class VexaInstance<SignManager>;
    SignManager() = default;
};
