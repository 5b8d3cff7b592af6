/*
 * Sends command requests through the web-request component and turns its success and failure
 * events into reply texts for the command service. Each request carries a small JSON text as user
 * data, which comes back with the event and tells which command was answered. Two maps keyed by
 * serial id, one for commands and one for custom requests, decide whether an event belongs here,
 * and an entry is removed by its first answer. The event subscription has to exist before a
 * tracked request is sent, so both tracked send paths call Subscribe first.
 */
#include "framework/platform/VexaNetService.h"

#include "engine/appfw/WebRequestComponent.h"
#include "engine/json/Json.h"
#include "framework/core/VexaConfigComponent.h"
#include "framework/core/VexaDebug.h"
#include "framework/core/VexaGameEntryBase.h"
#include "framework/core/VexaStringUtils.h"
#include "framework/platform/VexaCommandService.h"
#include "framework/platform/VexaNetKey.h"

#include <exception>
#include <vector>

namespace {

using engine::appfw::WebRequestFailureEventArgs;
using engine::appfw::WebRequestSuccessEventArgs;
using engine::json::Json;

constexpr const char* kThirdPartyUrl = "ThirdPartyUrl";
constexpr const char* kHidden = "***";

// Quotes and escapes the text, so a command name with a quote or backslash cannot break the
// hand-built JSON below.
std::string JsonText(const std::string& text) {
    return engine::json::Dump(Json(text));
}

// {"mCommand":"…","mTimestamp":"…","lib-encoding":"libTevoroZip", "ThirdPartyUrl":"True"}: the component sends
// the "lib-encoding" value as a header, and the answer's handler reads the rest.
std::string UserDataText(const VexaNetData& netData) {
    using Key = VexaConstant::NetKey;
    // The "mTimestamp" value is the request's Index written as a string: index 7 gives "7". All
    // values are strings, the flag included, because ReadOrigin accepts nothing else.
    return "{" + JsonText(Key::ActionName) + ":" + JsonText(netData.Command()) + "," + JsonText(Key::TimeName) + ":" +
           JsonText(std::to_string(netData.Index())) + "," + JsonText(Key::AcceptEncoding) + ":" +
           JsonText(VexaNetService::LibEncoding) + ", " + JsonText(kThirdPartyUrl) + ":" +
           JsonText(netData.ThirdPartyUrl() ? "True" : "False") + "}";
}

// The reply text the command service reads: {"responseMsg":{"mCommand":…,"mTimestamp":…,"mData":<data>} }.
std::string ReplyText(const std::string& command, const std::string& timestamp, const std::string& data) {
    using Key = VexaConstant::NetKey;
    // The data is pasted in without quoting, so the caller must pass finished JSON such as
    // {"mError":1}. Command and timestamp are quoted here.
    return "{" + JsonText(Key::ResponseMsg) + ":{" + JsonText(Key::ActionName) + ":" + JsonText(command) + "," +
           JsonText(Key::TimeName) + ":" + JsonText(timestamp) + "," + JsonText(Key::VexaNetData) + ":" + data + " } }";
}

// Gives a transport failure the shape of a normal reply, with an error code as its data, so the
// command service gets failures the same way as answers.
std::string NotReachedReply(const std::string& command, const std::string& timestamp) {
    return ReplyText(command, timestamp,
                     "{" + JsonText(VexaConstant::NetKey::Error) + ":" +
                         std::to_string(VexaCommandService::NotReachedErrorCode) + "}");
}

struct RequestOrigin {
    std::string Command;
    std::string Timestamp;
    bool ThirdPartyUrl = false;
};

// What UserDataText wrote, read back; false when the user data is not ours.
bool ReadOrigin(const std::any& userData, RequestOrigin& origin) {
    // The pointer form of any_cast yields null instead of throwing when the user data is empty or
    // holds another type. The match is exact: a std::any holding a const char* is not accepted.
    const auto* text = std::any_cast<std::string>(&userData);
    if (!text)
        return false;
    const auto json = engine::json::TryParse(*text);
    if (!json || !json->is_object())
        return false;
    // A missing key or a value that is not a string reads as an empty text, so a partly filled
    // object still counts as read.
    const auto textOf = [&](const char* key) {
        const auto it = json->find(key);
        return it != json->end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    origin.Command = textOf(VexaConstant::NetKey::ActionName);
    origin.Timestamp = textOf(VexaConstant::NetKey::TimeName);
    origin.ThirdPartyUrl = textOf(kThirdPartyUrl) == "True";
    return true;
}

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    // An empty search text matches at every position, so the loop below would never end.
    if (from.empty())
        return text;
    // The search goes on behind the inserted text, so a replacement that contains the searched
    // text is not replaced again.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// The device id does not belong in a log: the text with it, raw or JSON-escaped, replaced.
std::string HideDeviceId(const std::string& text) {
    const auto& config = VexaGameEntryBase::VexaConfig();
    const std::string deviceId = config ? config->DeviceUniqueIdentifier() : std::string();
    if (deviceId.empty())
        return text;
    // Dump adds a quote at each end, and these are cut off because the id may stand in the middle
    // of a longer string. The escaped form is replaced first, since it can contain the raw one:
    // for an id ending in a backslash, replacing the raw form first would leave the second
    // backslash behind.
    std::string escaped = JsonText(deviceId);
    escaped = escaped.substr(1, escaped.size() - 2);
    return ReplaceAll(ReplaceAll(text, escaped, kHidden), deviceId, kHidden);
}

bool IsShowNetLog() {
    const auto& config = VexaGameEntryBase::VexaConfig();
    return config && config->IsShowNetLog();
}

// The arguments of a web-request event that answers one of the service's own pending requests, which is then
// forgotten. Null for any other event; an answer to a custom request is handed to that request instead.
template <class Args>
Args* OwnAnswer(engine::appfw::GameEventArgs& e,
                std::unordered_map<int, std::shared_ptr<VexaCustomWebRequest>>& customRequests,
                std::unordered_map<int, bool>& pendingRequests, void (VexaCustomWebRequest::*answer)(const Args&)) {
    auto* args = dynamic_cast<Args*>(&e);
    if (!args)
        return nullptr;
    const int serialId = args->SerialId();
    if (const auto custom = customRequests.find(serialId); custom != customRequests.end()) {
        // A copy of the pointer keeps the request alive after the entry is erased. Erasing before
        // the call lets the request's handler start another custom request without disturbing this
        // lookup.
        const auto request = custom->second;
        customRequests.erase(custom);
        (request.get()->*answer)(*args);
        return nullptr;
    }
    // Erase returns 0 when the id was not pending, as with the raw requests of HttpUrl(const
    // std::string&), whose ids are never recorded.
    return pendingRequests.erase(serialId) == 0 ? nullptr : args;
}

} // namespace

void VexaNetService::InitData() {
    VexaInstance::InitData();
    Subscribe();
}

bool VexaNetService::Subscribe() {
    const auto& event = VexaGameEntryBase::Event();
    if (!event)
        return false;
    // The event component is remembered weakly. Once it has been replaced, the comparison fails
    // and the handlers are added to the new one.
    if (m_SubscribedEvent.lock() == event)
        return true;
    const auto self = m_instance;
    const engine::appfw::EventHandler success =
        self ? engine::appfw::EventHandler(self, &VexaNetService::OnWebRequestSuccess)
             : engine::appfw::EventHandler(this, &VexaNetService::OnWebRequestSuccess);
    const engine::appfw::EventHandler failure =
        self ? engine::appfw::EventHandler(self, &VexaNetService::OnWebRequestFailure)
             : engine::appfw::EventHandler(this, &VexaNetService::OnWebRequestFailure);
    // Check keeps a handler that is already registered from being added twice, which would run it
    // twice for one event.
    if (!event->Check(WebRequestSuccessEventArgs::EventId, success))
        event->Subscribe(WebRequestSuccessEventArgs::EventId, success);
    if (!event->Check(WebRequestFailureEventArgs::EventId, failure))
        event->Subscribe(WebRequestFailureEventArgs::EventId, failure);
    m_SubscribedEvent = event;
    return true;
}

void VexaNetService::SetServerUrl(const std::string& url) {
    mServerUrl = url;
    VexaDebug::Log("=[" + url + "]=");
}

void VexaNetService::HttpUrl(const std::shared_ptr<VexaNetData>& netData) {
    if (!netData)
        return;
    const auto& webRequest = VexaGameEntryBase::WebRequest();
    if (!webRequest || !Subscribe()) {
        // The request stays waiting and fails by the command service's time-out.
        VexaDebug::Error("VexaNetService.HttpUrl: no web-request or event component to send '" + netData->Command() +
                         "'");
        return;
    }
    // An address set on the request wins over the default server address.
    const std::string& base = netData->UrlStr().empty() ? mServerUrl : netData->UrlStr();
    const std::string userData = UserDataText(*netData);
    int serialId = 0;
    try {
        serialId = Send(*webRequest, *netData, base, userData);
    } catch (const std::exception& error) {
        VexaDebug::Error("VexaNetService.HttpUrl: '" + netData->Command() + "' cannot be sent: " + error.what());
        // The failure reply is queued at once, so a request that could not be handed over does not
        // have to wait for the time-out. It has no serial id and is not recorded as pending.
        VexaCommandService::Instance()->AddExecuteCommand(
            NotReachedReply(netData->Command(), std::to_string(netData->Index())));
        return;
    }
    // The id is known only after the component has taken the request. OwnAnswer accepts a
    // command's event only if its id is in this map.
    mNetRequestDict[serialId] = true;
}

int VexaNetService::Send(engine::appfw::WebRequestComponent& webRequest, VexaNetData& netData, const std::string& base,
                         const std::string& userData) {
    if (!netData.ThirdPartyUrl()) {
        // Nothing is put between the parts, so the address has to bring its own trailing
        // separator: "base/" and "findMail" give "base/findMail.action".
        const std::string uri = base + netData.Command() + ".action";
        // Serialized once and kept, because Serialize also stamps the request's time; the log
        // below works from this same text.
        const std::string json = netData.Serialize();
        const std::string encoded = VexaStringUtils::CompressString(json);
        engine::appfw::WebRequestForm form;
        form.Add(VexaConstant::NetKey::RequestMsg, encoded);
        if (IsShowNetLog()) {
            const std::string shown = HideDeviceId(json);
            // The logged form is compressed again from the masked text, since logging the real
            // encoded form would still carry the device id. Without a replacement the existing
            // encoding is reused.
            const std::string shownEncoded = shown == json ? encoded : VexaStringUtils::CompressString(shown);
            engine::appfw::WebRequestForm shownForm;
            shownForm.Add(VexaConstant::NetKey::RequestMsg, shownEncoded);
            VexaDebug::Log0("Raw data = " + shown);
            VexaDebug::Log0(uri + "?" + VexaConstant::NetKey::RequestMsg + "=" + shown);
            VexaDebug::Log0("data base64 = " + std::string(VexaConstant::NetKey::RequestMsg) + "=" + shownEncoded);
            VexaDebug::Log0("postData=" + engine::appfw::WebRequestComponent::EncodeForm(shownForm));
        }
        return webRequest.AddWebRequest(uri, form, std::any(userData));
    }
    return webRequest.AddWebRequest(base, std::any(userData));
}

void VexaNetService::HttpUrl(const std::string& url) {
    const auto& webRequest = VexaGameEntryBase::WebRequest();
    if (!webRequest) {
        VexaDebug::Error("VexaNetService.HttpUrl: no web-request component to send '" + url + "'");
        return;
    }
    std::string path = url;
    std::string body;
    const auto hash = url.find('#');
    // Only a single "#" splits the text: "save#a=1" gives path "save" and body "a=1", while
    // "save#a#b" stays whole as the path. "save#" leaves an empty body and is sent as a GET.
    if (hash != std::string::npos && url.find('#', hash + 1) == std::string::npos) {
        path = url.substr(0, hash);
        body = url.substr(hash + 1);
    }
    const std::string uri = mServerUrl + path + ".action";
    VexaDebug::Log(">>>>" + body);
    if (!body.empty())
        webRequest->AddWebRequest(uri, std::vector<std::uint8_t>(body.begin(), body.end()), 1, std::any());
    else
        webRequest->AddWebRequest(uri, 1, std::any());
}

void VexaNetService::CustomRequest(const std::shared_ptr<VexaCustomWebRequest>& request) {
    if (!request)
        return;
    const auto& webRequest = VexaGameEntryBase::WebRequest();
    if (!webRequest || !Subscribe()) {
        VexaDebug::Error("VexaNetService.CustomRequest: no web-request or event component to get '" + request->URL +
                         "'");
        return;
    }
    // The map shares ownership of the request until OwnAnswer removes it with the first success or
    // failure event.
    mVexaCustomWebRequestDict[webRequest->AddWebRequest(request->URL)] = request;
}

void VexaNetService::OnWebRequestSuccess(std::any sender, engine::appfw::GameEventArgs& e) {
    (void)sender;
    auto* args = OwnAnswer(e, mVexaCustomWebRequestDict, mNetRequestDict, &VexaCustomWebRequest::Succeed);
    if (!args)
        return;
    const int serialId = args->SerialId();
    const auto& bytes = args->GetWebResponseBytes();
    // OwnAnswer has already removed the pending entry, so an empty body ends here without a reply
    // text.
    if (bytes.empty())
        return;
    RequestOrigin origin;
    if (!ReadOrigin(args->UserData(), origin)) {
        VexaDebug::Error("VexaNetService: the answer to request " + std::to_string(serialId) +
                         " carries no command; it is dropped");
        return;
    }
    std::string reply;
    if (origin.ThirdPartyUrl) {
        // The body of an outside answer is not passed on; the command gets a reply whose data is
        // an object with an empty mValue.
        reply = ReplyText(origin.Command, origin.Timestamp, "{" + JsonText("mValue") + ":\"\"}");
    } else {
        try {
            // Decoding can throw on a body that is not in the wire format. The exception is caught
            // here so it does not escape into the event dispatch.
            reply = VexaStringUtils::DecompressString(std::string(bytes.begin(), bytes.end()));
        } catch (const std::exception& error) {
            VexaDebug::Error("VexaNetService: the answer to '" + origin.Command +
                             "' cannot be decoded and is dropped: " + error.what());
            return;
        }
        if (IsShowNetLog())
            VexaDebug::Log0("responseJson：" + HideDeviceId(reply));
    }
    // A plain text search, not a parse: a reply that nowhere contains "responseMsg" is wrapped, so
    // {"mData":1} becomes {"responseMsg":{"mData":1}}. Replies built by ReplyText already contain
    // it and pass unchanged.
    if (reply.find(VexaConstant::NetKey::ResponseMsg) == std::string::npos)
        reply = "{" + JsonText(VexaConstant::NetKey::ResponseMsg) + ":" + reply + "}";
    VexaCommandService::Instance()->AddExecuteCommand(reply);
}

void VexaNetService::OnWebRequestFailure(std::any sender, engine::appfw::GameEventArgs& e) {
    (void)sender;
    auto* args = OwnAnswer(e, mVexaCustomWebRequestDict, mNetRequestDict, &VexaCustomWebRequest::Fail);
    if (!args)
        return;
    RequestOrigin origin;
    // The result is not needed: if the user data cannot be read, the origin keeps its empty texts
    // and the reply goes out with those.
    ReadOrigin(args->UserData(), origin);
    VexaDebug::LogWarning0("Request failed " + args->ErrorMessage());
    VexaCommandService::Instance()->AddExecuteCommand(NotReachedReply(origin.Command, origin.Timestamp));
}
