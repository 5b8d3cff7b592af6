/*
 * Derives version and folder names, picks one entry of a JSON list and loads a remote JSON object
 * into the configuration component. GetConfigVersionName fills mCurConfigVersion, and
 * GetResourceVersionName only reads it, so the first must have succeeded before the second gives a
 * full name. ParseConfig stands apart from that cache: it turns each usable member into a
 * VexaGroup and stores it in the component's remote dictionary.
 */
#include "framework/platform/VexaCheckVersionBase.h"

#include "engine/base/Application.h"
#include "framework/core/VexaConfigComponent.h"
#include "framework/core/VexaDebug.h"
#include "framework/core/VexaGameEntryBase.h"
#include "framework/core/VexaGroup.h"

#include <limits>

std::string VexaCheckVersionBase::GetConfigVersionName() {
    if (!mCurConfigVersion.empty())
        return mCurConfigVersion;
    const auto& config = VexaGameEntryBase::VexaConfig();
    if (!config)
        return {};
    std::vector<std::string> pieces;
    std::size_t start = 0;
    const std::string& name = config->VersionName;
    for (;;) {
        // Empty pieces are kept and counted: "1.2.3" gives three pieces, "1..3" also gives three
        // and becomes "1__3", while "1.2" gives two and is turned down below.
        const std::size_t dot = name.find('.', start);
        pieces.push_back(name.substr(start, dot == std::string::npos ? std::string::npos : dot - start));
        if (dot == std::string::npos)
            break;
        start = dot + 1;
    }
    if (pieces.size() != 3)
        return {};
    mCurConfigVersion = pieces[0] + "_" + pieces[1] + "_" + pieces[2];
    return mCurConfigVersion;
}

std::string VexaCheckVersionBase::GetResourceVersionName() const {
    // With "1_2_3" cached and internal version 7 this gives "1_2_3_7"; while the cache is still
    // empty it gives "_7".
    return mCurConfigVersion + "_" + std::to_string(m_VexaVersionInfo.InternalResourceVersion());
}

std::string VexaCheckVersionBase::GetPlatformPath() {
    switch (engine::Application::Platform()) {
    case engine::PlatformId::MacOS:
        return "MacOS";
    case engine::PlatformId::IPhone:
        return "IOS";
    default:
        return "Android";
    }
}

std::optional<nlohmann::ordered_json> VexaCheckVersionBase::ContainsGaid(const nlohmann::ordered_json& jsonData,
                                                                         const std::string& targetGaid) {
    if (!jsonData.is_array())
        return std::nullopt;
    std::optional<nlohmann::ordered_json> found;
    // The loop has no early exit, which is what makes a later match replace an earlier one.
    for (const auto& item : jsonData) {
        if (!item.is_object())
            continue;
        const auto gaid = item.find("gaid");
        // The is_string test must come before get<std::string>(), which throws on a value of
        // another type.
        if (gaid != item.end() && gaid->is_string() && gaid->get<std::string>() == targetGaid)
            found = item;
    }
    return found;
}

void VexaCheckVersionBase::ParseConfig(const nlohmann::ordered_json& configJsonData) {
    const auto& config = VexaGameEntryBase::VexaConfig();
    // A missing configuration component takes this exit too, with the same message.
    if (!configJsonData.is_object() || !config) {
        VexaDebug::Error("The 'config' value is not an object.");
        return;
    }
    for (const auto& [name, value] : configJsonData.items()) {
        VexaGroup group;
        group.SetName(name);
        // The upper bound is checked by signedness because a huge unsigned value wraps when read
        // as int64_t: 18446744073709551615 reads as -1 and would pass both signed tests, but fails
        // the unsigned one.
        const bool isInt = value.is_number_integer() && value.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                           (value.is_number_unsigned() ? value.get<std::uint64_t>() <= std::numeric_limits<int>::max()
                                                       : value.get<std::int64_t>() <= std::numeric_limits<int>::max());
        if (value.is_boolean()) {
            group.SetType(VexaGroup::DataType::Bool);
            group.SetBool(value.get<bool>());
        } else if (isInt) {
            group.SetType(VexaGroup::DataType::Int);
            group.SetInt(value.get<int>());
        } else if (value.is_string()) {
            group.SetType(VexaGroup::DataType::String);
            group.SetStrValue(value.get<std::string>());
        } else {
            // Floats are tested first because is_number() is true for them as well; a number that
            // gets past that test is an integer that failed isInt, such as 3000000000.
            const std::string kind = value.is_number_float() ? "float"
                                     : value.is_number()     ? "integer beyond 32 bits"
                                                             : value.type_name();
            VexaDebug::LogWarning0("Config key '" + name + "' has a non-boolean value and will be ignored (" + kind +
                                   ").");
            continue;
        }
        // A later parse (a refreshed configuration) replaces what an earlier one added.
        if (config->RemoteConfigDic().ContainsKey(name))
            config->RemoteConfigDic().Set(name, group);
        else
            config->AddRemoteConfigDic(name, group);
    }
}
