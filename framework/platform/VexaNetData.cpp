/*
 * Builds the text of one server request. Construction takes the payload, a running index, the time
 * and the channel; Serialize later wraps the payload in a JSON envelope. Player and area are
 * shared by all requests and read only during Serialize, so a change made after construction still
 * reaches the envelope.
 */
#include "framework/platform/VexaNetData.h"

#include "engine/base/Application.h"
#include "engine/base/Culture.h"
#include "engine/base/NumberFormat.h"
#include "engine/base/ProcessState.h"
#include "engine/json/Json.h"
#include "framework/core/VexaConfigComponent.h"
#include "framework/core/VexaDebug.h"
#include "framework/core/VexaGameEntryBase.h"
#include "framework/core/VexaTimeUtils.h"
#include "framework/platform/PlatformComponentBase.h"
#include "framework/platform/VexaNetKey.h"

#include <typeinfo>

namespace {

constexpr int kFirstIndex = 1;

// The registration flag sits beside the values it protects, so a reset clears it too and the next
// RegisteredState() call registers again.
struct RunState {
    int NextIndex = kFirstIndex;
    std::string PlayerId;
    int AreaId = 0;
    bool ResetRegistered = false;
};

// Plain access without registering, used by the reset itself and by the getters.
RunState& State() {
    static RunState state;
    return state;
}

// The run's counter and settings start again when a test world resets the framework's statics.
RunState& RegisteredState() {
    RunState& state = State();
    if (!state.ResetRegistered) {
        state.ResetRegistered = true;
        engine::RegisterReset([] { State() = RunState{}; });
    }
    return state;
}

// Returns the text quoted and escaped: a"b becomes "a\"b".
std::string JsonText(const std::string& text) {
    return engine::json::Dump(engine::json::Json(text));
}

std::string ChannelOfPlatform() {
    const auto& platform = VexaGameEntryBase::Platform();
    return platform ? platform->GetChannel() : std::string();
}

// A payload that is not a record, written as JSON (asJson) or as its text form. Answers false for a type this
// does not know.
bool WriteLoose(const std::any& data, bool asJson, std::string& out) {
    using engine::json::Json;
    // The invariant culture keeps a decimal point in numbers whatever the device's language, so
    // 1.5 is not written as 1,5.
    const auto& invariant = engine::Culture::Invariant();
    if (const auto* json = std::any_cast<Json>(&data)) {
        // In text form a JSON string loses its quotes; other JSON values are dumped in both forms.
        out = !asJson && json->is_string() ? json->get<std::string>() : engine::json::Dump(*json);
    } else if (const auto* text = std::any_cast<std::string>(&data)) {
        out = asJson ? JsonText(*text) : *text;
    } else if (const auto* chars = std::any_cast<const char*>(&data)) {
        // A null pointer counts as empty text, since building a std::string from null is
        // undefined.
        const std::string value = *chars ? *chars : "";
        out = asJson ? JsonText(value) : value;
    } else if (const auto* flag = std::any_cast<bool>(&data)) {
        // The capitalised words belong to the text form only; JSON accepts just the lowercase
        // ones.
        out = asJson ? (*flag ? "true" : "false") : (*flag ? "True" : "False");
    } else if (const auto* i32 = std::any_cast<int32_t>(&data)) {
        out = engine::ToString(*i32, {}, invariant);
    } else if (const auto* i64 = std::any_cast<int64_t>(&data)) {
        out = engine::ToString(*i64, {}, invariant);
    } else if (const auto* real = std::any_cast<double>(&data)) {
        out = asJson ? engine::json::Dump(Json(*real)) : engine::ToString(*real, {}, invariant);
    } else if (const auto* single = std::any_cast<float>(&data)) {
        out = asJson ? engine::json::Dump(Json(engine::json::FloatToJsonNumber(*single)))
                     : engine::ToString(*single, {}, invariant);
    } else {
        return false;
    }
    return true;
}

} // namespace

VexaNetData::VexaNetData(std::string command, std::any data, CallBack callBackFc, bool queue, bool asyn, bool isToJson)
    : m_Command(std::move(command)), m_CallBackFc(std::move(callBackFc)), m_Queue(queue), m_Asyn(asyn),
      m_IsToJson(isToJson) {
    SetRequestData(std::move(data));
    m_Time = VexaTimeUtils::CurrentTimeMillis();
    // Takes the next number and advances the counter, so requests in a run get 1, 2, 3 and so on,
    // queue requests included.
    m_Index = RegisteredState().NextIndex++;
    m_ChannelId = ChannelOfPlatform();
}

// A stored nullptr is treated as no payload; otherwise it would count as a value that WriteLoose
// refuses. The record writer is dropped because it belonged to the previous payload, so a writer
// must be set after this call, not before.
void VexaNetData::SetRequestData(std::any value) {
    if (value.type() == typeid(std::nullptr_t))
        value.reset();
    m_RequestData = std::move(value);
    m_RecordWriter = nullptr;
}

std::string VexaNetData::PayloadText() const {
    if (!m_RequestData.has_value())
        return m_IsToJson ? "{}" : "";
    // The record's own writer goes first, since WriteLoose knows only JSON values, text, flags and
    // numbers.
    if (m_RecordWriter)
        return m_RecordWriter(m_RequestData);
    std::string text;
    if (WriteLoose(m_RequestData, m_IsToJson, text))
        return text;
    VexaDebug::Error("VexaNetData.Serialize: the payload of '" + m_Command + "' is of a type that cannot be written (" +
                     m_RequestData.type().name() + ")");
    // After logging, an unwritable payload is sent just like an absent one.
    return m_IsToJson ? "{}" : "";
}

std::string VexaNetData::Serialize() {
    if (!m_SerializedStr.empty())
        return m_SerializedStr;
    std::string result;
    // A queue request gives empty text, but its time is still renewed below.
    if (!m_Queue) {
        const std::string payload = PayloadText();
        // Third-party addresses receive the bare payload, without the envelope.
        if (m_ThirdPartyUrl) {
            result = payload;
        } else {
            // Every text goes through the JSON writer, so quotes and backslashes stay escaped; the payload is
            // JSON already and goes in as it is.
            const auto& config = VexaGameEntryBase::VexaConfig();
            const std::string deviceId = config ? config->DeviceUniqueIdentifier() : std::string();
            // The request's own id wins unless it is 0: 7 with a configured 3 gives 7, 0 with 3
            // gives 3, and without a configuration 0 remains.
            const int gameId = m_GameId != 0 ? m_GameId : (config ? config->GameId : 0);
            const auto key = [](const char* name) { return JsonText(name) + ":"; };
            result.reserve(payload.size() + 256);
            result += "{";
            result += key(RukNetKey::Command) + JsonText(m_Command) + ",";
            // This field carries the request's index as quoted text, not the clock time in m_Time;
            // the first request of a run sends "1".
            result += key(RukNetKey::Timestamp) + JsonText(std::to_string(m_Index)) + ",";
            result += key(RukNetKey::ChannelId) + JsonText(m_ChannelId) + ",";
            result += key(RukNetKey::Data) + payload + ",";
            result += key(RukNetKey::DeviceId) + JsonText(deviceId) + ",";
            result += key(RukNetKey::PlayerId) + JsonText(PlayerId()) + ",";
            result += key(RukNetKey::AreaId) + JsonText(std::to_string(AreaId())) + ",";
            result += key(RukNetKey::Version) + JsonText(engine::Application::Version()) + ",";
            result += key(RukNetKey::GameId) + std::to_string(gameId);
            result += "}";
        }
    }
    // Replaces the time taken at construction, so m_Time then tells when the text was built.
    m_Time = VexaTimeUtils::CurrentTimeMillis();
    return result;
}

const std::string& VexaNetData::PlayerId() {
    return State().PlayerId;
}

void VexaNetData::SetPlayerId(std::string value) {
    // Registers before writing, so a value set before the first request is also cleared by a
    // reset.
    RegisteredState().PlayerId = std::move(value);
}

int VexaNetData::AreaId() {
    return State().AreaId;
}

void VexaNetData::SetAreaId(int value) {
    RegisteredState().AreaId = value;
}
