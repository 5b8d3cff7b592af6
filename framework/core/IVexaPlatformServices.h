#pragma once

#include <string>

// What the core asks of the platform component: the debug switch, the device identifier, crash reports and
// the notch flag. The platform component registers itself here when it is bound
// (VexaGameEntryBase::SetPlatformServices); until then the core answers without it: not debug, an empty
// device identifier, no notch, and error logs are written but reach no crash reporter.
class IVexaPlatformServices {
public:
    virtual ~IVexaPlatformServices() = default;

    virtual bool IsDebug() = 0;
    virtual std::string UniqueIdentifier() = 0;
    virtual void RecordCustomException(const std::string& name, const std::string& reason,
                                       const std::string& stackTraceString) = 0;
    virtual bool IsIphoneX() = 0;
};
