#pragma once

#include "engine/appfw/FrameworkComponent.h"

#include <string>

// The platform component: the only route to the native SDK. This is the part of it that the framework core
// calls; the game's platform component implements it.
class PlatformComponentBase : public engine::appfw::FrameworkComponent {
public:
    // Whether the native side runs in debug mode; asked from the native side once and kept.
    virtual bool IsDebug() = 0;
    // The device's unique identifier as the native side reports it.
    virtual std::string UniqueIdentifier() = 0;
    // Sends an error to the native crash reporter.
    virtual void RecordCustomException(const std::string& name, const std::string& reason,
                                       const std::string& stackTraceString) = 0;
};
