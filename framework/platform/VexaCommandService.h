#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/runtime/Timers.h"
#include "framework/core/VexaInstance.h"
#include "framework/platform/VexaNetData.h"

#include <memory>
#include <string>
#include <vector>

// Keeps the requests of the command protocol that wait for a reply, refuses duplicates, hands new requests to
// the transport, and once per tick (1/60 s of game time) matches the reply texts that arrived to the waiting
// requests and fails those that waited longer than the web-request component's time-out.
//
// Every request that is refused or accepted is answered exactly once: CALL_SUCCESS with its ResponseData, or
// CALL_FALIED with the request itself, whose ErrorCode tells why (the server's "mError", -404 for a transport
// failure or a time-out, RefusedErrorCode for a duplicate refused while another waits under its key, and for a
// waiting request displaced by an older one added again). Main thread only.
class VexaCommandService : public VexaInstance<VexaCommandService> {
public:
    static constexpr float TickInterval = 1.0f / 60.0f;
    // ErrorCode of a refused or displaced duplicate.
    static constexpr int RefusedErrorCode = -409;
    // ErrorCode of a transport failure and of a time-out.
    static constexpr int NotReachedErrorCode = -404;
    // A request built (or last sent) this recently is refused while another waits under its key.
    static constexpr int64_t DuplicateWindowMillis = 5000;

    // Starts a repeating tick; a second call starts a second one.
    void InitData() override;

    void AddCommand(const std::shared_ptr<VexaNetData>& netData) { AddExecuteCommand(netData); }
    // Sends a request: held requests and refused duplicates are not sent; an HTTP request goes to the
    // transport, a socket request nowhere (no socket transport is installed).
    void AddExecuteCommand(const std::shared_ptr<VexaNetData>& netData);
    // Queues a reply text for the next tick; an empty text is ignored. Called by the transport.
    void AddExecuteCommand(const std::string& data);

    // Registers the request under its key; false when it is refused as a duplicate (the refused request has been
    // answered with CALL_FALIED then, unless it is the very request that waits).
    bool CheckCommand(const std::shared_ptr<VexaNetData>& request);
    // The request's command, and "_" and its index unless the index is 0 or the command is "time".
    std::string GetKey(const VexaNetData& request) const;
    void RemoveCommand(const VexaNetData& request);

    // The tick: handles the queued replies in arrival order, then the time-out sweep.
    void ExecuteCommand();
    // Fails the first waiting request that is older than the time-out; at most one per call.
    void CommandCheckAll();

    // The waiting request a reply text is for, with its ErrorCode set from the reply and, on success, its
    // reply data handed to the delegate; null when the text is malformed or matches no waiting request.
    std::shared_ptr<VexaNetData> GetNetDateFromList(const std::string& text);
    // True when the text parses and its "responseMsg" is an array.
    bool CheckIsArray(const std::string& text) const;
    // Array replies are not supported: always empty.
    std::vector<std::shared_ptr<VexaNetData>> GetNetDateArrayFromList(const std::string& text) const;

    // Reply texts that arrived since the last tick.
    std::vector<std::string> mCommands;
    // Waiting requests by key, in the order they were accepted.
    engine::OrderedMap<std::string, std::shared_ptr<VexaNetData>> mCommandList;
    // Scratch list of the time-out sweep.
    std::vector<std::shared_ptr<VexaNetData>> mRemoveList;

private:
    friend class VexaInstance<VexaCommandService>;
    VexaCommandService() = default;

    // The waiting request a reply of this command and index is for.
    std::shared_ptr<VexaNetData> FindWaiting(const std::string& command, const std::string& timestamp) const;
    void Fail(const std::shared_ptr<VexaNetData>& request, bool informDelegate);
    static void Answer(const std::shared_ptr<VexaNetData>& request, CallBackStatus status, std::any data);
    int64_t TimeoutMillis() const;

    std::vector<engine::TimerId> m_Timers;
    // Refused and displaced requests, answered with CALL_FALIED in the next tick rather than inside the call
    // that refused them, so that a caller retrying from its callback cannot recurse.
    std::vector<std::shared_ptr<VexaNetData>> m_Refused;
};
