#pragma once

#include "framework/core/VexaLoadType.h"

#include <string>
#include <vector>

// Asset path templates. Every path starts with "Assets/GameMain/" and, except for configuration assets,
// the asset root configured as "CustomVexaResources".
class VexaAssetUtility {
public:
    // The file extension of a saved scene-object template, the folder that holds such templates inside a
    // module, and the extension of a saved scene.
    static constexpr const char* TemplateExtension = ".template";
    static constexpr const char* TemplateFolder = "Templates";
    static constexpr const char* SceneExtension = ".scene";

    static std::string GetConfigAsset(const std::string& assetName, VexaLoadType loadType);
    static std::string GetDataTableAsset(const std::string& assetName, VexaLoadType loadType);
    static std::string GetDictionaryAsset(const std::string& assetName, VexaLoadType loadType);
    static std::string GetFontAsset(const std::string& assetName);
    static std::string GetSceneAsset(const std::string& assetName);
    static std::string GetSoundAsset(const std::string& assetName, const std::string& format);
    static std::string GetEntityAsset(const std::string& assetName, bool isCust);
    // An empty module name selects the path without a module folder.
    static std::string GetUIFormAsset(const std::string& assetName, const std::string& moduleName,
                                      const std::string& rootName);
    static std::string GetUISpriteAsset(const std::string& assetName, const std::string& moduleName,
                                        const std::string& rootName);
    static std::string GetUIAsset(const std::string& assetName, const std::string& rootName);
    static std::string GetUIFullPathAsset(const std::string& assetName, const std::string& rootName);
    static std::string GetModuleFullPathAsset(const std::string& assetName, const std::string& rootName);
    static std::string GetMaterialAsset(const std::string& assetName, bool isOther);
    static std::string GetUIMaterialAsset(const std::string& assetName, const std::string& rootName);
    static std::string GetTextureAsset(const std::string& assetName, const std::string& rootName);
    static std::string GetTemplateAsset(const std::string& assetName, const std::string& rootName);
    static std::string GetEffectTemplateAsset(const std::string& assetName);
    static std::string GetAtlasAsset(const std::string& assetName, const std::string& rootName);
    static std::string GetModelAsset(const std::string& assetName, const std::string& rootName);
    static std::string GetAnimationAsset(const std::string& assetName, const std::string& rootName);
    static std::string GetAssetFile(const std::string& assetName);
    static std::string GetHotfixDLLAsset(const std::string& assetName);
    static std::string GetCombinePath(const std::vector<std::string>& parts);
};
