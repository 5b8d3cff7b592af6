#pragma once

#include "framework/ui/VexaTableRow.h"

#include <string>

// The columns of the sound table: the audio file a sound id plays (AssetName: file name under the sounds folder,
// without extension), its Volume within its group (0 to 1), its Type, its Priority (read from the table; playback
// does not use it) and its Loop flag (used when the row is played as a sound). Read as every VexaTableRow: Volume
// in the invariant culture with a decimal point, groups and a sign before or after; Loop "True" or "False" in any
// letter case. Binary form: Id and the integers 7-bit encoded, AssetName length-prefixed UTF-8, Volume a
// little-endian float, Loop one byte.
#define VEXA_SOUND_INFO_COLUMNS(C)                                                                                     \
    C(std::string, AssetName) C(float, Volume) C(int, Type) C(int, Priority) C(bool, Loop)
class VexaSoundInfoColumns {
    VEXA_ROW_COLUMNS(VEXA_SOUND_INFO_COLUMNS)
};

// A row of the sound table.
class VexaSoundInfo : public VexaTableRow<VexaSoundInfoColumns> {
public:
    // Type of a row played as music and of one played as a sound; rows of any other type are never played.
    static constexpr int TypeMusic = 1;
    static constexpr int TypeSound = 2;

    VEXA_ROW_RECORD(VexaSoundInfo, VEXA_SOUND_INFO_COLUMNS)
};
