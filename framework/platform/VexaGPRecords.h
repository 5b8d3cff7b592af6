/*
 * Holds the records that native replies are mapped onto, and the step that turns reply text into
 * one of them. Each record lists its fields in a macro for the object mapper, and those with a
 * status offer IsSuccess on top of it. ReadGPReply builds the record and folds unreadable text
 * into a failed one, so callers have a single test for both kinds of failure.
 */
#pragma once

#include "framework/core/VexaDebug.h"
#include "framework/core/VexaModelBase.h"
#include "framework/platform/CallBackStatus.h"

#include <cstdint>
#include <exception>
#include <string>
#include <vector>

// The native answers of the leaderboard and saved-game services, read with the object mapper: each field is the
// JSON key of the same name. A status of CALL_SUCCESS (1) is the only success.

class VexaLeaderboardScore : public VexaModelBase {
public:
    // The enum is cast to the integer and not the other way round, so a number outside
    // CallBackStatus simply counts as no success.
    bool IsSuccess() const { return status == static_cast<std::int32_t>(CallBackStatus::CALL_SUCCESS); }

    // Starts at 0, which is not CALL_SUCCESS, so a record nobody has filled in does not pass as a
    // success.
    std::int32_t status = 0;
    std::string playerId;
    std::string callBackName;
    std::string displayRank;
    std::string displayScore;
    std::int64_t rank = 0;
    std::int64_t rawScore = 0;
    std::string scoreTag;
    std::int64_t timestampMillis = 0;
    std::string scoreHolderDisplayName;

    // A new field has to be added here as well as declared above. Renaming one changes the JSON
    // key it is read from.
    VEXA_MODEL_RECORD(VexaLeaderboardScore, VEXA_FIELD(status), VEXA_FIELD(playerId), VEXA_FIELD(callBackName),
                      VEXA_FIELD(displayRank), VEXA_FIELD(displayScore), VEXA_FIELD(rank), VEXA_FIELD(rawScore),
                      VEXA_FIELD(scoreTag), VEXA_FIELD(timestampMillis), VEXA_FIELD(scoreHolderDisplayName))
};

class VexaLeaderboardScores : public VexaModelBase {
public:
    bool IsSuccess() const { return status == static_cast<std::int32_t>(CallBackStatus::CALL_SUCCESS); }

    std::string callBackName;
    std::int32_t status = 0;
    std::string leaderboardDisplayName;
    // Each entry is a full score record with a status of its own; IsSuccess of this list looks
    // only at the outer status.
    std::vector<VexaLeaderboardScore> scores;

    VEXA_MODEL_RECORD(VexaLeaderboardScores, VEXA_FIELD(callBackName), VEXA_FIELD(status),
                      VEXA_FIELD(leaderboardDisplayName), VEXA_FIELD(scores))
};

// A part of the submission reply. It has no status and no IsSuccess, so it can't be used with
// ReadGPReply by itself.
class VexaScoreResult : public VexaModelBase {
public:
    std::string formattedScore;
    bool newBest = false;
    std::int64_t rawScore = 0;
    std::string scoreTag;

    VEXA_MODEL_RECORD(VexaScoreResult, VEXA_FIELD(formattedScore), VEXA_FIELD(newBest), VEXA_FIELD(rawScore),
                      VEXA_FIELD(scoreTag))
};

class VexaScoreSubmissionDataResult : public VexaModelBase {
public:
    bool IsSuccess() const { return status == static_cast<std::int32_t>(CallBackStatus::CALL_SUCCESS); }

    std::string callBackName;
    std::int32_t status = 0;
    std::string leaderboardId;
    std::string playerId;
    // The three results are held by value, so they exist even in a failed reply, then with their
    // default values; test IsSuccess before reading them.
    VexaScoreResult scoreResultDaily;
    VexaScoreResult scoreResultWeekly;
    VexaScoreResult scoreResultAllTime;

    VEXA_MODEL_RECORD(VexaScoreSubmissionDataResult, VEXA_FIELD(callBackName), VEXA_FIELD(status),
                      VEXA_FIELD(leaderboardId), VEXA_FIELD(playerId), VEXA_FIELD(scoreResultDaily),
                      VEXA_FIELD(scoreResultWeekly), VEXA_FIELD(scoreResultAllTime))
};

class VexaPlayerIconData : public VexaModelBase {
public:
    bool IsSuccess() const { return status == static_cast<std::int32_t>(CallBackStatus::CALL_SUCCESS); }

    // May be empty even in a successful reply; the leaderboard service does not cache such a
    // record.
    std::string playerIcon;
    std::int32_t status = 0;
    std::string callBackName;
    // The icon cache takes its key from this field of the reply, not from the id that was asked
    // for.
    std::string playerId;

    VEXA_MODEL_RECORD(VexaPlayerIconData, VEXA_FIELD(playerIcon), VEXA_FIELD(status), VEXA_FIELD(callBackName),
                      VEXA_FIELD(playerId))
};

// Used for deliveries, both alone and as the entries of VexaSnapshotDataList. The conflict fields
// stand beside the ordinary ones, so one record can carry two versions of the data with a save
// time for each.
class VexaSnapshotData : public VexaModelBase {
public:
    bool IsSuccess() const { return status == static_cast<std::int32_t>(CallBackStatus::CALL_SUCCESS); }

    std::int32_t status = 0;
    bool isConflict = false;
    std::string playerId;
    std::string snapshotData;
    std::string conflictVexaSnapshotData;
    std::string conflictId;
    std::string saveName;
    std::int64_t snapshotSaveTime = 0;
    std::int64_t conflictSnapshotSaveTime = 0;

    VEXA_MODEL_RECORD(VexaSnapshotData, VEXA_FIELD(status), VEXA_FIELD(isConflict), VEXA_FIELD(playerId),
                      VEXA_FIELD(snapshotData), VEXA_FIELD(conflictVexaSnapshotData), VEXA_FIELD(conflictId),
                      VEXA_FIELD(saveName), VEXA_FIELD(snapshotSaveTime), VEXA_FIELD(conflictSnapshotSaveTime))
};

// Has no status, so ReadGPReply does not fit it, and a caller that cares has to test each entry's
// own status.
class VexaSnapshotDataList : public VexaModelBase {
public:
    std::vector<VexaSnapshotData> snapshotDatas;

    VEXA_MODEL_RECORD(VexaSnapshotDataList, VEXA_FIELD(snapshotDatas))
};

class VexaSnapshotResult : public VexaModelBase {
public:
    bool IsSuccess() const { return status == static_cast<std::int32_t>(CallBackStatus::CALL_SUCCESS); }

    std::int32_t status = 0;
    std::string callBackName;
    std::string snapshotData;

    VEXA_MODEL_RECORD(VexaSnapshotResult, VEXA_FIELD(status), VEXA_FIELD(callBackName), VEXA_FIELD(snapshotData))
};

// The texts that select a leaderboard's time span and collection.
struct VexaGPConstant {
    // The leaderboard service hands these texts to the platform component unchanged, so their
    // spelling is part of the agreement with the receiver.
    struct LeaderboardVariant {
        static constexpr const char* TimeSpan_TIME_SPAN_DAILY = "TimeSpan.TIME_SPAN_DAILY";
        static constexpr const char* TimeSpan_TIME_SPAN_WEEKLY = "TimeSpan.TIME_SPAN_WEEKLY";
        static constexpr const char* TimeSpan_TIME_SPAN_ALL_TIME = "TimeSpan.TIME_SPAN_ALL_TIME";
        static constexpr const char* CollectionType_COLLECTION_PUBLIC = "CollectionType.COLLECTION_PUBLIC";
        static constexpr const char* CollectionType_COLLECTION_FRIENDS = "CollectionType.COLLECTION_FRIENDS";
    };
};

// A reply of `operation` mapped onto its record. A text that does not map is logged as an error and gives a
// record with status CALL_FALIED; a mapped status other than CALL_SUCCESS is logged as a warning.
template <class R> R ReadGPReply(const char* operation, const std::string& text) {
    // R needs a default constructor, an integer status and IsSuccess.
    R reply;
    try {
        reply = VexaModelBase::Create<R>(text);
    } catch (const std::exception& error) {
        VexaDebug::Error(std::string(operation) + ": the reply can not be read: " + error.what());
        // A fresh record, so a failed reply carries nothing but the status; its texts are empty
        // and its numbers zero.
        R failed;
        failed.status = static_cast<std::int32_t>(CallBackStatus::CALL_FALIED);
        return failed;
    }
    // Only logged: the record goes back with its status and other fields as they were mapped, so
    // the caller can still read them.
    if (!reply.IsSuccess())
        VexaDebug::LogWarning(std::string(operation) + ": the reply has status " +
                              ToString(static_cast<CallBackStatus>(reply.status)));
    return reply;
}
