/*
 * Keeps one player record in memory as plain values, with a getter and a setter over each field. A
 * setter overwrites its field and does nothing more: no range check, no save, no notification, so
 * calls may come in any order. Text getters return references into the record, which must not
 * outlive it.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>

// A player record of the debug tools, from the time the game kept its players on a server.
class VexaGMUserData {
public:
    const std::string& PlayerId() const { return mPlayerId; }
    // The text is taken by value and moved in, so a temporary is handed over without a copy. A
    // reference got earlier from PlayerId shows the new text.
    void SetPlayerId(std::string value) { mPlayerId = std::move(value); }
    // A double holds whole numbers exactly only up to 9007199254740992, so one more than that
    // reads back as the same number; Diamond, a 64-bit integer, has no such rounding.
    double Gold() const { return mGold; }
    void SetGold(double value) { mGold = value; }
    std::int64_t Diamond() const { return mDiamond; }
    void SetDiamond(std::int64_t value) { mDiamond = value; }
    int Power() const { return mPower; }
    void SetPower(int value) { mPower = value; }
    int CurHeroId() const { return mCurHeroId; }
    void SetCurHeroId(int value) { mCurHeroId = value; }
    int CurRoadId() const { return mCurRoadId; }
    void SetCurRoadId(int value) { mCurRoadId = value; }
    int TryHeroId() const { return mTryHeroId; }
    void SetTryHeroId(int value) { mTryHeroId = value; }
    int TryRoadId() const { return mTryRoadId; }
    void SetTryRoadId(int value) { mTryRoadId = value; }
    int OriginHeroId() const { return mOriginHeroId; }
    void SetOriginHeroId(int value) { mOriginHeroId = value; }
    int OriginRoadId() const { return mOriginRoadId; }
    void SetOriginRoadId(int value) { mOriginRoadId = value; }
    std::int64_t UsePowerTime() const { return mUsePowerTime; }
    void SetUsePowerTime(std::int64_t value) { mUsePowerTime = value; }
    std::int64_t ReviveCoinCount() const { return mReviveCoinCount; }
    void SetReviveCoinCount(std::int64_t value) { mReviveCoinCount = value; }
    const std::string& OpenID() const { return openId; }
    void SetOpenID(std::string value) { openId = std::move(value); }
    const std::string& NickName() const { return nickName; }
    void SetNickName(std::string value) { nickName = std::move(value); }
    const std::string& Icon() const { return icon; }
    void SetIcon(std::string value) { icon = std::move(value); }
    int CurCheckpointId() const { return mCurCheckpointId; }
    void SetCurCheckpointId(int value) { mCurCheckpointId = value; }
    unsigned int GuideStep() const { return mGuideStep; }
    // Unsigned, so a negative argument wraps instead of failing: -1 is stored as 4294967295 where
    // int has 32 bits.
    void SetGuideStep(unsigned int value) { mGuideStep = value; }
    bool HasRate() const { return mHasRate; }
    void SetHasRate(bool value) { mHasRate = value; }
    int TryCount() const { return mTryCount; }
    void SetTryCount(int value) { mTryCount = value; }
    int TryStep() const { return mTryStep; }
    void SetTryStep(int value) { mTryStep = value; }

    // The fields are public as well, so other code can read or write them without the accessors.
    std::string mPlayerId;
    double mGold = 0.0;
    std::int64_t mDiamond = 0;
    int mPower = 0;
    int mCurHeroId = 0;
    int mCurRoadId = 0;
    int mTryHeroId = 0;
    int mTryRoadId = 0;
    int mOriginHeroId = 0;
    int mOriginRoadId = 0;
    std::int64_t mUsePowerTime = 0;
    std::int64_t mReviveCoinCount = 0;
    // A data member and a method cannot share a name; these three differ from OpenID, NickName and
    // Icon by case alone.
    std::string openId;
    std::string nickName;
    std::string icon;
    int mCurCheckpointId = 0;
    unsigned int mGuideStep = 0;
    bool mHasRate = false;
    int mTryCount = 0;
    int mTryStep = 0;
};
