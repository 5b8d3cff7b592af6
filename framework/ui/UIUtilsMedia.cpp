#include "framework/ui/UIUtils.h"

#include "engine/base/Utf16.h"
#include "engine/render/Font.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Canvas.h"
#include "framework/core/VexaAssetUtility.h"
#include "framework/core/VexaDebug.h"
#include "framework/core/VexaString.h"
#include "framework/ui/UIUtilsInternal.h"

#include <exception>
#include <stdexcept>
#include <unordered_map>
#include <utility>

// Materials, textures and the measuring and sorting utilities of the picture binder.

using namespace uiutils_detail;

namespace {

constexpr const char* kGrayImage = "GrayImage";
constexpr const char* kEmissionMap = "_EmissionMap";

// The material asset path each image widget asked for last, so that an older load does not overwrite it.
std::unordered_map<const engine::Object*, std::string> s_MaterialWanted;

std::string TextureAssetOf(const std::string& path) {
    return VexaAssetUtility::GetTextureAsset(path, "Texture");
}

void LogTextureFailure(const std::string& path, const std::string& assetName, const std::string& message) {
    FrameworkError(VexaString::Format("Can not load texture2D '{0}' from '{1}' with error message '{2}'.", path,
                                      assetName, message));
}

void LogMaterialFailure(const std::string& path, const std::string& assetName, const std::string& message) {
    FrameworkError(VexaString::Format("Can not load material '{0}' from '{1}' with error message '{2}'.", path,
                                      assetName, message));
}

void LogApplyError(const std::string& assetName, const std::exception& error) {
    FrameworkError(VexaString::Format("error = {0}", std::string(error.what())) + " (" + assetName + ")");
}

// Loads assetName as `kind` and hands it to apply; failures are logged with the requested path.
void LoadAndApply(const std::string& requestedPath, const std::string& assetName, AssetKind kind,
                  std::function<void(const Asset&)> apply) {
    const auto resources = Resources();
    if (!resources) {
        FrameworkError("UIUtils: no resource component to load '" + assetName + "'");
        return;
    }
    LoadAssetCallbacks callbacks;
    callbacks.LoadAssetSuccess = [assetName, apply = std::move(apply)](const std::string&, const Asset& asset, float,
                                                                       const std::any&) {
        try {
            apply(asset);
        } catch (const std::exception& error) {
            LogApplyError(assetName, error);
        }
    };
    callbacks.LoadAssetFailure = [requestedPath, kind](const std::string& name, LoadResourceStatus,
                                                       const std::string& message, const std::any&) {
        if (kind == AssetKind::Material)
            LogMaterialFailure(requestedPath, name, message);
        else
            LogTextureFailure(requestedPath, name, message);
    };
    resources->LoadAsset(assetName, kind, callbacks);
}

std::shared_ptr<engine::Texture> TextureOf(const Asset& asset) {
    std::shared_ptr<engine::Texture> texture = asset.As<engine::Texture>();
    if (!texture)
        throw std::runtime_error("the asset is not a texture");
    return texture;
}

std::shared_ptr<engine::Material> MaterialOf(const Asset& asset) {
    std::shared_ptr<engine::Material> material = asset.As<engine::Material>();
    if (!material)
        throw std::runtime_error("the asset is not a material");
    return material;
}

void PutMaterial(engine::Image& image, const std::shared_ptr<engine::Material>& material) {
    image.SetMaterial(material);
    image.SetMaterialDirty();
}

std::shared_ptr<engine::Material> SharedSlot(engine::Renderer& renderer, int idx) {
    const auto& materials = renderer.sharedMaterials();
    if (idx < 0 || static_cast<std::size_t>(idx) >= materials.size() || !materials[static_cast<std::size_t>(idx)])
        throw std::out_of_range("the renderer has no material in slot " + std::to_string(idx));
    return materials[static_cast<std::size_t>(idx)];
}

} // namespace

void UIUtils::ReplaceRawImageInTextures(const engine::Ref<engine::RawImage>& obj, const std::string& imagePath) {
    RegisterReset();
    if (!obj) {
        VexaDebug::Error(VexaString::Format("ReplaceRawImageInTextures obj is null,{0}", imagePath));
        return;
    }
    if (auto cached = TextureDict.find(imagePath); cached != TextureDict.end()) {
        obj->SetTexture(cached->second);
        return;
    }
    const auto resources = Resources();
    if (!resources) {
        FrameworkError("UIUtils: no resource component to load '" + imagePath + "'");
        return;
    }
    const std::string assetName = TextureAssetOf(imagePath);
    LoadAssetCallbacks callbacks;
    callbacks.LoadAssetSuccess = [imagePath](const std::string&, const Asset& asset, float, const std::any& userData) {
        const auto* widget = std::any_cast<engine::Ref<engine::RawImage>>(&userData);
        try {
            if (!TextureDict.count(imagePath))
                if (std::shared_ptr<engine::Texture2D> texture = asset.As<engine::Texture2D>())
                    TextureDict[imagePath] = std::move(texture);
            if (widget && *widget) {
                auto cached = TextureDict.find(imagePath);
                if (cached == TextureDict.end())
                    throw std::runtime_error("the asset is not a two-dimensional texture");
                (*widget)->SetTexture(cached->second);
            }
        } catch (const std::exception& error) {
            const bool alive = widget && *widget;
            FrameworkError(VexaString::Format(
                "userData:{1}\nuserData as Image:{2}\nasset:{3}\nasset as Sprite:{4}\n UpdataImageError = {0}",
                std::string(error.what()), alive ? (*widget)->name() : std::string("null"),
                alive ? (*widget)->name() : std::string("null"), std::string(engine::appfw::ToString(asset.Kind())),
                asset.Is<engine::Sprite>() ? std::string("Sprite") : std::string("null")));
        }
    };
    callbacks.LoadAssetFailure = [imagePath](const std::string& name, LoadResourceStatus, const std::string& message,
                                             const std::any&) { LogTextureFailure(imagePath, name, message); };
    resources->LoadAsset(assetName, AssetKind::Texture, callbacks, obj);
}

void UIUtils::ReplaceImageMaterial(const engine::Ref<engine::Image>& obj, const std::string& materialPath,
                                   const std::string& rootName) {
    RegisterReset();
    if (!obj) {
        VexaDebug::Error(VexaString::Format("ReplaceImageMaterial obj is null,{0}", materialPath));
        return;
    }
    const std::string assetName = VexaAssetUtility::GetUIMaterialAsset(materialPath, rootName);
    s_MaterialWanted[obj.Identity()] = assetName;
    if (auto cached = MaterialDict.find(assetName); cached != MaterialDict.end()) {
        PutMaterial(*obj, cached->second);
        return;
    }
    const auto resources = Resources();
    if (!resources) {
        FrameworkError("UIUtils: no resource component to load '" + assetName + "'");
        return;
    }
    LoadAssetCallbacks callbacks;
    callbacks.LoadAssetSuccess = [assetName, materialPath](const std::string&, const Asset& asset, float,
                                                           const std::any& userData) {
        try {
            std::shared_ptr<engine::Material>& stored = MaterialDict[assetName];
            if (!stored)
                stored = MaterialOf(asset);
            if (materialPath == kGrayImage && !GrayMaterial)
                GrayMaterial = stored;
            const auto& widget = std::any_cast<const engine::Ref<engine::Image>&>(userData);
            auto wanted = s_MaterialWanted.find(widget.Identity());
            if (wanted == s_MaterialWanted.end() || wanted->second != assetName)
                return;
            s_MaterialWanted.erase(wanted);
            if (widget)
                PutMaterial(*widget, stored);
        } catch (const std::exception& error) {
            MaterialDict.erase(assetName);
            LogApplyError(assetName, error);
        }
    };
    callbacks.LoadAssetFailure = [materialPath](const std::string& name, LoadResourceStatus, const std::string& message,
                                                const std::any&) { LogMaterialFailure(materialPath, name, message); };
    resources->LoadAsset(assetName, AssetKind::Material, callbacks, obj);
}

void UIUtils::SetGray(const engine::Ref<engine::Transform>& root, bool gray, const std::string& rootName) {
    if (!root)
        return;
    for (const engine::Ref<engine::Image>& image : root->GetComponentsInChildren<engine::Image>(true)) {
        if (gray) {
            ReplaceImageMaterial(image, kGrayImage, rootName);
        } else {
            s_MaterialWanted.erase(image.Identity());
            image->SetMaterial(nullptr);
        }
    }
}

void UIUtils::SetGray(const engine::Ref<engine::Image>& img, bool gray, const std::string& rootName) {
    if (!img)
        return;
    if (!gray) {
        s_MaterialWanted.erase(img.Identity());
        img->SetMaterial(nullptr);
        return;
    }
    if (!img->hasOwnMaterial() || img->material()->name() != kGrayImage)
        ReplaceImageMaterial(img, kGrayImage, rootName);
}

void UIUtils::ReplaceMaterialTexture(const engine::Ref<engine::Renderer>& matRenderer, int idx,
                                     const std::string& materialPath) {
    const std::string assetName = TextureAssetOf(materialPath);
    LoadAndApply(materialPath, assetName, AssetKind::Texture, [matRenderer, idx](const Asset& asset) {
        if (!matRenderer)
            throw std::runtime_error("the renderer is gone");
        SharedSlot(*matRenderer, idx)->SetTexture(engine::Material::MainTexture, TextureOf(asset));
    });
}

void UIUtils::ReplaceMaterialTexture(const std::shared_ptr<engine::Material>& material,
                                     const std::string& materialPath) {
    const std::string assetName = TextureAssetOf(materialPath);
    LoadAndApply(materialPath, assetName, AssetKind::Texture, [material](const Asset& asset) {
        if (!material)
            throw std::runtime_error("no material");
        material->SetTexture(engine::Material::MainTexture, TextureOf(asset));
    });
}

void UIUtils::ReplaceMaterialEmissionTexture(const std::shared_ptr<engine::Material>& material,
                                             const std::string& emissionFile) {
    const std::string assetName = TextureAssetOf(emissionFile);
    LoadAndApply(emissionFile, assetName, AssetKind::Texture, [material](const Asset& asset) {
        if (!material)
            throw std::runtime_error("no material");
        material->SetTexture(kEmissionMap, TextureOf(asset));
    });
}

void UIUtils::ReplaceMaterialEmissionTexture(const std::shared_ptr<engine::Material>& material,
                                             const std::shared_ptr<engine::Texture>& mainTex,
                                             const std::shared_ptr<engine::Texture>& emission) {
    if (!material) {
        VexaDebug::Error("ReplaceMaterialEmissionTexture material is null");
        return;
    }
    material->SetTexture(engine::Material::MainTexture, mainTex);
    if (emission)
        material->SetTexture(kEmissionMap, emission);
}

void UIUtils::ReplaceMaterial(const engine::Ref<engine::Renderer>& matRenderer, int idx,
                              const std::string& materialPath) {
    const std::string assetName = VexaAssetUtility::GetMaterialAsset(materialPath, false);
    LoadAndApply(materialPath, assetName, AssetKind::Material, [matRenderer, idx](const Asset& asset) {
        if (!matRenderer)
            throw std::runtime_error("the renderer is gone");
        std::vector<std::shared_ptr<engine::Material>> materials = matRenderer->sharedMaterials();
        if (idx < 0 || static_cast<std::size_t>(idx) >= materials.size())
            throw std::out_of_range("the renderer has no material slot " + std::to_string(idx));
        materials[static_cast<std::size_t>(idx)] = MaterialOf(asset);
        matRenderer->SetSharedMaterials(std::move(materials));
    });
}

void UIUtils::ReplaceMaterial(const std::string& materialPath, const MaterialAction& onSucceed) {
    OutputMaterial(materialPath, onSucceed, false);
}

void UIUtils::OutputTexture(const std::string& texPath, const TextureAction& callBack) {
    const std::string assetName = TextureAssetOf(texPath);
    LoadAndApply(texPath, assetName, AssetKind::Texture, [callBack](const Asset& asset) {
        std::shared_ptr<engine::Texture> texture = TextureOf(asset);
        if (!callBack)
            throw std::bad_function_call();
        callBack(texture);
    });
}

void UIUtils::OutputMaterial(const std::string& materialPath, const MaterialAction& callBack, bool isOther) {
    const std::string assetName = VexaAssetUtility::GetMaterialAsset(materialPath, isOther);
    LoadAndApply(materialPath, assetName, AssetKind::Material, [callBack](const Asset& asset) {
        std::shared_ptr<engine::Material> material = MaterialOf(asset);
        if (callBack)
            callBack(material);
    });
}

engine::Rect UIUtils::GetScreenCoordinates(const engine::Ref<engine::RectTransform>& uiElement,
                                           const engine::Ref<engine::Camera>& watchCamera) {
    if (!uiElement)
        return {};
    std::array<engine::Vector3, 4> corners;
    uiElement->GetWorldCorners(corners);
    engine::Vector3 bottomLeft = corners[0];
    engine::Vector3 topRight = corners[2];
    if (watchCamera) {
        bottomLeft = watchCamera->WorldToScreenPoint(bottomLeft);
        topRight = watchCamera->WorldToScreenPoint(topRight);
    }
    return {bottomLeft.x, bottomLeft.y, topRight.x - bottomLeft.x, topRight.y - bottomLeft.y};
}

float UIUtils::GetTextWidth(const engine::Ref<engine::Text>& text, bool isSplit) {
    if (!text || !text->font())
        return 0.0f;
    std::string characters = text->text();
    if (isSplit)
        characters = characters.substr(0, characters.find('\n'));
    const int size = text->fontSize();
    engine::Font& font = *text->font();
    font.RequestCharactersInTexture(characters, size, engine::FontStyle::Normal);
    float width = 0.0f;
    for (std::size_t offset = 0; offset < characters.size();) {
        const char32_t character = engine::Utf16::DecodeCodePoint(characters, offset);
        engine::CharacterInfo info;
        if (font.GetCharacterInfo(character, info, size, engine::FontStyle::Normal))
            width += info.advance;
    }
    return width;
}

float UIUtils::GetHeightScale() {
    const int height = engine::Screen::height();
    return height < 1920 ? 1.0f : static_cast<float>(height) / 1920.0f;
}

void UIUtils::SetParticleOrder(const engine::Ref<engine::Transform>& transform,
                               const engine::Ref<engine::GameObject>& targer, int zOrder) {
    if (!transform)
        return;
    engine::Ref<engine::Canvas> canvas = transform->GetComponentInParent<engine::Canvas>(true);
    if (!canvas) {
        VexaDebug::Error("SetParticleOrder: '" + transform->name() + "' lies under no canvas");
        return;
    }
    SetParticleOrder(targer, canvas->sortingOrder(), zOrder);
}

void UIUtils::SetParticleOrder(const engine::Ref<engine::GameObject>& targer, int targerOrder, int zOrder) {
    if (!targer)
        return;
    for (const engine::Ref<engine::ParticleSystemRenderer>& renderer :
         targer->GetComponentsInChildren<engine::ParticleSystemRenderer>(true))
        renderer->SetSortingOrder(targerOrder + zOrder);
}
