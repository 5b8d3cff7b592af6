#pragma once

#include <memory>

class VexaNetData;

// The hook for a socket transport of the command protocol: whoever supplies one installs it in Delegate, and the
// command service hands it every request meant for the socket. Nothing installs one in this game; this class
// sends nothing.
class VexaSocketInterface {
public:
    virtual ~VexaSocketInterface() = default;
    virtual void SendMsg(const std::shared_ptr<VexaNetData>& netData) { (void)netData; }

    inline static std::shared_ptr<VexaSocketInterface> Delegate;
};
