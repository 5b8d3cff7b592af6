#include "engine/anim/SkeletonData.h"

#include "engine/anim/AnimJson.h"
#include "engine/base/Log.h"

#include <algorithm>

namespace engine {

namespace {

using anim::detail::Json;
using anim::detail::JsonException;

constexpr const char* DefaultSkin = "default";

} // namespace

SkeletonData::SkeletonData() : m_Skins{DefaultSkin} {}

template <class Input>
std::shared_ptr<SkeletonData> SkeletonData::ReadFrom(const Input& input, const std::string& source) {
    auto skeleton = std::make_shared<SkeletonData>();
    const bool read =
        anim::detail::ReadJson(input, "Skeleton", source, [&skeleton](const Json& root) { skeleton->Read(root); });
    return Named(read ? std::move(skeleton) : std::make_shared<SkeletonData>(), source);
}

std::shared_ptr<SkeletonData> SkeletonData::Parse(std::string_view json, const std::string& source) {
    return ReadFrom(json, source);
}

std::shared_ptr<SkeletonData> SkeletonData::FromJson(const engine::json::Json& root, const std::string& source) {
    return ReadFrom(root, source);
}

void SkeletonData::Read(const engine::json::Json& root) {
    anim::detail::RequireObject(root, "the skeleton");
    const Json& skins = anim::detail::Array(root, "skins", "the skeleton");
    for (std::size_t i = 0; i < skins.size(); ++i) {
        if (!skins[i].is_string())
            throw JsonException("skins[" + std::to_string(i) + "] must be a text, not " +
                                std::string(engine::json::KindName(skins[i])));
        const std::string skin = skins[i].get<std::string>();
        if (skin.empty())
            throw JsonException("skins[" + std::to_string(i) + "] is empty");
        if (!HasSkin(skin))
            m_Skins.push_back(skin);
    }
    const Json& animations = anim::detail::Array(root, "animations", "the skeleton");
    for (std::size_t i = 0; i < animations.size(); ++i) {
        const std::string where = "animations[" + std::to_string(i) + "]";
        anim::detail::RequireObject(animations[i], where);
        Animation animation;
        animation.name = anim::detail::Text(animations[i], "name", where, true);
        if (animation.name.empty())
            throw JsonException(where + ": the name is empty");
        if (FindAnimation(animation.name))
            throw JsonException(where + ": the clip '" + animation.name + "' is named twice");
        animation.duration = anim::detail::Seconds(animations[i], "duration", where, 0.0f);
        m_Animations.push_back(std::move(animation));
    }
}

std::shared_ptr<SkeletonData> SkeletonData::Load(const std::filesystem::path& path) {
    if (std::optional<std::string> text = anim::detail::ReadFile(path, "Skeleton"))
        return Parse(*text, path.string());
    return Named(std::make_shared<SkeletonData>(), path.string());
}

std::shared_ptr<SkeletonData> SkeletonData::Named(std::shared_ptr<SkeletonData> skeleton, std::string name) {
    skeleton->m_Name = std::move(name);
    return skeleton;
}

const SkeletonData::Animation* SkeletonData::FindAnimation(std::string_view name) const {
    auto it = std::find_if(m_Animations.begin(), m_Animations.end(),
                           [name](const Animation& animation) { return animation.name == name; });
    return it == m_Animations.end() ? nullptr : &*it;
}

bool SkeletonData::HasSkin(std::string_view skin) const {
    return std::find(m_Skins.begin(), m_Skins.end(), skin) != m_Skins.end();
}

} // namespace engine
