#pragma once

#include "framework/core/BuildInfo.h"
#include "framework/core/VexaVersionInfo.h"
#include "framework/platform/VexaProcedureBase.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

// Base of a version-check procedure: version names, the platform folder, the per-device entry of a JSON list
// and the copy of a remote configuration object into the configuration component.
class VexaCheckVersionBase : public VexaProcedureBase {
public:
    bool UseNativeDialog() const override { return true; }

    // "1_2_3" from the configuration's VersionName "1.2.3", cached once computed; "" (not cached) for a name
    // that is not three pieces, or without a configuration component.
    std::string GetConfigVersionName();
    // "{config version name}_{InternalResourceVersion}", from the cached name only.
    std::string GetResourceVersionName() const;
    // "MacOS" on macOS, "IOS" on iPhone, "Android" on every other platform.
    static std::string GetPlatformPath();
    // The last object of the array whose "gaid" text equals targetGaid; nothing when there is none or the
    // value is not an array.
    static std::optional<nlohmann::ordered_json> ContainsGaid(const nlohmann::ordered_json& jsonData,
                                                              const std::string& targetGaid);
    // Each member of the object becomes a configuration group of its name: a boolean as Bool, a 32-bit
    // integer as Int, a text as String; a name already present takes the new group. Any other member is
    // skipped with a warning that names its kind. A value that is not an object is logged as an error.
    virtual void ParseConfig(const nlohmann::ordered_json& configJsonData);

    std::string mCurConfigVersion;
    VexaVersionInfo m_VexaVersionInfo;
    BuildInfo m_BuildInfo;
};
