/*
 * Plain value types that travel as JSON, each naming its fields in a record macro at the end of
 * the class. The macro's list ties a member to its JSON key, so renaming a member also changes the
 * wire format, and a new member has to be added to the list as well. Members start at zero or
 * empty, which is what a default-constructed record holds.
 */
#pragma once

#include "engine/json/JsonRecord.h"
#include "engine/json/JsonSerializer.h"

#include <cstdint>
#include <string>
#include <utility>

// Records of the game server's replies and upload payloads; their JSON keys are their field names.

class VexaCondition {
public:
    int Id() const { return mId; }
    int Value() const { return mValue; }

    int mId = 0;
    int mValue = 0;

    VEXA_JSON_RECORD(VexaCondition, VEXA_FIELD(mId), VEXA_FIELD(mValue))
};

// Date is kept in 64 bits, unlike the other numbers here. IsReceive hands out the stored int as it
// is, not a bool.
class VexaNoticeData {
public:
    const std::string& Id() const { return mId; }
    const std::string& Content() const { return mContent; }
    const std::string& Reward() const { return mReward; }
    int64_t Date() const { return mDate; }
    int IsReceive() const { return mIsReceive; }
    const std::string& Signature() const { return mSignature; }

    std::string mId;
    std::string mContent;
    std::string mReward;
    int64_t mDate = 0;
    int mIsReceive = 0;
    std::string mSignature;

    VEXA_JSON_RECORD(VexaNoticeData, VEXA_FIELD(mId), VEXA_FIELD(mContent), VEXA_FIELD(mReward), VEXA_FIELD(mDate),
                     VEXA_FIELD(mIsReceive), VEXA_FIELD(mSignature))
};

class VexaRankingData {
public:
    const std::string& Id() const { return mId; }
    int Order() const { return mOrder; }
    const std::string& Icon() const { return mIcon; }
    const std::string& NickName() const { return mName; }
    int Score() const { return mScore; }
    int CrossId() const { return mCrossId; }

    std::string mId;
    int mOrder = 0;
    std::string mIcon;
    std::string mName;
    int mScore = 0;
    int mCrossId = 0;

    VEXA_JSON_RECORD(VexaRankingData, VEXA_FIELD(mId), VEXA_FIELD(mOrder), VEXA_FIELD(mIcon), VEXA_FIELD(mName),
                     VEXA_FIELD(mScore), VEXA_FIELD(mCrossId))
};

// The payload of an "uploadData" request.
template <class T> class VexaUploadData {
public:
    // T needs a default constructor, because mData is value-initialised here, and it must itself
    // be something the JSON writer can handle.
    VexaUploadData() = default;
    VexaUploadData(int type, T data) : mType(type), mData(std::move(data)) {}

    int Type() const { return mType; }
    const T& Data() const { return mData; }

    int mType = 0;
    T mData{};

    // With UploadScoreData(50, 3, 1) inside and type 2, the record holds mType 2 and an mData
    // object with mScore 50, mCrossId 3 and mType 1. The two mType keys sit on different levels
    // and do not clash.
    VEXA_JSON_RECORD(VexaUploadData, VEXA_FIELD(mType), VEXA_FIELD(mData))
};

class UploadScoreData {
public:
    UploadScoreData() = default;
    UploadScoreData(int score, int crossId, int type) : mScore(score), mCrossId(crossId), mType(type) {}

    int Score() const { return mScore; }
    int CrossId() const { return mCrossId; }
    int Type() const { return mType; }

    int mScore = 0;
    int mCrossId = 0;
    int mType = 0;

    VEXA_JSON_RECORD(UploadScoreData, VEXA_FIELD(mScore), VEXA_FIELD(mCrossId), VEXA_FIELD(mType))
};
