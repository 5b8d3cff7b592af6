// Localisation dictionaries: the input is a dictionary asset's text, loaded by the localisation component's
// default helper. Every text key the input names is then asked for, plain and formatted with arguments of each
// kind, as the forms ask for their texts.

#include "engine/appfw/LocalizationComponent.h"
#include "engine/json/Json.h"
#include "engine/testing/World.h"
#include "fuzz/FuzzSupport.h"

#include <memory>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::testing::World world;
    const std::string text = fuzz::Text(data, size);
    const auto localization = std::make_shared<engine::appfw::LocalizationComponent>();
    localization->ParseData(text);

    std::vector<std::string> keys;
    if (const auto json = engine::json::TryParse(text); json && json->is_array()) {
        for (const auto& block : *json) {
            if (!block.is_object())
                continue;
            for (auto it = block.begin(); it != block.end(); ++it)
                keys.push_back(it.key());
        }
    }
    for (const std::string& key : keys) {
        if (!localization->HasRawString(key))
            continue;
        localization->GetString(key);
        localization->GetString(key, 1234567, std::string("text"), 2.5f, -7.25, true);
        localization->GetString(key, std::string("only one"));
    }
    return 0;
}
