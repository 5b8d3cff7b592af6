/*
 * Holds version texts, numbers and addresses as plain strings and integers, and describes them to
 * the JSON code through one record table at the end of the class. Other code reads and changes
 * them through accessors that neither check nor convert a value. A string getter hands out a
 * reference into the object, so copy the text if it must outlive the object or the next change to
 * that member. No member is linked to another: setting one leaves the rest as they are.
 */
#pragma once

#include "engine/json/JsonRecord.h"

#include <string>
#include <utility>

// Build description read from JSON: the built-in build information and the downloaded version file. The
// field-based reader keys the fields by their own names, the object mapper by the property names.
class BuildInfo {
public:
    const std::string& GameVersion() const { return mGameVersion; }
    // Taken by value and moved in, so a temporary is stored without copying its characters, while
    // a named string passed as it is stays intact for the caller.
    void SetGameVersion(std::string value) { mGameVersion = std::move(value); }
    // Stored separately and not worked out from GameVersion: changing that text leaves this number
    // as it was, 0 in a new object.
    int InternalGameVersion() const { return mInternalGameVersion; }
    void SetInternalGameVersion(int value) { mInternalGameVersion = value; }
    const std::string& NewVersion() const { return mNewVersion; }
    void SetNewVersion(std::string value) { mNewVersion = std::move(value); }
    const std::string& ResourceVersionName() const { return mResourceVersionName; }
    void SetResourceVersionName(std::string value) { mResourceVersionName = std::move(value); }
    const std::string& CheckVersionUrl() const { return mCheckVersionUrl; }
    void SetCheckVersionUrl(std::string value) { mCheckVersionUrl = std::move(value); }
    // There is no fallback between this and CheckVersionUrl: when it was not set the answer is an
    // empty string, and choosing another address is up to the caller.
    const std::string& CheckVersionIosUrl() const { return mCheckVersionIosUrl; }
    void SetCheckVersionIosUrl(std::string value) { mCheckVersionIosUrl = std::move(value); }
    const std::string& CheckVersionAndroidUrl() const { return mCheckVersionAndroidUrl; }
    void SetCheckVersionAndroidUrl(std::string value) { mCheckVersionAndroidUrl = std::move(value); }
    const std::string& CheckVersionMacOSUrl() const { return mCheckVersionMacOSUrl; }
    void SetCheckVersionMacOSUrl(std::string value) { mCheckVersionMacOSUrl = std::move(value); }
    const std::string& CheckVersionWindowsUrl() const { return mCheckVersionWindowsUrl; }
    void SetCheckVersionWindowsUrl(std::string value) { mCheckVersionWindowsUrl = std::move(value); }
    const std::string& StandaloneAppUrl() const { return mStandaloneAppUrl; }
    void SetStandaloneAppUrl(std::string value) { mStandaloneAppUrl = std::move(value); }
    const std::string& IosAppUrl() const { return mIosAppUrl; }
    void SetIosAppUrl(std::string value) { mIosAppUrl = std::move(value); }
    const std::string& MacOSAppUrl() const { return mMacOSAppUrl; }
    void SetMacOSAppUrl(std::string value) { mMacOSAppUrl = std::move(value); }
    const std::string& WindowsAppUrl() const { return mWindowsAppUrl; }
    void SetWindowsAppUrl(std::string value) { mWindowsAppUrl = std::move(value); }
    int Stronger() const { return mStronger; }
    void SetStronger(int value) { mStronger = value; }
    int Shenhe() const { return mShenhe; }
    void SetShenhe(int value) { mShenhe = value; }
    const std::string& AndroidAppUrl() const { return mAndroidAppUrl; }
    void SetAndroidAppUrl(std::string value) { mAndroidAppUrl = std::move(value); }
    const std::string& ResourceUrl() const { return mResourceUrl; }
    void SetResourceUrl(std::string value) { mResourceUrl = std::move(value); }

private:
    std::string mGameVersion;
    // The integers need their initialiser, because an int member without one can start with an
    // indeterminate value; the strings start empty by themselves.
    int mInternalGameVersion = 0;
    std::string mNewVersion;
    std::string mResourceVersionName;
    std::string mCheckVersionUrl;
    std::string mCheckVersionIosUrl;
    std::string mCheckVersionAndroidUrl;
    std::string mCheckVersionMacOSUrl;
    std::string mCheckVersionWindowsUrl;
    std::string mStandaloneAppUrl;
    std::string mIosAppUrl;
    std::string mMacOSAppUrl;
    std::string mWindowsAppUrl;
    int mStronger = 0;
    int mShenhe = 0;
    std::string mAndroidAppUrl;
    // Has no accessor, and the table below lists it without a property name, unlike the other
    // members.
    std::string mEND_OF_JSON;
    std::string mResourceUrl;

    // Each VEXA_FIELD pairs a member with its property name: the same value is keyed mGameVersion
    // for the field-based reader and GameVersion for the object mapper. Renaming a member
    // therefore changes the first key, and JSON that carries the old one no longer matches. A new
    // member needs an entry here too.
    VEXA_JSON_RECORD(BuildInfo, VEXA_FIELD(mGameVersion, "GameVersion"),
                     VEXA_FIELD(mInternalGameVersion, "InternalGameVersion"), VEXA_FIELD(mNewVersion, "NewVersion"),
                     VEXA_FIELD(mResourceVersionName, "ResourceVersionName"),
                     VEXA_FIELD(mCheckVersionUrl, "CheckVersionUrl"),
                     VEXA_FIELD(mCheckVersionIosUrl, "CheckVersionIosUrl"),
                     VEXA_FIELD(mCheckVersionAndroidUrl, "CheckVersionAndroidUrl"),
                     VEXA_FIELD(mCheckVersionMacOSUrl, "CheckVersionMacOSUrl"),
                     VEXA_FIELD(mCheckVersionWindowsUrl, "CheckVersionWindowsUrl"),
                     VEXA_FIELD(mStandaloneAppUrl, "StandaloneAppUrl"), VEXA_FIELD(mIosAppUrl, "IosAppUrl"),
                     VEXA_FIELD(mMacOSAppUrl, "MacOSAppUrl"), VEXA_FIELD(mWindowsAppUrl, "WindowsAppUrl"),
                     VEXA_FIELD(mStronger, "Stronger"), VEXA_FIELD(mShenhe, "Shenhe"),
                     VEXA_FIELD(mAndroidAppUrl, "AndroidAppUrl"), VEXA_FIELD_ONLY(mEND_OF_JSON),
                     VEXA_FIELD(mResourceUrl, "ResourceUrl"))
};
