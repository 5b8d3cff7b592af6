// Saved records: the input is the text stored under a record's key in the file back end, read as the game reads
// its records (VexaSettingRecord over the back end's GetObject path). The first byte picks the record type. A
// record that reads is written back and must read again to the same text; one that does not read must leave
// its text kept aside.

#include "engine/json/JsonSerializer.h"
#include "engine/testing/World.h"
#include "framework/core/DefaultSettingHelper.h"
#include "framework/core/VexaDictionaryData.h"
#include "framework/core/VexaSerializableDictionary.h"
#include "framework/core/VexaSerializableList.h"
#include "framework/core/VexaSettingRecord.h"
#include "fuzz/FuzzSupport.h"
#include "game/state/PlayerData.h"

#include <string>

namespace {

constexpr const char* kKey = "Record";

template <class T> void ReadRecord(DefaultSettingHelper& settings, const std::string& text) {
    settings.SetString(kKey, text);
    const std::string corrupt = std::string(kKey) + VexaSettingRecord::CorruptSuffix;

    const T viaBackEnd = settings.GetObject<T>(kKey);
    const bool readByBackEnd = !settings.HasSetting(corrupt);
    settings.RemoveSetting(corrupt);

    const T record = VexaSettingRecord::GetObject<T>(settings, kKey);
    const bool read = !settings.HasSetting(corrupt);
    fuzz::Check(read == readByBackEnd, "the two reads of one text disagree");
    fuzz::Check(settings.GetString(kKey) == text, "reading changed the stored text");
    if (!read) {
        fuzz::Check(settings.GetString(corrupt) == text, "an unreadable text was not kept aside whole");
        return;
    }
    const std::string written = engine::json::ToJson(record);
    fuzz::Check(engine::json::ToJson(viaBackEnd) == written, "the two reads of one text give other records");
    settings.SetObject(kKey, record);
    const T again = VexaSettingRecord::GetObject<T>(settings, kKey);
    fuzz::Check(!settings.HasSetting(corrupt), "a written record does not read back");
    fuzz::Check(engine::json::ToJson(again) == written, "a written record reads back as another");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    engine::testing::World world;
    DefaultSettingHelper settings;
    settings.Load();
    const std::string text = fuzz::Text(data + 1, size - 1);
    switch (data[0] % 4) {
    case 0:
        ReadRecord<PlayerData>(settings, text);
        break;
    case 1:
        ReadRecord<VexaDictionaryData>(settings, text);
        break;
    case 2:
        ReadRecord<VexaSerializableDictionary<std::string, int>>(settings, text);
        break;
    default:
        ReadRecord<VexaSerializableList<std::string>>(settings, text);
        break;
    }
    return 0;
}
