#pragma once

#include "engine/appfw/EventComponent.h"
#include "engine/appfw/FrameworkComponent.h"
#include "framework/core/VexaGroupDictionary.h"
#include "framework/core/VexaLoadType.h"

#include <any>
#include <memory>
#include <string>

namespace engine::appfw {
struct SceneConfig;
} // namespace engine::appfw

// The framework's configuration component: the first scene's value groups, string tables, build numbers and
// debug switches, read by key; and the loading of the current language's dictionary.
class VexaConfigComponent : public engine::appfw::FrameworkComponent {
public:
    VexaConfigComponent() = default;

    // A component holding the values of the configuration, registered with the framework.
    static std::shared_ptr<VexaConfigComponent> Create(const engine::appfw::SceneConfig& config);
    // The component of the first scene's configuration file under the content root.
    static std::shared_ptr<VexaConfigComponent> CreateFromFirstScene();
    // Replaces the groups, tables and values with those of the configuration.
    void ApplySceneConfig(const engine::appfw::SceneConfig& config);

    // Value groups. Bool, text and object readers answer false, "" and null for an absent key; the others
    // need the key and fail with KeyNotFoundException without it.
    bool CustomBool(const std::string& key) const;
    std::string CustomStr(const std::string& key) const;
    std::shared_ptr<engine::GameObject> CustomObject(const std::string& key) const;
    int CustomInt(const std::string& key) const;
    float CustomFloat(const std::string& key) const;
    VexaGroup::Vec3 CustomVec3(const std::string& key) const;
    std::shared_ptr<engine::Sprite> CustomSprite(const std::string& key) const;
    std::shared_ptr<engine::Font> CustomFont(const std::string& key) const;
    bool AdConfigBool(const std::string& key) const;
    std::string AdConfigStr(const std::string& key) const;
    std::shared_ptr<engine::GameObject> AdConfigObject(const std::string& key) const;
    int AdConfigInt(const std::string& key) const;
    float AdConfigFloat(const std::string& key) const;
    VexaGroup::Vec3 AdConfigVec3(const std::string& key) const;
    std::shared_ptr<engine::Sprite> AdConfigSprite(const std::string& key) const;
    std::shared_ptr<engine::Font> AdConfigFont(const std::string& key) const;

    // The asset root, "CustomVexaResources" of the custom group. An empty answer is not kept, so the key is
    // read again on the next call.
    const std::string& Resources();
    // LoadType, with OnlyTextInEditor answered as Bytes.
    VexaLoadType GetLoadType() const;

    // The platform's identifier while the Platform slot is bound, else "".
    std::string DeviceUniqueIdentifier() const;
    // Stores the value in DebugDeviceUniqueID; while that is still empty, the platform's identifier instead.
    void SetDeviceUniqueIdentifier(const std::string& value);
    const std::string& OpenIdUniqueIdentifier() const { return DebugOpenId; }
    void SetOpenIdUniqueIdentifier(std::string value) { DebugOpenId = std::move(value); }

    bool IsGM() const;
    bool IsDebug() const;
    bool IsLogLocalWriter() const;
    // False until both the VexaConfig and the Platform slot are bound; then the platform's debug mode or
    // "ShowNetLog".
    bool IsShowNetLog() const;

    void AdTestDeviceIdsc(const std::string& key, const std::string& value);
    // A key already present fails with ArgumentException.
    void AddRemoteConfigDic(const std::string& key, const VexaGroup& group);

    VexaStringDictionary& NetConfigs() { return netConfigs; }
    void SetNetConfigs(VexaStringDictionary value) { netConfigs = std::move(value); }
    VexaStringDictionary& AbTestDic() { return mAbTestDic; }
    void SetAbTestDic(VexaStringDictionary value) { mAbTestDic = std::move(value); }
    VexaStringDictionary& QrConfigs() { return mQrConfigs; }
    void SetQrConfigs(VexaStringDictionary value) { mQrConfigs = std::move(value); }
    VexaGroupDictionary& CustomDic() { return mCustomDic; }
    void SetCustomDic(VexaGroupDictionary value) { mCustomDic = std::move(value); }
    VexaGroupDictionary& AdConfigDic() { return mAdConfigDic; }
    void SetAdConfigDic(VexaGroupDictionary value) { mAdConfigDic = std::move(value); }
    VexaStringDictionary& TestDeviceIds() { return mTestDeviceIds; }
    void SetTestDeviceIds(VexaStringDictionary value) { mTestDeviceIds = std::move(value); }
    VexaGroupDictionary& RemoteConfigDic() { return mRemoteConfigDic; }
    void SetRemoteConfigDic(VexaGroupDictionary value) { mRemoteConfigDic = std::move(value); }
    bool Isallowed() const { return m_Isallowed; }
    void SetIsallowed(bool value) { m_Isallowed = value; }

    // Drops the loaded texts and reads the named dictionary of the current language; when it has loaded,
    // a "Language" notification goes out on the forms' channel.
    void LoadDictionary(const std::string& dictionaryName);
    void OnLoadDictionarySuccess(std::any sender, engine::appfw::GameEventArgs& e);
    void OnLoadDictionaryFailure(std::any sender, engine::appfw::GameEventArgs& e);
    // Removes both dictionary handlers.
    void Unsubscribe();

    VexaStringDictionary netConfigs;
    VexaStringDictionary mAbTestDic;
    VexaStringDictionary mQrConfigs;
    VexaGroupDictionary mCustomDic;
    std::string _Resources;
    VexaGroupDictionary mAdConfigDic;
    std::string ChannelName = "default";
    VexaLoadType LoadType = VexaLoadType::OnlyTextInEditor;
    int DataVersion = 1;
    int CodeVersion = 1;
    std::string VersionName = "1.0.0";
    int GameId = 1;
    bool IsDebugTestUrl = false;
    bool IsDebugDeviceID = false;
    std::string DebugDeviceUniqueID;
    bool IsDebugOpenId = false;
    std::string DebugOpenId = "123456";
    VexaStringDictionary mTestDeviceIds;
    VexaGroupDictionary mRemoteConfigDic;

private:
    engine::appfw::EventHandler SuccessHandler();
    engine::appfw::EventHandler FailureHandler();
    bool IsOwnRequest(const std::any& userData) const;

    bool m_Isallowed = false;
};
