#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {
class AudioClip;
class Material;
class Sprite;
class SpriteAtlas;
class Texture;
class Texture2D;
} // namespace engine

namespace engine::appfw {

class Template;

// What an asset is loaded as. Auto takes the kind the asset name's suffix gives (AssetKindFromName).
enum class AssetKind : int {
    Auto = 0,
    Template = 1,
    Sprite = 2,
    SpriteAtlas = 3,
    Texture = 4,
    Material = 5,
    AudioClip = 6,
    Text = 7,
    Bytes = 8,
};

// "Auto", "Template", "Sprite", "SpriteAtlas", "Texture", "Material", "AudioClip", "Text", "Bytes".
const char* ToString(AssetKind kind);
bool TryParse(std::string_view text, AssetKind& kind);

// The kind an asset name's suffix gives, compared without case: ".template" Template, ".png" Sprite,
// ".spriteatlas" SpriteAtlas, ".mat" Material, ".wav" ".mp3" ".ogg" AudioClip, ".txt" ".json" ".xml" ".csv" Text,
// anything else Bytes.
AssetKind AssetKindFromName(std::string_view assetName);

// The content of a text or binary asset, as read.
class TextAsset {
public:
    TextAsset(std::string name, std::string data) : m_Name(std::move(name)), m_Data(std::move(data)) {}

    const std::string& name() const { return m_Name; }
    // The content as UTF-8 text.
    const std::string& text() const { return m_Data; }
    std::span<const std::uint8_t> bytes() const {
        return {reinterpret_cast<const std::uint8_t*>(m_Data.data()), m_Data.size()};
    }

private:
    std::string m_Name;
    std::string m_Data;
};

// A loaded asset seen without its type: a shared sprite, atlas, texture, material, audio clip, text asset or
// template, or none. Two handles are equal when they hold the same object.
class Asset {
public:
    Asset() = default;
    Asset(std::nullptr_t) {}
    Asset(std::shared_ptr<Template> asset) : Asset(Tag{}, std::move(asset), AssetKind::Template) {}
    Asset(std::shared_ptr<Sprite> asset) : Asset(Tag{}, std::move(asset), AssetKind::Sprite) {}
    Asset(std::shared_ptr<SpriteAtlas> asset) : Asset(Tag{}, std::move(asset), AssetKind::SpriteAtlas) {}
    Asset(std::shared_ptr<Texture2D> asset) : Asset(Tag{}, std::move(asset), AssetKind::Texture) {}
    Asset(std::shared_ptr<Material> asset) : Asset(Tag{}, std::move(asset), AssetKind::Material) {}
    Asset(std::shared_ptr<AudioClip> asset) : Asset(Tag{}, std::move(asset), AssetKind::AudioClip) {}
    // Kind Text or Bytes.
    Asset(std::shared_ptr<TextAsset> asset, AssetKind kind = AssetKind::Text)
        : Asset(Tag{}, std::move(asset), kind == AssetKind::Bytes ? AssetKind::Bytes : AssetKind::Text) {}

    // The object as T, or null when it is none or of another kind. Texture gives a texture asset as its base.
    template <class T> std::shared_ptr<T> As() const {
        if (!m_Object || !Holds<T>())
            return nullptr;
        if constexpr (std::is_same_v<T, Texture>)
            return std::static_pointer_cast<Texture2D>(m_Object);
        else
            return std::static_pointer_cast<T>(m_Object);
    }
    template <class T> bool Is() const { return m_Object && Holds<T>(); }

    // Auto for none.
    AssetKind Kind() const { return m_Object ? m_Kind : AssetKind::Auto; }
    // The address of the object, for keyed containers.
    const void* Identity() const { return m_Object.get(); }
    explicit operator bool() const { return static_cast<bool>(m_Object); }
    bool operator==(const Asset& other) const { return m_Object == other.m_Object; }
    bool operator==(std::nullptr_t) const { return !m_Object; }

private:
    struct Tag {};
    Asset(Tag, std::shared_ptr<void> asset, AssetKind kind) : m_Object(std::move(asset)), m_Kind(kind) {}

    template <class T> bool Holds() const {
        if constexpr (std::is_same_v<T, Template>)
            return m_Kind == AssetKind::Template;
        else if constexpr (std::is_same_v<T, Sprite>)
            return m_Kind == AssetKind::Sprite;
        else if constexpr (std::is_same_v<T, SpriteAtlas>)
            return m_Kind == AssetKind::SpriteAtlas;
        else if constexpr (std::is_same_v<T, Texture2D> || std::is_same_v<T, Texture>)
            return m_Kind == AssetKind::Texture;
        else if constexpr (std::is_same_v<T, Material>)
            return m_Kind == AssetKind::Material;
        else if constexpr (std::is_same_v<T, AudioClip>)
            return m_Kind == AssetKind::AudioClip;
        else if constexpr (std::is_same_v<T, TextAsset>)
            return m_Kind == AssetKind::Text || m_Kind == AssetKind::Bytes;
        else
            static_assert(sizeof(T) == 0, "not an asset type");
    }

    std::shared_ptr<void> m_Object;
    AssetKind m_Kind = AssetKind::Auto;
};

} // namespace engine::appfw
