/*
 * Holds one mail's values behind getters and setters, and lists them for JSON at the end. Text
 * setters take their argument by value and move it in; text getters return references into the
 * object, so a caller that outlives the mail needs its own copy.
 */
#pragma once

#include "engine/json/JsonRecord.h"

#include <string>

// A mail message as the game server's mail replies carry it: field-based keys are the field names ("mId"),
// object-mapper keys the property names ("Id").
class VexaMail {
public:
    const std::string& Id() const { return mId; }
    void SetId(std::string value) { mId = std::move(value); }
    int Type() const { return mType; }
    void SetType(int value) { mType = value; }
    const std::string& Content() const { return mContent; }
    void SetContent(std::string value) { mContent = std::move(value); }
    const std::string& Title() const { return mTitle; }
    void SetTitle(std::string value) { mTitle = std::move(value); }
    const std::string& Reward() const { return mReward; }
    void SetReward(std::string value) { mReward = std::move(value); }
    const std::string& Date() const { return mDate; }
    void SetDate(std::string value) { mDate = std::move(value); }
    int Receive() const { return mReceive; }
    void SetReceive(int value) { mReceive = value; }

private:
    std::string mId;
    // The explicit zero matters: without it an int member of a new mail would be indeterminate.
    int mType = 0;
    std::string mContent;
    std::string mTitle;
    std::string mReward;
    std::string mDate;
    int mReceive = 0;

public:
    // Ties each member to its property name. A new field has to be listed here too, or the record
    // does not know about it.
    VEXA_JSON_RECORD(VexaMail, VEXA_FIELD(mId, "Id"), VEXA_FIELD(mType, "Type"), VEXA_FIELD(mContent, "Content"),
                     VEXA_FIELD(mTitle, "Title"), VEXA_FIELD(mReward, "Reward"), VEXA_FIELD(mDate, "Date"),
                     VEXA_FIELD(mReceive, "Receive"))
};
