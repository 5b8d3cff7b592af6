/*
 * Turns the JSON text of a scene configuration into a SceneConfig, keeping the default for
 * whatever is missing or wrong and logging what is wrong. LoadFirstScene finds the file,
 * LoadFromFile reads it and LoadFromText parses it, then has a Reader fill the fields one key at a
 * time. Problems are handled as locally as possible: a bad entry or cell is dropped while its
 * neighbours stay. FindSection and ReadFirstSceneText instead hand out a raw section or the raw
 * text, with nullopt when there is none.
 */
#include "engine/appfw/SceneConfig.h"

#include "engine/appfw/AtomicFile.h"
#include "engine/base/Application.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Log.h"
#include "engine/json/Json.h"

#include <algorithm>
#include <array>
#include <limits>
#include <vector>

namespace engine::appfw {

namespace {

using engine::json::Json;

// Serves both directions, ToString and TryParseSceneConfigValueType, so a new type needs its name
// here and a case in ReadCell.
constexpr auto kTypeNames = engine::MakeEnumNames<SceneConfigValueType>({
    {SceneConfigValueType::String, "String"},
    {SceneConfigValueType::Int, "Int"},
    {SceneConfigValueType::Bool, "Bool"},
    {SceneConfigValueType::Vector3, "Vector3"},
    {SceneConfigValueType::Float, "Float"},
});

// The position is the stored number: "Bytes" gives 1. LoadType also has the bound 4 and the names
// in its message, which must change along with this list.
constexpr std::array<const char*, 4> kLoadTypeNames = {"Text", "Bytes", "OnlyTextInEditor", "Json"};

// Reads typed values from one JSON object. The outputs are passed in holding their defaults and
// are written only when a fitting value is found.
class Reader {
public:
    Reader(const Json& root, std::string source) : m_Root(root), m_Source(std::move(source)) {}

    void Error(const std::string& what) const {
        Log::Write(LogLevel::Error, "Scene configuration '" + m_Source + "': " + what);
    }

    // Null when the key is missing, which the readers below take as "keep the default" without
    // logging. The pointer leads into m_Root.
    const Json* Member(const char* key) const {
        auto it = m_Root.find(key);
        return it == m_Root.end() ? nullptr : &*it;
    }

    void Text(const char* key, std::string& out) const {
        const Json* value = Member(key);
        if (!value)
            return;
        if (value->is_string())
            out = value->get<std::string>();
        else
            Error(std::string("'") + key + "' must be a text, not " + std::string(engine::json::KindName(*value)) +
                  "; the default is kept.");
    }

    // Takes only true and false; a number such as 1 is reported and the default stays.
    void Flag(const char* key, bool& out) const {
        const Json* value = Member(key);
        if (!value)
            return;
        if (value->is_boolean())
            out = value->get<bool>();
        else
            Error(std::string("'") + key + "' must be a boolean, not " + std::string(engine::json::KindName(*value)) +
                  "; the default is kept.");
    }

    void Integer(const char* key, int& out) const {
        const Json* value = Member(key);
        if (!value)
            return;
        if (auto number = AsInt(*value))
            out = *number;
        else
            Error(std::string("'") + key + "' must be a 32-bit integer; the default is kept.");
    }

    // Accepts a name, matched exactly, or its number from 0 to 3. A name that matches nothing
    // leaves the loop and reaches the error at the end.
    void LoadType(int& out) const {
        const Json* value = Member("LoadType");
        if (!value)
            return;
        if (value->is_string()) {
            for (std::size_t i = 0; i < kLoadTypeNames.size(); ++i) {
                if (value->get<std::string>() == kLoadTypeNames[i]) {
                    out = static_cast<int>(i);
                    return;
                }
            }
        } else if (auto number = AsInt(*value); number && *number >= 0 && *number < 4) {
            out = *number;
            return;
        }
        Error("'LoadType' must be Text, Bytes, OnlyTextInEditor or Json (or 0 to 3); the default is kept.");
    }

    // A value that isn't an object leaves out untouched; inside an object, only the entries that
    // aren't texts are dropped.
    void Strings(const char* key, SceneConfigStrings& out) const {
        const Json* value = Member(key);
        if (!value)
            return;
        if (!value->is_object()) {
            Error(std::string("'") + key + "' must be an object of texts; it is left empty.");
            return;
        }
        for (auto it = value->begin(); it != value->end(); ++it) {
            if (it.value().is_string())
                out.Set(it.key(), it.value().get<std::string>());
            else
                Error(std::string("'") + key + "." + it.key() + "' must be a text; it is left out.");
        }
    }

    void Group(const char* key, SceneConfigGroup& out) const {
        const Json* value = Member(key);
        if (!value)
            return;
        if (!value->is_array()) {
            Error(std::string("'") + key + "' must be an array of cells; it is left empty.");
            return;
        }
        std::size_t index = 0;
        for (const auto& cellJson : *value) {
            // The index rises for refused cells too, so the message gives the cell's real position
            // in the file.
            const std::string where = std::string("'") + key + "[" + std::to_string(index++) + "]'";
            std::string problem;
            auto cell = ReadCell(cellJson, problem);
            if (!cell) {
                Error(where + " " + problem + "; the cell is left out.");
            } else if (out.ContainsKey(cell->Name)) {
                // The first cell of a name wins.
                Error(where + " repeats the name '" + cell->Name + "'; the cell is left out.");
            } else {
                // The name is copied first because the cell is moved from in the same call, which
                // could empty cell->Name before it is used as the key.
                const std::string cellName = cell->Name;
                out.Add(cellName, std::move(*cell));
            }
        }
    }

private:
    // Gives the number only if it is stored as an integer and fits an int, so 2.0 and "2" are both
    // refused.
    static std::optional<int> AsInt(const Json& value) {
        if (!value.is_number_integer())
            return std::nullopt;
        // Unsigned values are compared as unsigned. Read as signed, 18446744073709551615 would
        // become -1 and pass the range test below.
        if (value.is_number_unsigned()) {
            const auto number = value.get<std::uint64_t>();
            if (number > static_cast<std::uint64_t>(std::numeric_limits<int>::max()))
                return std::nullopt;
            return static_cast<int>(number);
        }
        const auto number = value.get<std::int64_t>();
        if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
            return std::nullopt;
        return static_cast<int>(number);
    }

    // Returns a complete cell, or nullopt with the reason in problem, worded to follow the
    // position that Group puts before it. A cell with any wrong part is refused as a whole.
    static std::optional<SceneConfigCell> ReadCell(const Json& json, std::string& problem) {
        if (!json.is_object()) {
            problem = "is not an object";
            return std::nullopt;
        }
        SceneConfigCell cell;
        auto name = json.find("Name");
        if (name == json.end() || !name->is_string() || name->get<std::string>().empty()) {
            problem = "has no text 'Name'";
            return std::nullopt;
        }
        cell.Name = name->get<std::string>();
        auto type = json.find("Type");
        // Stays empty for a missing type, one that isn't a text and an unknown name alike, so one
        // message covers all three.
        std::optional<SceneConfigValueType> kind;
        if (type != json.end() && type->is_string())
            kind = TryParseSceneConfigValueType(type->get<std::string>());
        if (!kind) {
            problem = "('" + cell.Name + "') has no 'Type' among String, Int, Bool, Float, Vector3";
            return std::nullopt;
        }
        cell.Type = *kind;
        if (auto tooltip = json.find("Tooltip"); tooltip != json.end()) {
            if (!tooltip->is_string()) {
                problem = "('" + cell.Name + "') has a 'Tooltip' that is not a text";
                return std::nullopt;
            }
            cell.Tooltip = tooltip->get<std::string>();
        }
        auto value = json.find("Value");
        // A cell without a 'Value' is accepted and keeps the default values of SceneConfigCell.
        if (value == json.end())
            return cell;
        bool ok = false;
        switch (cell.Type) {
        case SceneConfigValueType::String:
            // The assignment inside the condition is intended: ok records whether the type fits,
            // for the test after the switch.
            if ((ok = value->is_string()))
                cell.StrValue = value->get<std::string>();
            break;
        case SceneConfigValueType::Int:
            if (auto number = AsInt(*value)) {
                cell.IntValue = *number;
                ok = true;
            }
            break;
        case SceneConfigValueType::Bool:
            if ((ok = value->is_boolean()))
                cell.BoolValue = value->get<bool>();
            break;
        case SceneConfigValueType::Float:
            // Whole numbers are welcome here, so 3 is read as 3.0.
            if ((ok = value->is_number()))
                cell.FloatValue = value->get<float>();
            break;
        case SceneConfigValueType::Vector3:
            ok = value->is_array() && value->size() == 3;
            // Stops at the first element that isn't a number. Elements already stored don't matter
            // then, as the cell is refused below.
            for (std::size_t i = 0; ok && i < 3; ++i) {
                ok = (*value)[i].is_number();
                if (ok)
                    cell.Vec3Value[i] = (*value)[i].get<float>();
            }
            break;
        }
        if (!ok) {
            problem = "('" + cell.Name + "') has a 'Value' that does not fit its type " + ToString(cell.Type);
            return std::nullopt;
        }
        return cell;
    }

    // A reference, so the parsed root must outlive the Reader; in LoadFromText both are locals and
    // root is declared first.
    const Json& m_Root;
    std::string m_Source;
};

} // namespace

const char* ToString(SceneConfigValueType type) {
    // data() drops the length, so the names have to end in a null character, as string literals
    // do.
    return kTypeNames.NameOr(type, "Unknown").data();
}

std::optional<SceneConfigValueType> TryParseSceneConfigValueType(std::string_view text) {
    return kTypeNames.Parse(text);
}

// Always returns a config. Text that doesn't parse, or whose root isn't an object, gives the plain
// defaults and one logged error; sourceName only serves the messages.
SceneConfig SceneConfigLoader::LoadFromText(const std::string& text, const std::string& sourceName) {
    SceneConfig config;
    std::string error;
    auto root = engine::json::TryParse(text, &error);
    if (!root || !root->is_object()) {
        Log::Write(LogLevel::Error, "Scene configuration '" + sourceName + "' is not a JSON object (" +
                                        (root ? "it is " + std::string(engine::json::KindName(*root)) : error) +
                                        "); the defaults are used.");
        return config;
    }
    const Reader reader(*root, sourceName);
    reader.Strings("netConfigs", config.netConfigs);
    reader.Strings("mAbTestDic", config.mAbTestDic);
    reader.Strings("mQrConfigs", config.mQrConfigs);
    reader.Group("mCustomDic", config.mCustomDic);
    reader.Group("mAdConfigDic", config.mAdConfigDic);
    reader.Text("ChannelName", config.ChannelName);
    reader.LoadType(config.LoadType);
    reader.Integer("DataVersion", config.DataVersion);
    reader.Integer("CodeVersion", config.CodeVersion);
    reader.Text("VersionName", config.VersionName);
    reader.Integer("GameId", config.GameId);
    reader.Flag("IsDebugTestUrl", config.IsDebugTestUrl);
    reader.Flag("IsDebugDeviceID", config.IsDebugDeviceID);
    reader.Text("DebugDeviceUniqueID", config.DebugDeviceUniqueID);
    reader.Flag("IsDebugOpenId", config.IsDebugOpenId);
    reader.Text("DebugOpenId", config.DebugOpenId);
    reader.Strings("mTestDeviceIds", config.mTestDeviceIds);
    reader.Flag("Isallowed", config.Isallowed);
    reader.Text("SettingHelper", config.SettingHelper);
    return config;
}

// An unreadable file ends like unreadable JSON: logged, with the defaults returned.
SceneConfig SceneConfigLoader::LoadFromFile(const std::filesystem::path& path) {
    std::string bytes;
    std::string error;
    if (!ReadWholeFile(path, bytes, &error)) {
        Log::Write(LogLevel::Error, "Scene configuration could not be read (" + error + "); the defaults are used.");
        return SceneConfig{};
    }
    return LoadFromText(bytes, path.string());
}

SceneConfig SceneConfigLoader::LoadFirstScene() {
    return LoadFromFile(std::filesystem::path(Application::ContentRoot()) / FirstSceneAssetName);
}

// A missing key gives nullopt without a call to error; bad JSON gives nullopt after one. The
// caller can tell the two apart only by that call, and error must hold a function.
std::optional<engine::json::Json> SceneConfigLoader::FindSection(const std::string& text, std::string_view key,
                                                                 const std::function<void(const std::string&)>& error) {
    std::string parseError;
    auto root = engine::json::TryParse(text, &parseError);
    if (!root || !root->is_object()) {
        error("not a JSON object (" + (root ? "it is " + std::string(engine::json::KindName(*root)) : parseError) +
              ")");
        return std::nullopt;
    }
    auto section = root->find(key);
    if (section == root->end())
        return std::nullopt;
    // Returned as a copy, because root ends with this call.
    return *section;
}

std::optional<SceneConfigLoader::FirstSceneText> SceneConfigLoader::ReadFirstSceneText(const std::string& readerName) {
    const std::filesystem::path path = std::filesystem::path(Application::ContentRoot()) / FirstSceneAssetName;
    std::error_code ec;
    // The overload with an error code doesn't throw. A missing file is an ordinary case and stays
    // silent, unlike one that exists but can't be read, which is logged below.
    if (!std::filesystem::exists(path, ec))
        return std::nullopt;
    FirstSceneText file{{}, path.string()};
    std::string error;
    if (!ReadWholeFile(path, file.Text, &error)) {
        Log::Error(readerName + " could not be read (" + error + "); the defaults are used.");
        return std::nullopt;
    }
    return file;
}

} // namespace engine::appfw
