#include "engine/appfw/AssetDecoders.h"

#include "engine/appfw/ComponentRegistry.h"
#include "engine/appfw/Template.h"
#include "engine/appfw/TemplateReader.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Exception.h"
#include "engine/base/Log.h"
#include "engine/json/Json.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/Texture.h"

#include <span>
#include <utility>

namespace engine::appfw::detail {

namespace {

using engine::json::Json;

std::span<const std::uint8_t> Bytes(const std::string& bytes) {
    return {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()};
}

const Json* Member(const Json& object, const char* key) {
    auto it = object.find(key);
    return it == object.end() || it->is_null() ? nullptr : &*it;
}

Json ParseObject(const std::string& bytes, const char* what) {
    Json document = engine::json::Parse(bytes);
    if (!document.is_object())
        throw FormatException(std::string(what) + " must be a JSON object, not " +
                              std::string(engine::json::KindName(document)) + ".");
    return document;
}

std::string Text(const Json& object, const char* key, const std::string& fallback = {}) {
    const Json* value = Member(object, key);
    return value ? TemplateValue<std::string>::Read(*value) : fallback;
}

template <class V> V Value(const Json& object, const char* key, V fallback) {
    const Json* value = Member(object, key);
    try {
        return value ? TemplateValue<V>::Read(*value) : fallback;
    } catch (const TemplateException& e) {
        throw FormatException("'" + std::string(key) + "': " + e.Message());
    }
}

DecodedAsset DecodePicture(const std::string& assetName, const std::string& bytes) {
    auto texture = Texture2D::LoadPng(Bytes(bytes), AssetStem(assetName));
    DecodedAsset decoded;
    auto sprite = Sprite::Create(texture, Vector2(0.5f, 0.5f));
    decoded.Target = Asset(sprite);
    decoded.Texture = Asset(texture);
    return decoded;
}

// {"texture": file, "pixelsPerUnit": n, "tag": text, "sprites": [{"name", "rect", "pivot", "border",
// "pixelsPerUnit", "texture"}]}
DecodedAsset DecodeAtlas(const std::string& assetName, const std::string& bytes) {
    Json document = ParseObject(bytes, "A sprite atlas");
    const Json* sprites = Member(document, "sprites");
    if (sprites && !sprites->is_array())
        throw FormatException("'sprites' must be an array.");
    const std::string defaultTexture = Text(document, "texture");
    DecodedAsset decoded;
    auto textureIndex = [&](const std::string& texture) {
        const AssetDependency dependency{ResolveAssetName(assetName, texture), AssetKind::Texture};
        for (std::size_t i = 0; i < decoded.Dependencies.size(); ++i)
            if (decoded.Dependencies[i] == dependency)
                return i;
        decoded.Dependencies.push_back(dependency);
        return decoded.Dependencies.size() - 1;
    };
    struct Entry {
        std::string Name;
        std::size_t Texture = 0;
        Rect Area;
        Vector2 Pivot;
        Vector4 Border;
        float PixelsPerUnit = Sprite::DefaultPixelsPerUnit;
    };
    std::vector<Entry> entries;
    const float pixelsPerUnit = Value<float>(document, "pixelsPerUnit", Sprite::DefaultPixelsPerUnit);
    if (sprites) {
        for (const Json& sprite : *sprites) {
            if (!sprite.is_object())
                throw FormatException("Every sprite must be a JSON object.");
            Entry entry;
            entry.Name = Text(sprite, "name");
            if (entry.Name.empty())
                throw FormatException("A sprite has no name.");
            const std::string texture = Text(sprite, "texture", defaultTexture);
            if (texture.empty())
                throw FormatException("Sprite '" + entry.Name + "' names no texture.");
            entry.Texture = textureIndex(texture);
            if (!Member(sprite, "rect"))
                throw FormatException("Sprite '" + entry.Name + "' has no 'rect'.");
            entry.Area = Value<Rect>(sprite, "rect", Rect());
            entry.Pivot = Value<Vector2>(sprite, "pivot", Vector2(0.5f, 0.5f));
            entry.Border = Value<Vector4>(sprite, "border", Vector4::zero());
            entry.PixelsPerUnit = Value<float>(sprite, "pixelsPerUnit", pixelsPerUnit);
            entries.push_back(std::move(entry));
        }
    }
    auto atlas = std::make_shared<SpriteAtlas>(AssetStem(assetName), Text(document, "tag"));
    decoded.Target = Asset(atlas);
    decoded.Finish = [atlas, entries = std::move(entries)](DecodedAsset&,
                                                           const std::vector<std::shared_ptr<AssetObject>>& textures) {
        for (const Entry& entry : entries) {
            auto texture = textures.at(entry.Texture)->Target(AssetKind::Texture).As<Texture2D>();
            auto sprite = Sprite::Create(texture, entry.Area, entry.Pivot, entry.PixelsPerUnit, entry.Border);
            sprite->SetName(entry.Name);
            if (!atlas->Add(sprite))
                throw FormatException("Sprite '" + entry.Name + "' is listed twice.");
        }
    };
    return decoded;
}

// {"shader": name, "renderQueue": n, "floats": {}, "ints": {}, "colors": {}, "vectors": {}, "textures": {},
// "keywords": []}
DecodedAsset DecodeMaterial(const std::string& assetName, const std::string& bytes) {
    Json document = ParseObject(bytes, "A material");
    auto material = std::make_shared<Material>(Text(document, "shader", "Default"));
    material->SetName(AssetStem(assetName));
    material->SetRenderQueue(Value<int>(document, "renderQueue", -1));
    auto each = [&](const char* key, auto&& set) {
        const Json* group = Member(document, key);
        if (!group)
            return;
        if (!group->is_object())
            throw FormatException("'" + std::string(key) + "' must be a JSON object.");
        for (const auto& [name, value] : group->items()) {
            try {
                set(name, value);
            } catch (const TemplateException& e) {
                throw FormatException("'" + std::string(key) + "." + name + "': " + e.Message());
            }
        }
    };
    each("floats", [&](const std::string& name, const Json& value) {
        material->SetFloat(name, TemplateValue<float>::Read(value));
    });
    each("ints",
         [&](const std::string& name, const Json& value) { material->SetInt(name, TemplateValue<int>::Read(value)); });
    each("colors", [&](const std::string& name, const Json& value) {
        material->SetColor(name, TemplateValue<Color>::Read(value));
    });
    each("vectors", [&](const std::string& name, const Json& value) {
        material->SetVector(name, TemplateValue<Vector4>::Read(value));
    });
    DecodedAsset decoded;
    std::vector<std::string> textureProperties;
    each("textures", [&](const std::string& name, const Json& value) {
        textureProperties.push_back(name);
        decoded.Dependencies.push_back(
            {ResolveAssetName(assetName, TemplateValue<std::string>::Read(value)), AssetKind::Texture});
    });
    if (const Json* keywords = Member(document, "keywords")) {
        if (!keywords->is_array())
            throw FormatException("'keywords' must be an array.");
        for (const Json& keyword : *keywords) {
            if (!keyword.is_string())
                throw FormatException("'keywords' must hold texts.");
            material->EnableKeyword(keyword.get<std::string>());
        }
    }
    decoded.Target = Asset(material);
    decoded.Finish = [material, textureProperties](DecodedAsset&,
                                                   const std::vector<std::shared_ptr<AssetObject>>& textures) {
        for (std::size_t i = 0; i < textureProperties.size(); ++i)
            material->SetTexture(textureProperties[i], textures.at(i)->Target(AssetKind::Texture).As<Texture>());
    };
    return decoded;
}

DecodedAsset DecodeTemplate(const std::string& assetName, const std::string& bytes) {
    std::shared_ptr<Template> loaded = TemplateReader::Read(std::string_view(bytes), assetName);
    DecodedAsset decoded;
    decoded.Target = Asset(loaded);
    decoded.OptionalDependencies = true;
    const std::vector<Template::AssetUse> uses = loaded->AssetUses();
    std::vector<std::size_t> dependencyOf;
    for (const Template::AssetUse& use : uses) {
        const AssetDependency dependency{use.Asset.AssetName,
                                         use.Asset.SpriteName.empty() ? use.Asset.Kind : AssetKind::SpriteAtlas};
        std::size_t index = 0;
        while (index < decoded.Dependencies.size() && !(decoded.Dependencies[index] == dependency))
            ++index;
        if (index == decoded.Dependencies.size())
            decoded.Dependencies.push_back(dependency);
        dependencyOf.push_back(index);
    }
    decoded.Finish = [uses, dependencyOf, assetName](DecodedAsset&,
                                                     const std::vector<std::shared_ptr<AssetObject>>& objects) {
        for (std::size_t i = 0; i < uses.size(); ++i) {
            const Template::AssetUse& use = uses[i];
            const std::shared_ptr<AssetObject>& object = objects.at(dependencyOf[i]);
            std::shared_ptr<Component> target = use.Target.Lock();
            if (!object || !target)
                continue;
            Asset asset;
            if (!use.Asset.SpriteName.empty()) {
                auto atlas = object->Target(AssetKind::SpriteAtlas).As<SpriteAtlas>();
                auto sprite = atlas ? atlas->GetSprite(use.Asset.SpriteName) : nullptr;
                if (!sprite) {
                    Log::Warning("Template '" + assetName + "': atlas '" + use.Asset.AssetName +
                                 "' has no sprite named '" + use.Asset.SpriteName + "'.");
                    continue;
                }
                asset = Asset(sprite);
            } else {
                asset = object->Target(use.Asset.Kind);
            }
            auto type = ComponentRegistry::FindFor(*target);
            const ComponentProperty* property = type ? type->FindProperty(use.Property) : nullptr;
            if (property && property->SetAsset)
                property->SetAsset(*target, asset);
        }
    };
    return decoded;
}

} // namespace

int KindFamily(AssetKind kind) {
    switch (kind) {
    case AssetKind::Sprite:
    case AssetKind::Texture:
        return static_cast<int>(AssetKind::Sprite);
    case AssetKind::Text:
    case AssetKind::Bytes:
        return static_cast<int>(AssetKind::Text);
    default:
        return static_cast<int>(kind);
    }
}

std::string AssetStem(std::string_view assetName) {
    const std::size_t slash = assetName.find_last_of('/');
    std::string_view file = slash == std::string_view::npos ? assetName : assetName.substr(slash + 1);
    const std::size_t dot = file.find_last_of('.');
    if (dot != std::string_view::npos && dot > 0)
        file = file.substr(0, dot);
    return std::string(file);
}

std::string ResolveAssetName(const std::string& from, const std::string& name) {
    if (name.rfind("Assets/", 0) == 0)
        return name;
    const std::size_t slash = from.find_last_of('/');
    return slash == std::string::npos ? name : from.substr(0, slash + 1) + name;
}

DecodedAsset DecodeAsset(const std::string& assetName, AssetKind kind, std::string bytes) {
    switch (kind) {
    case AssetKind::Template:
        return DecodeTemplate(assetName, bytes);
    case AssetKind::Sprite:
    case AssetKind::Texture:
        return DecodePicture(assetName, bytes);
    case AssetKind::SpriteAtlas:
        return DecodeAtlas(assetName, bytes);
    case AssetKind::Material:
        return DecodeMaterial(assetName, bytes);
    case AssetKind::AudioClip: {
        DecodedAsset decoded;
        std::shared_ptr<AudioClip> clip = AudioClip::Load(Bytes(bytes), AssetStem(assetName));
        clip->SetSource(assetName);
        decoded.Target = Asset(std::move(clip));
        return decoded;
    }
    case AssetKind::Text:
    case AssetKind::Bytes:
    case AssetKind::Auto: {
        DecodedAsset decoded;
        decoded.Target = Asset(std::make_shared<TextAsset>(AssetStem(assetName), std::move(bytes)),
                               kind == AssetKind::Text ? AssetKind::Text : AssetKind::Bytes);
        return decoded;
    }
    }
    throw NotSupportedException("Asset kind " + std::to_string(static_cast<int>(kind)) + " can not be loaded.");
}

} // namespace engine::appfw::detail
