/*
 * Names the JSON keys, the form field and the command texts that requests and replies are put
 * together from. The net service builds its user data and reply texts from the first struct, while
 * the second lists the envelope keys, and several texts stand in both. The texts are part of the
 * wire format: changing one changes what is sent and what is recognised in an answer.
 */
#pragma once

namespace VexaConstant {

// Keys and command names of the HTTP command protocol.
struct NetKey {
    static constexpr const char* AcceptEncoding = "lib-encoding";
    // Same text as RukNetKey::Command. The net service writes it into a request's user data, reads
    // it back when the answer comes and puts it into the reply text, so the two constants have to
    // stay equal.
    static constexpr const char* ActionName = "mCommand";
    static constexpr const char* RequestMsg = "requestMsg";
    static constexpr const char* ResponseMsg = "responseMsg";
    // In the user data this key carries the request's Index, not a clock time. "time" below is a
    // separate key.
    static constexpr const char* TimeName = "mTimestamp";
    static constexpr const char* VexaNetData = "mData";
    static constexpr const char* Error = "mError";
    static constexpr const char* ChannelIdKey = "mChannelId";
    static constexpr const char* DeviceIdKey = "mDeviceId";
    static constexpr const char* PlayerIdKey = "mPlayerId";
    static constexpr const char* VersionKey = "mVersion";
    static constexpr const char* Time = "time";
    static constexpr const char* KeepHeartBeat = "keepHeartBeat";
    static constexpr const char* Advice = "advice";
    static constexpr const char* FindMail = "findMail";
    static constexpr const char* DeleteMail = "deleteMail";
    static constexpr const char* CheckMail = "checkMail";
    static constexpr const char* ReceiveAward = "receiveAward";
    static constexpr const char* ReceiveNotice = "receiveNotice";
    static constexpr const char* FindNotice = "findNotice";
    static constexpr const char* VexaUploadData = "uploadData";
    static constexpr const char* Lottery = "midAutumnLottery";
    static constexpr const char* FindCondition = "findCondition";
    static constexpr const char* FindDictionaryApi = "findDictionaryApi";
    static constexpr const char* FindLeaderBoard = "findLeaderBoard";
    static constexpr const char* FindCrossFirstRank = "findCrossFirstRank";
    static constexpr const char* CheckAndEditName = "checkAndEditName";
};

} // namespace VexaConstant

// The keys of the command envelope, in the order the envelope writes them.
struct RukNetKey {
    // These repeat the texts of the matching NetKey entries; mAreaId and mGameId stand only here.
    static constexpr const char* Command = "mCommand";
    static constexpr const char* Timestamp = "mTimestamp";
    static constexpr const char* ChannelId = "mChannelId";
    static constexpr const char* Data = "mData";
    static constexpr const char* DeviceId = "mDeviceId";
    static constexpr const char* PlayerId = "mPlayerId";
    static constexpr const char* AreaId = "mAreaId";
    static constexpr const char* Version = "mVersion";
    static constexpr const char* GameId = "mGameId";
};
