/*
 * Holds one version record in memory: plain values behind getter and setter pairs, tied to JSON
 * keys by the record macro at the end of the class. Nothing is validated or cross-checked here, so
 * a length and its hash code agree only if whoever fills the record sets both. A
 * default-constructed record has empty strings, zeros and no forced update.
 */
#pragma once

#include "engine/json/JsonRecord.h"

#include <string>
#include <utility>

// Version description read from the built-in version text; the property names are the JSON keys.
class VexaVersionInfo {
public:
    bool ForceGameUpdate() const { return m_ForceGameUpdate; }
    void SetForceGameUpdate(bool value) { m_ForceGameUpdate = value; }
    // The string getters return references into this object, so a caller that needs the text after
    // the record is changed or destroyed must copy it.
    const std::string& LatestGameVersion() const { return m_LatestGameVersion; }
    // The string setters take their argument by value and move it in, so a temporary is stored
    // without a second copy.
    void SetLatestGameVersion(std::string value) { m_LatestGameVersion = std::move(value); }
    const std::string& InternalGameVersion() const { return m_InternalGameVersion; }
    void SetInternalGameVersion(std::string value) { m_InternalGameVersion = std::move(value); }
    int InternalResourceVersion() const { return m_InternalResourceVersion; }
    void SetInternalResourceVersion(int value) { m_InternalResourceVersion = value; }
    const std::string& GameUpdateUrl() const { return m_GameUpdateUrl; }
    void SetGameUpdateUrl(std::string value) { m_GameUpdateUrl = std::move(value); }
    const std::string& GameUpdateTestUrl() const { return m_GameUpdateTestUrl; }
    void SetGameUpdateTestUrl(std::string value) { m_GameUpdateTestUrl = std::move(value); }
    int VersionListLength() const { return m_VersionListLength; }
    void SetVersionListLength(int value) { m_VersionListLength = value; }
    int VersionListHashCode() const { return m_VersionListHashCode; }
    void SetVersionListHashCode(int value) { m_VersionListHashCode = value; }
    int VersionListZipLength() const { return m_VersionListZipLength; }
    void SetVersionListZipLength(int value) { m_VersionListZipLength = value; }
    int VersionListZipHashCode() const { return m_VersionListZipHashCode; }
    void SetVersionListZipHashCode(int value) { m_VersionListZipHashCode = value; }

private:
    bool m_ForceGameUpdate = false;
    std::string m_LatestGameVersion;
    std::string m_InternalGameVersion;
    int m_InternalResourceVersion = 0;
    std::string m_GameUpdateUrl;
    std::string m_GameUpdateTestUrl;
    int m_VersionListLength = 0;
    int m_VersionListHashCode = 0;
    int m_VersionListZipLength = 0;
    int m_VersionListZipHashCode = 0;

    // Each name here is an accessor name without the "m_" prefix, and also the JSON key. Renaming
    // one therefore changes the text format as well as the C++ interface, and a new property needs
    // its field, its accessor pair and an entry in this list.
    VEXA_JSON_RECORD(VexaVersionInfo, VEXA_PROPERTY(ForceGameUpdate), VEXA_PROPERTY(LatestGameVersion),
                     VEXA_PROPERTY(InternalGameVersion), VEXA_PROPERTY(InternalResourceVersion),
                     VEXA_PROPERTY(GameUpdateUrl), VEXA_PROPERTY(GameUpdateTestUrl), VEXA_PROPERTY(VersionListLength),
                     VEXA_PROPERTY(VersionListHashCode), VEXA_PROPERTY(VersionListZipLength),
                     VEXA_PROPERTY(VersionListZipHashCode))
};
