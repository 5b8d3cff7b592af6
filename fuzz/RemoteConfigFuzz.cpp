// Remote configuration: the input is the push text the native side hands to the platform component, merged and
// followed by the game's re-read. Every key the push names is then read through each typed getter.

#include "engine/base/Exception.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/PlatformWorld.h"

#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::PlatformWorld world;
    const std::string text = fuzz::Text(data, size);
    world.platform->FireBaseRemoteConfigData(text);
    world.world.Step();

    PlatformComponent& platform = *world.platform;
    if (!platform.mConfigData)
        return 0;
    std::vector<std::string> keys;
    for (const auto& [key, value] : *platform.mConfigData)
        keys.push_back(key);
    for (const std::string& key : keys) {
        platform.GetConfigInt(key);
        platform.GetConfigLong(key);
        platform.GetConfigDouble(key);
        platform.GetConfigBool(key);
        platform.GetConfigStr(key);
        platform.GetConfigJson(key);
        platform.GetVexaFBCData(key);
        try {
            platform.GetConfigOldLong(key);
        } catch (const engine::FormatException&) {
        } catch (const engine::OverflowException&) {
        }
    }
    return 0;
}
