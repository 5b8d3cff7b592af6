#include "framework/core/VexaConfigComponent.h"

#include "engine/appfw/Framework.h"
#include "engine/appfw/LoadDictionaryEventArgs.h"
#include "engine/appfw/LocalizationComponent.h"
#include "engine/appfw/SceneConfig.h"
#include "framework/core/IVexaPlatformServices.h"
#include "framework/core/VexaAssetUtility.h"
#include "framework/core/VexaConstant.h"
#include "framework/core/VexaDebug.h"
#include "framework/core/VexaGameEntryBase.h"
#include "framework/core/VexaNotification.h"

#include <utility>

namespace {

using engine::appfw::SceneConfigCell;
using engine::appfw::SceneConfigValueType;

VexaGroup CellToGroup(const SceneConfigCell& cell) {
    VexaGroup group;
    group.m_Name = cell.Name;
    group.m_Tooltip = cell.Tooltip;
    group.m_Type = static_cast<VexaGroup::DataType>(static_cast<int>(cell.Type));
    group.mStrValue = cell.StrValue;
    group.mIntValue = cell.IntValue;
    group.mBoolValue = cell.BoolValue;
    group.mVec3Value = cell.Vec3Value;
    group.mFloatValue = cell.FloatValue;
    return group;
}

VexaGroupDictionary ToGroups(const engine::appfw::SceneConfigGroup& cells) {
    VexaGroupDictionary groups;
    for (const auto& [key, cell] : cells)
        groups.Set(key, CellToGroup(cell));
    return groups;
}

VexaStringDictionary ToStrings(const engine::appfw::SceneConfigStrings& texts) {
    VexaStringDictionary strings;
    for (const auto& [key, text] : texts)
        strings.Set(key, text);
    return strings;
}

VexaLoadType ToLoadType(int value) {
    if (value < static_cast<int>(VexaLoadType::Text) || value > static_cast<int>(VexaLoadType::Json)) {
        VexaDebug::LogW0("Unknown load type {0} in the scene configuration; OnlyTextInEditor is used.", value);
        return VexaLoadType::OnlyTextInEditor;
    }
    return static_cast<VexaLoadType>(value);
}

bool BoolOf(const VexaGroupDictionary& groups, const std::string& key) {
    const VexaGroup* group = groups.Find(key);
    return group && group->mBoolValue;
}

std::string StrOf(const VexaGroupDictionary& groups, const std::string& key) {
    const VexaGroup* group = groups.Find(key);
    return group ? group->mStrValue : std::string();
}

std::shared_ptr<engine::GameObject> ObjectOf(const VexaGroupDictionary& groups, const std::string& key) {
    const VexaGroup* group = groups.Find(key);
    return group ? group->mGameObjcet : nullptr;
}

} // namespace

std::shared_ptr<VexaConfigComponent> VexaConfigComponent::Create(const engine::appfw::SceneConfig& config) {
    auto component = std::make_shared<VexaConfigComponent>();
    component->ApplySceneConfig(config);
    engine::appfw::Framework::Register(component);
    return component;
}

std::shared_ptr<VexaConfigComponent> VexaConfigComponent::CreateFromFirstScene() {
    return Create(engine::appfw::SceneConfigLoader::LoadFirstScene());
}

void VexaConfigComponent::ApplySceneConfig(const engine::appfw::SceneConfig& config) {
    netConfigs = ToStrings(config.netConfigs);
    mAbTestDic = ToStrings(config.mAbTestDic);
    mQrConfigs = ToStrings(config.mQrConfigs);
    mCustomDic = ToGroups(config.mCustomDic);
    _Resources.clear();
    mAdConfigDic = ToGroups(config.mAdConfigDic);
    ChannelName = config.ChannelName;
    LoadType = ToLoadType(config.LoadType);
    DataVersion = config.DataVersion;
    CodeVersion = config.CodeVersion;
    VersionName = config.VersionName;
    GameId = config.GameId;
    IsDebugTestUrl = config.IsDebugTestUrl;
    IsDebugDeviceID = config.IsDebugDeviceID;
    DebugDeviceUniqueID = config.DebugDeviceUniqueID;
    IsDebugOpenId = config.IsDebugOpenId;
    DebugOpenId = config.DebugOpenId;
    mTestDeviceIds = ToStrings(config.mTestDeviceIds);
    m_Isallowed = config.Isallowed;
}

bool VexaConfigComponent::CustomBool(const std::string& key) const {
    return BoolOf(mCustomDic, key);
}
std::string VexaConfigComponent::CustomStr(const std::string& key) const {
    return StrOf(mCustomDic, key);
}
std::shared_ptr<engine::GameObject> VexaConfigComponent::CustomObject(const std::string& key) const {
    return ObjectOf(mCustomDic, key);
}
int VexaConfigComponent::CustomInt(const std::string& key) const {
    return mCustomDic.At(key).mIntValue;
}
float VexaConfigComponent::CustomFloat(const std::string& key) const {
    return mCustomDic.At(key).mFloatValue;
}
VexaGroup::Vec3 VexaConfigComponent::CustomVec3(const std::string& key) const {
    return mCustomDic.At(key).mVec3Value;
}
std::shared_ptr<engine::Sprite> VexaConfigComponent::CustomSprite(const std::string& key) const {
    return mCustomDic.At(key).mSpriteValue;
}
std::shared_ptr<engine::Font> VexaConfigComponent::CustomFont(const std::string& key) const {
    return mCustomDic.At(key).mFontValue;
}

bool VexaConfigComponent::AdConfigBool(const std::string& key) const {
    return BoolOf(mAdConfigDic, key);
}
std::string VexaConfigComponent::AdConfigStr(const std::string& key) const {
    return StrOf(mAdConfigDic, key);
}
std::shared_ptr<engine::GameObject> VexaConfigComponent::AdConfigObject(const std::string& key) const {
    return ObjectOf(mAdConfigDic, key);
}
int VexaConfigComponent::AdConfigInt(const std::string& key) const {
    return mAdConfigDic.At(key).mIntValue;
}
float VexaConfigComponent::AdConfigFloat(const std::string& key) const {
    return mAdConfigDic.At(key).mFloatValue;
}
VexaGroup::Vec3 VexaConfigComponent::AdConfigVec3(const std::string& key) const {
    return mAdConfigDic.At(key).mVec3Value;
}
std::shared_ptr<engine::Sprite> VexaConfigComponent::AdConfigSprite(const std::string& key) const {
    return mAdConfigDic.At(key).mSpriteValue;
}
std::shared_ptr<engine::Font> VexaConfigComponent::AdConfigFont(const std::string& key) const {
    return mAdConfigDic.At(key).mFontValue;
}

const std::string& VexaConfigComponent::Resources() {
    if (_Resources.empty())
        _Resources = CustomStr(VexaConstant::Config::CustomVexaResources);
    return _Resources;
}

VexaLoadType VexaConfigComponent::GetLoadType() const {
    return LoadType == VexaLoadType::OnlyTextInEditor ? VexaLoadType::Bytes : LoadType;
}

std::string VexaConfigComponent::DeviceUniqueIdentifier() const {
    const auto& platform = VexaGameEntryBase::PlatformServices();
    return platform ? platform->UniqueIdentifier() : std::string();
}

void VexaConfigComponent::SetDeviceUniqueIdentifier(const std::string& value) {
    if (DebugDeviceUniqueID.empty()) {
        const auto& platform = VexaGameEntryBase::PlatformServices();
        DebugDeviceUniqueID = platform ? platform->UniqueIdentifier() : std::string();
    } else {
        DebugDeviceUniqueID = value;
    }
}

bool VexaConfigComponent::IsGM() const {
    return CustomBool(VexaConstant::Config::IsGM);
}
bool VexaConfigComponent::IsDebug() const {
    return CustomBool("isDebug");
}
bool VexaConfigComponent::IsLogLocalWriter() const {
    return CustomBool("LogLocalWriter");
}

bool VexaConfigComponent::IsShowNetLog() const {
    const auto& platform = VexaGameEntryBase::PlatformServices();
    if (!VexaGameEntryBase::VexaConfig() || !platform)
        return false;
    if (platform->IsDebug())
        return true;
    return CustomBool(VexaConstant::Config::ShowNetLog);
}

void VexaConfigComponent::AdTestDeviceIdsc(const std::string& key, const std::string& value) {
    mTestDeviceIds.Add(key, value);
}

void VexaConfigComponent::AddRemoteConfigDic(const std::string& key, const VexaGroup& group) {
    mRemoteConfigDic.Add(key, group);
}

engine::appfw::EventHandler VexaConfigComponent::SuccessHandler() {
    if (auto self = std::static_pointer_cast<VexaConfigComponent>(weak_from_this().lock()))
        return engine::appfw::EventHandler(self, &VexaConfigComponent::OnLoadDictionarySuccess);
    return engine::appfw::EventHandler(this, &VexaConfigComponent::OnLoadDictionarySuccess);
}

engine::appfw::EventHandler VexaConfigComponent::FailureHandler() {
    if (auto self = std::static_pointer_cast<VexaConfigComponent>(weak_from_this().lock()))
        return engine::appfw::EventHandler(self, &VexaConfigComponent::OnLoadDictionaryFailure);
    return engine::appfw::EventHandler(this, &VexaConfigComponent::OnLoadDictionaryFailure);
}

bool VexaConfigComponent::IsOwnRequest(const std::any& userData) const {
    if (auto* owned = std::any_cast<std::shared_ptr<VexaConfigComponent>>(&userData))
        return owned->get() == this;
    if (auto* raw = std::any_cast<VexaConfigComponent*>(&userData))
        return *raw == this;
    return false;
}

void VexaConfigComponent::LoadDictionary(const std::string& dictionaryName) {
    using engine::appfw::LoadDictionaryFailureEventArgs;
    using engine::appfw::LoadDictionarySuccessEventArgs;

    const auto& localization = VexaGameEntryBase::Localization();
    const auto& event = VexaGameEntryBase::Event();
    if (!localization || !event) {
        VexaDebug::Error("Can not load dictionary '" + dictionaryName +
                         "': the localization or event component is not bound yet.");
        return;
    }
    localization->RemoveAllRawStrings();

    // A second load before the first has answered keeps the one subscription of each handler.
    const auto success = SuccessHandler();
    const auto failure = FailureHandler();
    if (!event->Check(LoadDictionarySuccessEventArgs::EventId, success))
        event->Subscribe(LoadDictionarySuccessEventArgs::EventId, success);
    if (!event->Check(LoadDictionaryFailureEventArgs::EventId, failure))
        event->Subscribe(LoadDictionaryFailureEventArgs::EventId, failure);

    const std::string path = VexaAssetUtility::GetDictionaryAsset(dictionaryName, VexaLoadType::Json);
    VexaDebug::Log(path, VexaDebug::blackTheme, "");

    std::any requester;
    if (auto self = std::static_pointer_cast<VexaConfigComponent>(weak_from_this().lock()))
        requester = self;
    else
        requester = this;
    localization->ReadData(path, std::move(requester));
}

void VexaConfigComponent::OnLoadDictionarySuccess(std::any sender, engine::appfw::GameEventArgs& e) {
    auto* args = dynamic_cast<engine::appfw::LoadDictionarySuccessEventArgs*>(&e);
    if (!args || !IsOwnRequest(args->UserData()))
        return;
    const std::string assetName = args->DictionaryAssetName();
    std::any self;
    if (auto owned = weak_from_this().lock())
        self = std::static_pointer_cast<VexaConfigComponent>(owned);
    VexaNotification::Push(std::move(self), VexaConstant::Notification::EID_UI_BASE,
                           std::string(VexaConstant::Notification::LANGUAGE), std::any());
    Unsubscribe();
    VexaDebug::Info("Load dictionary '" + assetName + "' OK.", "3CE310", "");
    (void)sender;
}

void VexaConfigComponent::OnLoadDictionaryFailure(std::any sender, engine::appfw::GameEventArgs& e) {
    auto* args = dynamic_cast<engine::appfw::LoadDictionaryFailureEventArgs*>(&e);
    if (!args || !IsOwnRequest(args->UserData()))
        return;
    const std::string assetName = args->DictionaryAssetName();
    const std::string errorMessage = args->ErrorMessage();
    Unsubscribe();
    // The failure record carries only the asset name, so it stands for the requested name too.
    VexaDebug::Error("Can not load dictionary '" + assetName + "' from '" + assetName + "' with error message '" +
                     errorMessage + "'.");
    (void)sender;
}

void VexaConfigComponent::Unsubscribe() {
    using engine::appfw::LoadDictionaryFailureEventArgs;
    using engine::appfw::LoadDictionarySuccessEventArgs;
    const auto& event = VexaGameEntryBase::Event();
    if (!event)
        return;
    const auto success = SuccessHandler();
    const auto failure = FailureHandler();
    if (event->Check(LoadDictionarySuccessEventArgs::EventId, success))
        event->Unsubscribe(LoadDictionarySuccessEventArgs::EventId, success);
    if (event->Check(LoadDictionaryFailureEventArgs::EventId, failure))
        event->Unsubscribe(LoadDictionaryFailureEventArgs::EventId, failure);
}
