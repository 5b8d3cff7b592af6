#pragma once

#include "framework/core/VexaInstance.h"
#include "framework/platform/CallBackStatus.h"

#include <functional>
#include <string>
#include <vector>

// Settles whether the internet can be reached by loading public pages in turn through the command service:
// up to three tries per address, true at the first page that loads, false when every try failed. One check at
// a time, answering its caller once unless it is stopped. Each run ends by resetting the address index, the try
// count and the running flag. Main thread only.
class VexaCheckVexaNetService : public VexaInstance<VexaCheckVexaNetService> {
public:
    static constexpr const char* CommandName = "CheckConnectService";
    static constexpr int TriesPerUrl = 3;

    // Fills CheckUrls with the two public pages.
    void InitData() override;

    // Starts a check from the current address; ignored (the callback is not kept) while one runs. A stopped run
    // whose probe is still out is dropped: its answer drives nothing.
    void StartDoCheckNet(std::function<void(bool reachable)> callBack);
    // Forgets the caller and clears the running flag and the try count; the address index stays where it was.
    // A probe already sent still runs its course, retries and the switch to the next address included, and the
    // run's end resets the address index, but its answer reaches no callback.
    void StopCheckNet();

    // The probe addresses, in the order they are tried.
    std::vector<std::string> CheckUrls;
    int mUrlIndex = 0;
    // Tries made on the current address.
    int mCheckCount = 0;
    bool mDoChecking = false;
    std::function<void(bool reachable)> mCallBack;

private:
    friend class VexaInstance<VexaCheckVexaNetService>;
    VexaCheckVexaNetService() = default;

    void DoAddCommand();
    void OnProbeAnswer(int check, CallBackStatus status);
    void Finish(bool reachable);

    // Numbers the checks, so that a probe's answer is taken only by the check that sent it.
    int m_Check = 0;
};
