/*
 * Builds asset paths under Assets/GameMain from an asset name and, where needed, a root name,
 * module or load type. The resource root and the language are read from the game entry on each
 * call, so a path built earlier does not follow a later change of either. The functions only join
 * text and do not check that an asset exists.
 */
#include "framework/core/VexaAssetUtility.h"

#include "engine/appfw/Language.h"
#include "engine/appfw/LocalizationComponent.h"
#include "framework/core/VexaConfigComponent.h"
#include "framework/core/VexaGameEntryBase.h"
#include "framework/core/VexaString.h"

namespace {

std::string Root() {
    // Without a config component the root is empty and its path segment stays empty: font "Main"
    // gives "Assets/GameMain//Fonts/Main.ttf".
    const auto& config = VexaGameEntryBase::VexaConfig();
    return config ? config->Resources() : std::string();
}

std::string LanguageName() {
    const auto& localization = VexaGameEntryBase::Localization();
    return localization ? engine::appfw::ToString(localization->Language()) : std::string();
}

// The folder must bring its own trailing slash, because TemplateFolder is appended to it directly.
std::string Template(const std::string& folder, const std::string& name) {
    return folder + VexaAssetUtility::TemplateFolder + "/" + name + VexaAssetUtility::TemplateExtension;
}

} // namespace

std::string VexaAssetUtility::GetConfigAsset(const std::string& assetName, VexaLoadType loadType) {
    // Configs lie outside the resource root, so this path is the same for every root. Any load
    // type but Text, Json included, gives "bytes".
    return VexaString::Format("Assets/GameMain/Configs/{0}.{1}", assetName,
                              loadType == VexaLoadType::Text ? "txt" : "bytes");
}

std::string VexaAssetUtility::GetDataTableAsset(const std::string& assetName, VexaLoadType loadType) {
    // Load type picks both the folder and the extension; Json takes the Bytes branch.
    if (loadType == VexaLoadType::Text)
        return VexaString::Format("Assets/GameMain/{0}/DataTables/Txt/{1}.txt", Root(), assetName);
    return VexaString::Format("Assets/GameMain/{0}/DataTables/Bytes/{1}.bytes", Root(), assetName);
}

std::string VexaAssetUtility::GetDictionaryAsset(const std::string& assetName, VexaLoadType loadType) {
    // Text means "xml" here, unlike configs and data tables, where it means "txt". Anything but
    // Json and Text stays "bytes".
    const char* extension = "bytes";
    if (loadType == VexaLoadType::Json)
        extension = "json";
    else if (loadType == VexaLoadType::Text)
        extension = "xml";
    return VexaString::Format("Assets/GameMain/{0}/Localization/{1}/Dictionaries/{2}.{3}", Root(), LanguageName(),
                              assetName, extension);
}

std::string VexaAssetUtility::GetFontAsset(const std::string& assetName) {
    return VexaString::Format("Assets/GameMain/{0}/Fonts/{1}.ttf", Root(), assetName);
}

std::string VexaAssetUtility::GetSceneAsset(const std::string& assetName) {
    return VexaString::Format("Assets/GameMain/{0}/Scenes/{1}", Root(), assetName) + SceneExtension;
}

std::string VexaAssetUtility::GetSoundAsset(const std::string& assetName, const std::string& format) {
    // The format is given without its dot, as "mp3" or "wav".
    return VexaString::Format("Assets/GameMain/{0}/Sounds/{1}.{2}", Root(), assetName, format);
}

std::string VexaAssetUtility::GetEntityAsset(const std::string& assetName, bool isCust) {
    // A custom entity brings its own folder in the name: "Pets/Cat" lands directly under the root,
    // where the default branch would put it under Entity/.
    if (isCust)
        return VexaString::Format("Assets/GameMain/{0}/{1}", Root(), assetName) + TemplateExtension;
    return VexaString::Format("Assets/GameMain/{0}/Entity/{1}", Root(), assetName) + TemplateExtension;
}

std::string VexaAssetUtility::GetUIFormAsset(const std::string& assetName, const std::string& moduleName,
                                             const std::string& rootName) {
    // Without a module the form comes from the fixed UI folder and rootName is ignored. With one,
    // it comes from the template folder inside that module.
    if (moduleName.empty())
        return VexaString::Format("Assets/GameMain/{0}/UI/{1}", Root(), assetName) + TemplateExtension;
    return Template(VexaString::Format("Assets/GameMain/{0}/{1}/{2}/", Root(), rootName, moduleName), assetName);
}

std::string VexaAssetUtility::GetUISpriteAsset(const std::string& assetName, const std::string& moduleName,
                                               const std::string& rootName) {
    // Without a module there is no Sprites folder either, which gives the same path as GetUIAsset.
    if (moduleName.empty())
        return VexaString::Format("Assets/GameMain/{0}/{1}/{2}.png", Root(), rootName, assetName);
    return VexaString::Format("Assets/GameMain/{0}/{1}/{2}/Sprites/{3}.png", Root(), rootName, moduleName, assetName);
}

std::string VexaAssetUtility::GetUIAsset(const std::string& assetName, const std::string& rootName) {
    return VexaString::Format("Assets/GameMain/{0}/{1}/{2}.png", Root(), rootName, assetName);
}

std::string VexaAssetUtility::GetUIFullPathAsset(const std::string& assetName, const std::string& rootName) {
    // No extension is added, so the asset name must include it.
    return VexaString::Format("Assets/GameMain/{0}/{1}/{2}", Root(), rootName, assetName);
}

std::string VexaAssetUtility::GetModuleFullPathAsset(const std::string& assetName, const std::string& rootName) {
    return VexaString::Format("Assets/GameMain/{0}/{1}/{2}", Root(), rootName, assetName);
}

std::string VexaAssetUtility::GetMaterialAsset(const std::string& assetName, bool isOther) {
    // With isOther set the name carries its own folder and the Material folder is left out.
    if (isOther)
        return VexaString::Format("Assets/GameMain/{0}/{1}.mat", Root(), assetName);
    return VexaString::Format("Assets/GameMain/{0}/Material/{1}.mat", Root(), assetName);
}

std::string VexaAssetUtility::GetUIMaterialAsset(const std::string& assetName, const std::string& rootName) {
    return VexaString::Format("Assets/GameMain/{0}/{1}/Material/{2}.mat", Root(), rootName, assetName);
}

std::string VexaAssetUtility::GetTextureAsset(const std::string& assetName, const std::string& rootName) {
    return VexaString::Format("Assets/GameMain/{0}/{1}/{2}.png", Root(), rootName, assetName);
}

std::string VexaAssetUtility::GetTemplateAsset(const std::string& assetName, const std::string& rootName) {
    return Template(VexaString::Format("Assets/GameMain/{0}/{1}/", Root(), rootName), assetName);
}

std::string VexaAssetUtility::GetEffectTemplateAsset(const std::string& assetName) {
    return Template(VexaString::Format("Assets/GameMain/{0}/Effects/", Root()), assetName);
}

std::string VexaAssetUtility::GetAtlasAsset(const std::string& assetName, const std::string& rootName) {
    // The module is the part before the first "_"; a name without one, or starting with one, is its own module.
    const std::size_t underscore = assetName.find('_');
    // Only the first "_" splits: "Shop_Item_1" has module "Shop" and gives
    // ".../Shop/Atlas/Shop_Item_1.spriteatlas", while "Common" gives
    // ".../Common/Atlas/Common.spriteatlas".
    const std::string module =
        underscore == std::string::npos || underscore == 0 ? assetName : assetName.substr(0, underscore);
    return VexaString::Format("Assets/GameMain/{0}/{1}/{2}/Atlas/{3}.spriteatlas", Root(), rootName, module, assetName);
}

std::string VexaAssetUtility::GetModelAsset(const std::string& assetName, const std::string& rootName) {
    // The extension is in capitals, which matters wherever paths are compared by case.
    return VexaString::Format("Assets/GameMain/{0}/{1}/{2}.FBX", Root(), rootName, assetName);
}

std::string VexaAssetUtility::GetAnimationAsset(const std::string& assetName, const std::string& rootName) {
    return VexaString::Format("Assets/GameMain/{0}/{1}/{2}.anim", Root(), rootName, assetName);
}

std::string VexaAssetUtility::GetAssetFile(const std::string& assetName) {
    // There is no root name parameter, so any folder below the resource root must be part of the
    // asset name.
    return VexaString::Format("Assets/GameMain/{0}/{1}.asset", Root(), assetName);
}

std::string VexaAssetUtility::GetHotfixDLLAsset(const std::string& assetName) {
    return VexaString::Format("Assets/GameMain/{0}/HotfixDLL/{1}.bytes", Root(), assetName);
}

std::string VexaAssetUtility::GetCombinePath(const std::vector<std::string>& parts) {
    // Joined as file-system paths are: a rooted part starts the path again, empty parts are skipped.
    std::string path;
    for (const std::string& part : parts) {
        if (part.empty())
            continue;
        // The test for an empty path also guards the back() call below, which needs at least one
        // character. For example "a", "b/", "c" gives "a/b/c", while "a", "/b", "c" gives "/b/c".
        if (part.front() == '/' || part.front() == '\\' || path.empty()) {
            path = part;
        } else {
            if (path.back() != '/' && path.back() != '\\')
                path.push_back('/');
            path += part;
        }
    }
    // Separators are unified last, so parts may use either kind; that is why the tests above
    // accept both. No parts, or only empty ones, give an empty string.
    for (char& c : path)
        if (c == '\\')
            c = '/';
    return path;
}
