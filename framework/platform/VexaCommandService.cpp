/*
 * Takes each request from acceptance to its answer. AddExecuteCommand registers it under a key
 * through CheckCommand and passes it to the HTTP service or the socket delegate; reply texts come
 * back through the string overload and wait in mCommands. The tick started by InitData answers
 * refusals first, then replies, then looks for a time-out. A matched or expired request leaves
 * mCommandList before its callback runs.
 */
#include "framework/platform/VexaCommandService.h"

#include "engine/appfw/WebRequestComponent.h"
#include "engine/json/Json.h"
#include "framework/core/VexaDebug.h"
#include "framework/core/VexaGameEntryBase.h"
#include "framework/core/VexaTimeUtils.h"
#include "framework/platform/VexaCommandDelegate.h"
#include "framework/platform/VexaNetKey.h"
#include "framework/platform/VexaNetService.h"
#include "framework/platform/VexaSocketInterface.h"

#include <exception>
#include <limits>
#include <utility>

namespace {

using engine::json::Json;

// A timestamp sent as the number 15 and one sent as "15" give the same text, so both find the same
// key. Any other type gives an empty text, and the lookup then uses the bare command.
std::string TimestampText(const Json& message) {
    const auto it = message.find(VexaConstant::NetKey::TimeName);
    if (it == message.end())
        return {};
    if (it->is_string())
        return it->get<std::string>();
    if (it->is_number_integer())
        return engine::json::Dump(*it);
    return {};
}

// "mError" of a reply's data: 0 when absent; false when it is not a number within int's range.
bool ReadError(const Json& data, int& error) {
    error = 0;
    const auto it = data.find(VexaConstant::NetKey::Error);
    // A null "mError" counts as absent, so such a reply is a success.
    if (it == data.end() || it->is_null())
        return true;
    const auto number = engine::json::IntInRange(*it, true);
    if (!number)
        return false;
    error = *number;
    return true;
}

// Logs a std::exception instead of letting it leave the tick. ExecuteCommand has already moved the
// queued replies into a local list, so an exception passing through would lose the ones not yet
// handled.
template <class Call> void Guarded(const std::string& what, const std::string& command, Call&& call) {
    try {
        call();
    } catch (const std::exception& error) {
        VexaDebug::Error("VexaCommandService: " + what + " of '" + command + "' failed: " + error.what());
    }
}

} // namespace

void VexaCommandService::InitData() {
    VexaInstance::InitData();
    std::weak_ptr<VexaCommandService> self = m_instance;
    // The timer's callback holds the service weakly, so a tick after its release does nothing.
    m_Timers.push_back(engine::Timers::AddRepeating(
        TickInterval,
        [self] {
            if (const auto service = self.lock())
                service->ExecuteCommand();
        },
        false, self));
}

void VexaCommandService::AddExecuteCommand(const std::shared_ptr<VexaNetData>& netData) {
    if (!netData || netData->Queue())
        return;
    // Registration comes before sending, so that the request can already be found when its reply
    // arrives.
    if (!CheckCommand(netData))
        return;
    // The request is already registered at this point: one that stops here stays in mCommandList,
    // where the time-out sweep takes it unless its status is RS_NONE.
    if (netData->RequestStatus() != ERequestStatus::RS_MYDATA)
        return;
    switch (netData->RequestConnectType()) {
    case ERequestConnectType::RCT_Http:
        VexaNetService::Instance()->HttpUrl(netData);
        break;
    case ERequestConnectType::RCT_WSocket:
        if (VexaSocketInterface::Delegate)
            VexaSocketInterface::Delegate->SendMsg(netData);
        break;
    default:
        break;
    }
}

void VexaCommandService::AddExecuteCommand(const std::string& data) {
    if (!data.empty())
        mCommands.push_back(data);
}

bool VexaCommandService::CheckCommand(const std::shared_ptr<VexaNetData>& request) {
    // Socket requests are not entered in mCommandList, so neither the duplicate rule nor the
    // time-out applies to them.
    if (request->RequestConnectType() == ERequestConnectType::RCT_WSocket)
        return true;
    const std::string key = GetKey(*request);
    if (const auto* found = mCommandList.Find(key)) {
        // A copy of the pointer is needed because removing the key below destroys the entry that
        // found points to.
        const std::shared_ptr<VexaNetData> waiting = *found;
        // The age is that of the incoming request, not of the waiting one: 5000 ms still counts as
        // recent, 5001 ms does not.
        const bool recent = VexaTimeUtils::CurrentTimeMillis() - request->Time() <= DuplicateWindowMillis;
        if (waiting == request) {
            // Sent again: it still waits, and is sent once more only when its last send is long past.
            return !recent;
        }
        if (recent) {
            // The refused request's non-asynchronous setting is carried over to the one that goes
            // on waiting.
            if (!request->Asyn() && waiting->Asyn())
                waiting->SetAsyn(false);
            VexaDebug::LogWarning0("VexaCommandService: '" + key + "' is refused while another one waits");
            request->SetErrorCode(RefusedErrorCode);
            m_Refused.push_back(request);
            return false;
        }
        // An old request takes the place of the waiting one, which is answered as refused.
        mCommandList.Remove(key);
        waiting->SetErrorCode(RefusedErrorCode);
        m_Refused.push_back(waiting);
    }
    mCommandList.Set(key, request);
    return true;
}

std::string VexaCommandService::GetKey(const VexaNetData& request) const {
    // FindWaiting builds the same "command_index" form from a reply, so the two must change
    // together.
    if (request.Index() == 0 || request.Command() == VexaConstant::NetKey::Time)
        return request.Command();
    return request.Command() + "_" + std::to_string(request.Index());
}

void VexaCommandService::RemoveCommand(const VexaNetData& request) {
    const std::string key = GetKey(request);
    // The identity test matters after a displacement: the key then belongs to the newer entry,
    // which must not be removed on behalf of the old one.
    if (const auto* found = mCommandList.Find(key); found && found->get() == &request)
        mCommandList.Remove(key);
}

void VexaCommandService::ExecuteCommand() {
    // Callbacks may add requests and replies; what they add is handled in the next tick.
    const auto refused = std::exchange(m_Refused, {});
    for (const auto& request : refused)
        Answer(request, CallBackStatus::CALL_FALIED, request);

    const auto replies = std::exchange(mCommands, {});
    for (const auto& text : replies) {
        if (text.empty())
            continue;
        // A null result leaves the request, if there is one, in mCommandList, so it can still be
        // answered by a later reply or by the time-out.
        const auto request = GetNetDateFromList(text);
        if (!request)
            continue;
        // Removing the request before answering lets its callback send the same command again
        // without being refused as a duplicate.
        RemoveCommand(*request);
        if (request->ErrorCode() != 0) {
            Fail(request, true);
        } else if (request->RequestConnectType() == ERequestConnectType::RCT_WSocket) {
            Answer(request, CallBackStatus::CALL_SUCCESS, request);
        } else {
            Answer(request, CallBackStatus::CALL_SUCCESS, request->ResponseData());
        }
    }
    // The sweep comes last, so a reply already queued in this tick wins over a time-out that falls
    // due at the same moment.
    CommandCheckAll();
}

void VexaCommandService::CommandCheckAll() {
    mRemoveList.clear();
    const int64_t now = VexaTimeUtils::CurrentTimeMillis();
    const int64_t timeout = TimeoutMillis();
    for (const auto& [key, request] : mCommandList) {
        if (request->RequestStatus() == ERequestStatus::RS_NONE)
            continue;
        // The limit itself still waits: with a 30000 ms time-out, an age of 30000 passes and 30001
        // fails.
        if (now - request->Time() > timeout) {
            // Expired requests are only collected here, because removing them and running their
            // callbacks changes mCommandList while it is being iterated.
            mRemoveList.push_back(request);
            break;
        }
    }
    const auto expired = std::exchange(mRemoveList, {});
    for (const auto& request : expired) {
        request->SetErrorCode(NotReachedErrorCode);
        RemoveCommand(*request);
        Fail(request, true);
    }
}

std::shared_ptr<VexaNetData> VexaCommandService::GetNetDateFromList(const std::string& text) {
    const auto json = engine::json::TryParse(text);
    const Json* message = nullptr;
    if (json && json->is_object()) {
        // message points into json, so json has to stay alive for the rest of the method.
        if (const auto it = json->find(VexaConstant::NetKey::ResponseMsg); it != json->end() && it->is_object())
            message = &*it;
    }
    if (!message) {
        VexaDebug::Error("VexaCommandService: a reply without a \"responseMsg\" object is dropped");
        return nullptr;
    }
    const auto command = message->find(VexaConstant::NetKey::ActionName);
    if (command == message->end() || !command->is_string() || command->get<std::string>().empty())
        return nullptr;
    const auto data = message->find(VexaConstant::NetKey::VexaNetData);
    if (data == message->end() || !data->is_object()) {
        VexaDebug::Error("VexaCommandService: a reply without an \"mData\" object is dropped");
        return nullptr;
    }
    const auto request = FindWaiting(command->get<std::string>(), TimestampText(*message));
    if (!request)
        return nullptr;
    int error = 0;
    // The error code is written only after "mError" has been read, so a dropped reply leaves the
    // waiting request unchanged.
    if (!ReadError(*data, error)) {
        VexaDebug::Error("VexaCommandService: a reply whose \"mError\" is not a number within int's range is dropped");
        return nullptr;
    }
    request->SetErrorCode(error);
    if (error == 0) {
        const auto& handler = VexaCommandDelegate::Delegate;
        // Without a delegate the request still counts as answered successfully, but its
        // ResponseData is not filled from this reply.
        if (!handler) {
            VexaDebug::Log("VexaCommandDelegate.Delegate is null");
            return request;
        }
        try {
            // The delegate receives the whole "mData" object written back to text, not the parsed
            // value.
            handler->ExecuteCommand(request, engine::json::Dump(*data));
        } catch (const std::exception& failure) {
            // Unreadable data: the reply is dropped, so the request fails by the time-out.
            VexaDebug::Error("VexaCommandService: the reply to '" + request->Command() +
                             "' cannot be read and is dropped: " + failure.what());
            return nullptr;
        }
    }
    return request;
}

bool VexaCommandService::CheckIsArray(const std::string& text) const {
    const auto json = engine::json::TryParse(text);
    if (!json || !json->is_object())
        return false;
    const auto message = json->find(VexaConstant::NetKey::ResponseMsg);
    return message != json->end() && message->is_array();
}

std::vector<std::shared_ptr<VexaNetData>> VexaCommandService::GetNetDateArrayFromList(const std::string& text) const {
    (void)text;
    return {};
}

std::shared_ptr<VexaNetData> VexaCommandService::FindWaiting(const std::string& command,
                                                             const std::string& timestamp) const {
    if (const auto* found = mCommandList.Find(timestamp.empty() ? command : command + "_" + timestamp))
        return *found;
    // A request waiting under its bare command ("time", index 0) takes the reply that carries its index.
    if (const auto* bare = mCommandList.Find(command)) {
        const auto& request = *bare;
        // A "time" request with index 7 waits under "time". A reply stamped "7" misses "time_7"
        // above and is matched here by its index, while one stamped "8" finds nothing.
        if (GetKey(*request) == command && std::to_string(request->Index()) == timestamp)
            return request;
    }
    return nullptr;
}

// The request's own callback runs before the delegate hears of the failure. Refused duplicates are
// answered through Answer directly, so ErrorCommand is not called for them.
void VexaCommandService::Fail(const std::shared_ptr<VexaNetData>& request, bool informDelegate) {
    Answer(request, CallBackStatus::CALL_FALIED, request);
    if (informDelegate && VexaCommandDelegate::Delegate) {
        // The copy keeps the delegate alive during the call even if ErrorCommand replaces the
        // installed one.
        const auto handler = VexaCommandDelegate::Delegate;
        Guarded("ErrorCommand", request->Command(), [&] { handler->ErrorCommand(request); });
    }
}

void VexaCommandService::Answer(const std::shared_ptr<VexaNetData>& request, CallBackStatus status, std::any data) {
    // The callback is copied, so it stays valid if the request's own is changed while it runs; an
    // empty one is skipped.
    const auto callBack = request->CallBackFc();
    if (callBack)
        Guarded("the callback", request->Command(), [&] { callBack(status, std::move(data)); });
}

int64_t VexaCommandService::TimeoutMillis() const {
    const auto& webRequest = VexaGameEntryBase::WebRequest();
    const float seconds = webRequest && webRequest->Timeout() > 0.0f
                              ? webRequest->Timeout()
                              : engine::appfw::WebRequestComponent::DefaultTimeout;
    // The time-out may come from configuration: an infinite or huge one waits for ever rather than overflowing.
    const double millis = static_cast<double>(seconds) * 1000.0;
    // 0x1p63 is the first double past int64_t's range, where the cast would be undefined. At the
    // maximum returned here, the sweep's "greater than" test can never be true; an ordinary 2.5
    // seconds becomes 2500.
    if (!(millis < 0x1p63))
        return std::numeric_limits<int64_t>::max();
    return static_cast<int64_t>(millis);
}
