#pragma once

#include "engine/json/Json.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// What a skeletal-animation view needs of a skeleton: its named clips with their lengths and its skins, read from
// the skeleton's JSON content file (docs/animation-formats.md). Bones, slots and attachments are the renderer's
// business and are not read. Every skeleton has the skin "default", listed or not. A file that failed to read
// gives a skeleton with no clips and only the skin "default".
class SkeletonData {
public:
    struct Animation {
        std::string name;
        // Seconds.
        float duration = 0.0f;
    };

    SkeletonData();

    // Bad text or a bad value is logged as an error naming `source` and the place, and answers an empty skeleton.
    static std::shared_ptr<SkeletonData> Parse(std::string_view json, const std::string& source);
    // The same from a JSON value (a skeleton given inside a template).
    static std::shared_ptr<SkeletonData> FromJson(const engine::json::Json& root, const std::string& source);
    // A missing or unreadable file is logged and answers an empty skeleton.
    static std::shared_ptr<SkeletonData> Load(const std::filesystem::path& path);

    const std::string& name() const { return m_Name; }
    const std::vector<Animation>& animations() const { return m_Animations; }
    // "default" first, then the others in file order.
    const std::vector<std::string>& skins() const { return m_Skins; }

    // Null when there is no such clip.
    const Animation* FindAnimation(std::string_view name) const;
    bool HasSkin(std::string_view skin) const;

private:
    // Fills an empty model; throws engine::json::JsonException on a bad value.
    void Read(const engine::json::Json& root);
    template <class Input> static std::shared_ptr<SkeletonData> ReadFrom(const Input& input, const std::string& source);
    static std::shared_ptr<SkeletonData> Named(std::shared_ptr<SkeletonData> skeleton, std::string name);

    std::string m_Name;
    std::vector<Animation> m_Animations;
    std::vector<std::string> m_Skins;
};

} // namespace engine
