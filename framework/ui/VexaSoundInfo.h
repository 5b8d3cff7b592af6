#pragma once

#include "framework/ui/VexaDataRow.h"

#include <any>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// A row of the sound table: a sound id, the audio file it plays, its volume within its group, its kind and its
// loop flag.
//
// Text form: cells split on the data-table separators and trimmed of the trim characters, cell 0 unread, then Id,
// AssetName, Volume, Type, Priority, Loop. Numbers are read in the invariant culture whatever the device's: integers
// with white space and a leading sign, Volume also with a trailing sign, a decimal point and groups; Loop as "True"
// or "False" in any letter case. Binary form: Id 7-bit encoded, AssetName length-prefixed UTF-8, Volume a little-endian
// float, Type and Priority 7-bit encoded, Loop one byte. A missing or bad cell throws, which fails the table's load.
class VexaSoundInfo : public VexaDataRow {
public:
    // Type of a row played as music and of one played as a sound; rows of any other type are never played.
    static constexpr int TypeMusic = 1;
    static constexpr int TypeSound = 2;

    // File name under the sounds folder, without extension.
    const std::string& AssetName() const { return m_AssetName; }
    void SetAssetName(std::string assetName) { m_AssetName = std::move(assetName); }
    // 0 to 1 within the row's group.
    float Volume() const { return m_Volume; }
    void SetVolume(float volume) { m_Volume = volume; }
    int Type() const { return m_Type; }
    void SetType(int type) { m_Type = type; }
    // Read from the table; playback does not use it.
    int Priority() const { return m_Priority; }
    void SetPriority(int priority) { m_Priority = priority; }
    // Used when the row is played as a sound.
    bool Loop() const { return m_Loop; }
    void SetLoop(bool loop) { m_Loop = loop; }

    using VexaDataRow::ParseDataRow;
    bool ParseDataRow(std::string_view dataRowString, const std::any& userData) override;
    bool ParseDataRow(std::span<const std::uint8_t> dataRowBytes, const std::any& userData) override;

private:
    std::string m_AssetName;
    float m_Volume = 0.0f;
    int m_Type = 0;
    int m_Priority = 0;
    bool m_Loop = false;

public:
    VEXA_MODEL_RECORD(VexaSoundInfo, VEXA_PROPERTY(AssetName), VEXA_PROPERTY(Volume), VEXA_PROPERTY(Type),
                      VEXA_PROPERTY(Priority), VEXA_PROPERTY(Loop))
};
