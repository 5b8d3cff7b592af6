// The device preferences file: the input is DevicePrefs.json in a fresh data folder. Every key of the file is
// read as each kind; the store is then saved and read again, and must answer the same values. An unreadable file
// must be kept aside byte for byte by the save.

#include "engine/appfw/DevicePrefs.h"
#include "engine/json/Json.h"
#include "engine/testing/World.h"
#include "fuzz/FuzzSupport.h"

#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using engine::appfw::DevicePrefs;

struct Values {
    bool Has = false;
    std::string Text;
    int Int = 0;
    float Float = 0.0f;
};

Values Read(const std::string& key) {
    return {DevicePrefs::HasKey(key), DevicePrefs::GetString(key, "-"), DevicePrefs::GetInt(key, -1),
            DevicePrefs::GetFloat(key, -1.0f)};
}

std::string FileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::testing::World world;
    const std::string input = fuzz::Text(data, size);
    fuzz::WriteFile(DevicePrefs::FilePath(), input);

    std::vector<std::string> keys;
    const auto json = engine::json::TryParse(input);
    if (json && json->is_object()) {
        for (auto it = json->begin(); it != json->end(); ++it)
            keys.push_back(it.key());
    }
    const bool readable = json && json->is_object() && (keys.empty() || DevicePrefs::HasKey(keys.front()));
    std::vector<Values> before;
    bool finite = true;
    for (const std::string& key : keys) {
        before.push_back(Read(key));
        finite = finite && std::isfinite(before.back().Float);
    }

    fuzz::Check(DevicePrefs::Save(), "the store could not be saved");
    if (!readable) {
        const auto aside = DevicePrefs::FilePath().string() + ".corrupt";
        fuzz::Check(FileText(aside) == input, "the unreadable file was not kept aside whole");
    }
    // Non-finite floats are left out: another change settles how they are stored.
    if (!finite)
        return 0;
    DevicePrefs::Reset();
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const Values after = Read(keys[i]);
        fuzz::Check(after.Has == before[i].Has, "a saved key is gone or new");
        fuzz::Check(after.Text == before[i].Text, "a saved text reads back as another");
        fuzz::Check(after.Int == before[i].Int, "a saved int reads back as another");
        fuzz::Check(after.Float == before[i].Float, "a saved float reads back as another");
    }
    return 0;
}
