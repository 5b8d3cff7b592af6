#pragma once

#include "engine/json/JsonRecord.h"
#include "engine/json/JsonSerializer.h"
#include "framework/core/VexaClassFactory.h"
#include "framework/core/VexaModelBase.h"
#include "framework/platform/CallBackStatus.h"

#include <any>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

enum class ERequestStatus : int {
    RS_NONE = 0,
    RS_MYDATA = 1,
    RS_URL = 2,
    RS_END = 3,
};

enum class ERequestConnectType : int {
    RCT_NONE = 0,
    RCT_Http = 1,
    RCT_SocketIO = 2,
    RCT_WSocket = 3,
};

// One request of the HTTP command protocol: a command name, one payload and the callback that gets the outcome.
// Held by std::shared_ptr: the command service keeps it while it waits, and a failure hands it to the callback.
//
// The payload (RequestData) is any value. With IsToJson it is written as JSON: a record (VEXA_JSON_RECORD) by the
// field-based writer, a loosely typed JSON value as it is, a text or number as that JSON value, and nothing at all
// as "{}". Without IsToJson its text form is sent: a text unchanged, a number in invariant decimal, a boolean as
// "True"/"False", a record or JSON value as its JSON text.
class VexaNetData : public VexaModelBase {
public:
    // Called once with CALL_SUCCESS and the reply's data, or CALL_FALIED and the request itself
    // (std::shared_ptr<VexaNetData>).
    using CallBack = std::function<void(CallBackStatus status, std::any data)>;

    VexaNetData(std::string command, std::any data, CallBack callBackFc, bool queue, bool asyn, bool isToJson);
    template <engine::json::Record T>
    VexaNetData(std::string command, T data, CallBack callBackFc, bool queue, bool asyn, bool isToJson)
        : VexaNetData(std::move(command), std::any(), std::move(callBackFc), queue, asyn, isToJson) {
        SetRequestData(std::move(data));
    }

    // The request text: SerializedStr when set; "" for a held request; otherwise the envelope around the
    // payload, or the bare payload for an outside request. Stamps Time.
    std::string Serialize();

    // Reads a T from JSON text with the field-based reader into ResponseData; an empty text changes nothing.
    // Text that does not read as a T fails with engine::json::JsonException.
    template <class T> void DeSerialize(const std::string& value) {
        if (!value.empty())
            m_ResponseData = VexaClassFactory::GetClassByName<T>(value);
    }

    int Id() const override { return m_Id; }
    void SetId(int value) { m_Id = value; }
    const std::string& Command() const { return m_Command; }
    void SetCommand(std::string value) { m_Command = std::move(value); }
    const std::any& RequestData() const { return m_RequestData; }
    void SetRequestData(std::any value);
    template <engine::json::Record T> void SetRequestData(T value) {
        m_RequestData = std::move(value);
        m_RecordWriter = [](const std::any& data) { return engine::json::ToJson(std::any_cast<const T&>(data)); };
    }
    const std::any& ResponseData() const { return m_ResponseData; }
    void SetResponseData(std::any value) { m_ResponseData = std::move(value); }
    const CallBack& CallBackFc() const { return m_CallBackFc; }
    void SetCallBackFc(CallBack value) { m_CallBackFc = std::move(value); }
    bool Queue() const { return m_Queue; }
    void SetQueue(bool value) { m_Queue = value; }
    bool Asyn() const { return m_Asyn; }
    void SetAsyn(bool value) { m_Asyn = value; }
    const std::string& UrlStr() const { return m_UrlStr; }
    void SetUrlStr(std::string value) { m_UrlStr = std::move(value); }
    int64_t Time() const { return m_Time; }
    void SetTime(int64_t value) { m_Time = value; }
    ERequestStatus RequestStatus() const { return m_RequestStatus; }
    void SetRequestStatus(ERequestStatus value) { m_RequestStatus = value; }
    ERequestConnectType RequestConnectType() const { return m_RequestConnectType; }
    void SetRequestConnectType(ERequestConnectType value) { m_RequestConnectType = value; }
    const std::string& SerializedStr() const { return m_SerializedStr; }
    void SetSerializedStr(std::string value) { m_SerializedStr = std::move(value); }
    const std::string& ChannelId() const { return m_ChannelId; }
    void SetChannelId(std::string value) { m_ChannelId = std::move(value); }
    int GameId() const { return m_GameId; }
    void SetGameId(int value) { m_GameId = value; }
    bool IsToJson() const { return m_IsToJson; }
    void SetIsToJson(bool value) { m_IsToJson = value; }
    int Index() const { return m_Index; }
    void SetIndex(int value) { m_Index = value; }
    bool ThirdPartyUrl() const { return m_ThirdPartyUrl; }
    void SetThirdPartyUrl(bool value) { m_ThirdPartyUrl = value; }

    // Carried by every request of the run; nothing in the game sets them.
    static const std::string& PlayerId();
    static void SetPlayerId(std::string value);
    static int AreaId();
    static void SetAreaId(int value);

private:
    std::string PayloadText() const;

    std::string m_Command;
    std::any m_RequestData;
    // Set with a record payload: writes it with the field-based writer.
    std::function<std::string(const std::any&)> m_RecordWriter;
    std::any m_ResponseData;
    CallBack m_CallBackFc;
    bool m_Queue = false;
    bool m_Asyn = false;
    std::string m_UrlStr;
    int64_t m_Time = 0;
    ERequestStatus m_RequestStatus = ERequestStatus::RS_MYDATA;
    ERequestConnectType m_RequestConnectType = ERequestConnectType::RCT_Http;
    std::string m_SerializedStr;
    std::string m_ChannelId;
    int m_GameId = 0;
    bool m_IsToJson = false;
    int m_Index = 0;
    bool m_ThirdPartyUrl = false;
};
