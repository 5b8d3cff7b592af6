#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/json/Json.h"

#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine::appfw {

// Kind of one configuration cell; the numbers match the value kinds of the framework's configuration groups.
enum class SceneConfigValueType : int {
    String = 0,
    Int = 3,
    Bool = 4,
    Vector3 = 5,
    Float = 6,
};

const char* ToString(SceneConfigValueType type);
std::optional<SceneConfigValueType> TryParseSceneConfigValueType(std::string_view text);

// One typed value cell. Only the slot of Type is meaningful; the others keep their zero values.
struct SceneConfigCell {
    std::string Name;
    SceneConfigValueType Type = SceneConfigValueType::String;
    std::string Tooltip;
    std::string StrValue;
    int IntValue = 0;
    bool BoolValue = false;
    std::array<float, 3> Vec3Value{0.0f, 0.0f, 0.0f};
    float FloatValue = 0.0f;
};

using SceneConfigGroup = OrderedMap<std::string, SceneConfigCell>;
using SceneConfigStrings = OrderedMap<std::string, std::string>;

// The configuration values of the first scene, as the configuration file describes them. Members keep the
// names of the file's keys; absent keys keep these defaults.
struct SceneConfig {
    SceneConfigStrings netConfigs;
    SceneConfigStrings mAbTestDic;
    SceneConfigStrings mQrConfigs;
    SceneConfigGroup mCustomDic;
    SceneConfigGroup mAdConfigDic;
    std::string ChannelName = "default";
    int LoadType = 2; // Text 0, Bytes 1, OnlyTextInEditor 2, Json 3
    int DataVersion = 1;
    int CodeVersion = 1;
    std::string VersionName = "1.0.0";
    int GameId = 1;
    bool IsDebugTestUrl = false;
    bool IsDebugDeviceID = false;
    std::string DebugDeviceUniqueID;
    bool IsDebugOpenId = false;
    std::string DebugOpenId = "123456";
    SceneConfigStrings mTestDeviceIds;
    bool Isallowed = false;
    // Class name of the settings back end the game binds to its settings component.
    std::string SettingHelper = "DefaultSettingHelper";
};

// Reads the configuration file (format in content/Config/README.md). Never throws: a missing or malformed file
// logs an error and answers the defaults; a key of the wrong kind or a bad cell logs an error and keeps that
// key's default (a bad cell is left out); unknown keys are ignored.
class SceneConfigLoader {
public:
    static constexpr const char* FirstSceneAssetName = "Config/FirstScene.json";

    static SceneConfig LoadFromText(const std::string& text, const std::string& sourceName = "scene configuration");
    static SceneConfig LoadFromFile(const std::filesystem::path& path);
    // content/Config/FirstScene.json under the content root.
    static SceneConfig LoadFirstScene();

    // The first scene's file as a manager reads its own section from it: the text and where it came from. None
    // when the file is missing, or when it can not be read (logged as an error naming the reader).
    struct FirstSceneText {
        std::string Text;
        std::string SourceName;
    };
    static std::optional<FirstSceneText> ReadFirstSceneText(const std::string& readerName);
    // The value under `key` of such a text. None when the key is absent, or when the text is not a JSON object
    // (reported through `error`, which the reader ends with what it does then).
    static std::optional<engine::json::Json> FindSection(const std::string& text, std::string_view key,
                                                         const std::function<void(const std::string&)>& error);

    // One entry of a section's group list, as ReadNamedGroups hands it on: the entry, its non-empty name and where
    // it stands ("'Groups[2]'") for error messages.
    using NamedGroupReader =
        std::function<bool(const engine::json::Json& entry, const std::string& name, const std::string& where)>;
    // Reads the section `sectionKey` of such a text as an object with an array of named groups under `arrayKey`
    // ({"Name": text, ...}) and hands each entry with a name not used by an earlier one to `read`, which answers
    // false for an entry it leaves out (having reported why). An entry that is no object with a non-empty text
    // "Name", or that repeats a name, is reported and left out. An absent section reads nothing; a section of
    // another shape is reported ("; no group is made.") and reads nothing. Never throws.
    static void ReadNamedGroups(const std::string& text, std::string_view sectionKey, std::string_view arrayKey,
                                const std::function<void(const std::string&)>& error, const NamedGroupReader& read);
};

} // namespace engine::appfw
