#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <vector>

// Joins path parts with "/" and converts between project asset paths ("Assets/...") and system paths under the
// application's data folder.
class VexaEnginePathExtension {
public:
    // Exactly one "/" between two parts that have at most one between them: a part is appended without its
    // leading "/" after a part ending in "/", and with a "/" in front otherwise (unless it starts with one). The
    // first part is taken as it is, so its leading "/" and the last part's trailing "/" remain; backslashes are
    // left alone.
    static std::string Combine(const std::vector<std::string>& paths);
    template <class... Parts>
    requires(sizeof...(Parts) >= 1 && (std::convertible_to<const Parts&, std::string_view> && ...)) static std::string
        Combine(const Parts&... parts) {
        return Combine(std::vector<std::string>{std::string(std::string_view(parts))...});
    }

    // The data path joined with `assetPath` less its first six characters ("Assets").
    static std::string Assets2SystemPath(const std::string& assetPath);
    // "Assets" joined with `systemPath` less as many leading characters as the data path has.
    static std::string System2AssetsPath(const std::string& systemPath);
};
