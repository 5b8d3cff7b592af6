// The settings file: the input is VexaSetting.dat in a fresh data folder, loaded by the file back end through
// its versioned serialiser. A map that loads is read through every typed getter, saved, and must load again
// from the saved file with the same names and texts.

#include "engine/testing/World.h"
#include "framework/core/DefaultSettingHelper.h"
#include "fuzz/FuzzSupport.h"

#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::testing::World world;
    fuzz::WriteFile(DefaultSettingHelper::FilePath(), fuzz::Text(data, size));

    DefaultSettingHelper helper;
    if (!helper.Load())
        return 0;
    const std::vector<std::string> names = helper.GetAllSettingNames();
    std::vector<std::string> texts;
    for (const std::string& name : names) {
        helper.GetBool(name);
        helper.GetInt(name);
        helper.GetFloat(name);
        texts.push_back(helper.GetString(name));
    }
    fuzz::Check(helper.Count() == static_cast<int>(names.size()), "the count differs from the names");

    fuzz::Check(helper.Save(), "a loaded map could not be saved");
    DefaultSettingHelper again;
    fuzz::Check(again.Load(), "the saved file does not load");
    fuzz::Check(again.GetAllSettingNames() == names, "the saved file holds other names");
    for (std::size_t i = 0; i < names.size(); ++i)
        fuzz::Check(again.GetString(names[i]) == texts[i], "the saved file holds another text");
    return 0;
}
