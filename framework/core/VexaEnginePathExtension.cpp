/*
 * Builds paths by joining text; both conversions cut a prefix by its length and hand the rest to
 * Combine.
 */
#include "framework/core/VexaEnginePathExtension.h"

#include "engine/base/Application.h"
#include "engine/base/Utf16.h"

std::string VexaEnginePathExtension::Combine(const std::vector<std::string>& paths) {
    std::string result;
    for (std::size_t i = 0; i < paths.size(); ++i) {
        const std::string& part = paths[i];
        if (i == 0) {
            result = part;
            continue;
        }
        // The separator depends on the part before, not on the result so far: "a/" with "/b" and
        // "a" with "b" both give "a/b".
        const std::string& previous = paths[i - 1];
        const bool leadingSlash = !part.empty() && part.front() == '/';
        if (!previous.empty() && previous.back() == '/') {
            result.append(leadingSlash ? part.substr(1) : part);
        } else {
            if (!leadingSlash)
                result.push_back('/');
            result.append(part);
        }
    }
    return result;
}

std::string VexaEnginePathExtension::Assets2SystemPath(const std::string& assetPath) {
    return Combine(engine::Application::DataPath(), engine::Utf16::Substring(assetPath, 6));
}

// With the data path "/game/Assets" (12 characters), "/game/Assets/UI/a.png" becomes
// "Assets/UI/a.png". The prefix is not compared, so the path must lie under the data path.
std::string VexaEnginePathExtension::System2AssetsPath(const std::string& systemPath) {
    return Combine("Assets",
                   engine::Utf16::Substring(systemPath, engine::Utf16::Length(engine::Application::DataPath())));
}
