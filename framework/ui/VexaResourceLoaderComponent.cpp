#include "framework/ui/VexaResourceLoaderComponent.h"

#include "engine/audio/AudioSource.h"
#include "engine/base/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "framework/core/VexaString.h"
#include "framework/ui/UIUtils.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace {

constexpr int CallSuccess = 1;

template <class T> bool HasMaterial(const T& widget, const std::shared_ptr<engine::Material>& mask) {
    if constexpr (std::is_base_of_v<engine::Graphic, T>)
        return widget.hasOwnMaterial() && widget.material() == mask;
    else
        return widget.sharedMaterial() == mask;
}

template <class T> void PutMask(T& widget, const std::shared_ptr<engine::Material>& mask) {
    if (HasMaterial(widget, mask))
        return;
    widget.SetMaterial(mask);
}

} // namespace

void VexaResourceLoaderComponentBase::Init(const std::string& url) {
    (void)url;
}

VexaResourceLoaderComponent::VexaResourceLoaderComponent() = default;

void VexaResourceLoaderComponent::Init(const std::string& url) {
    (void)url;
}

bool VexaResourceLoaderComponent::HasDownImage(const std::string& filePathName) const {
    return HasDownResource(filePathName, ResType::Image);
}

bool VexaResourceLoaderComponent::HasDownSprite(const std::string& filePathName) const {
    return HasDownResource(filePathName, ResType::SpriteRenderer);
}

bool VexaResourceLoaderComponent::HasDownVideo(const std::string& filePathName) const {
    return HasDownResource(filePathName, ResType::Video);
}

bool VexaResourceLoaderComponent::HasDownAudio(const std::string& filePathName) const {
    return HasDownResource(filePathName, ResType::Audio);
}

bool VexaResourceLoaderComponent::HasDownResource(const std::string& filePathName, ResType resType) const {
    (void)filePathName;
    (void)resType;
    return false;
}

void VexaResourceLoaderComponent::PreDownload(const std::string& filePath, ResType resType,
                                              VexaResourceLoaderData::Callfunc callfunc, int priority) {
    (void)filePath;
    (void)resType;
    (void)callfunc;
    (void)priority;
}

void VexaResourceLoaderComponent::StartOnDownloadRes(const std::string& filePath) {
    (void)filePath;
}

void VexaResourceLoaderComponent::CancelLoad(const std::string& filePath) {
    const std::shared_ptr<VexaResourceLoaderData>* entry = m_LoadingDataInfo.Find(filePath);
    if (!entry || !*entry || (*entry)->IsLoading)
        return;
    const std::shared_ptr<VexaResourceLoaderData> load = *entry;
    m_LoadingDataInfo.Remove(filePath);
    load->Release();
}

void VexaResourceLoaderComponent::LoadFinish(const std::string& filePath, int status,
                                             const std::shared_ptr<engine::Sprite>& sprite, bool pre) {
    if (filePath.empty())
        return;
    const std::shared_ptr<VexaResourceLoaderData>* entry = m_LoadingDataInfo.Find(filePath);
    if (!entry || !*entry)
        return;
    const std::shared_ptr<VexaResourceLoaderData> load = *entry;
    std::shared_ptr<VexaResourceLoaderCacheData> cacheData;
    if (status == CallSuccess && !pre && sprite) {
        // Bindings may change the list under us (a callback of a widget); walk a copy.
        const std::vector<engine::Ref<engine::Object>> targets = load->Targets;
        for (const engine::Ref<engine::Object>& target : targets) {
            cacheData = SpawnVexaResourceLoaderCacheData(load->MarkName, filePath, target, sprite);
            if (engine::Ref<engine::Image> image = target.As<engine::Image>()) {
                if (!image->enabled())
                    image->SetEnabled(true);
                image->SetSprite(sprite);
                if (load->isSetNativeSize)
                    UIUtils::SetNativeSize(image);
            }
        }
    }
    if (load->m_Callfunc)
        load->m_Callfunc(status, filePath, cacheData);
    m_LoadingDataInfo.Remove(filePath);
    load->Release();
    LoadNextWaitingImage();
}

void VexaResourceLoaderComponent::LoadNextWaitingImage() {}

std::shared_ptr<VexaResourceLoaderCacheData>
VexaResourceLoaderComponent::SpawnVexaResourceLoaderCacheData(const std::string& markName, const std::string& filePath,
                                                              const engine::Ref<engine::Object>& dependencyAssets,
                                                              const engine::appfw::Asset& cacheData) {
    std::shared_ptr<VexaResourceLoaderCacheData> record;
    if (!m_CacheDatas.TryGetValue(filePath, record) || !record) {
        record = VexaResourceLoaderCacheData::Create(filePath);
        m_CacheDatas.Set(filePath, record);
    }
    if (DependencyAssets(markName, dependencyAssets, record))
        record->Spawn();
    if (std::shared_ptr<engine::Sprite> sprite = cacheData.As<engine::Sprite>())
        record->SetSprite(std::move(sprite));
    else if (std::shared_ptr<engine::AudioClip> clip = cacheData.As<engine::AudioClip>())
        record->SetAudioClip(std::move(clip));
    return record;
}

std::shared_ptr<VexaResourceLoaderCacheData> VexaResourceLoaderComponent::SpawnCacheData(
    const std::string& markName, const engine::Ref<engine::Object>& dependencyAssets, const std::string& filePath) {
    std::shared_ptr<VexaResourceLoaderCacheData> record;
    if (!m_CacheDatas.TryGetValue(filePath, record) || !record)
        return nullptr;
    if (dependencyAssets && DependencyAssets(markName, dependencyAssets, record))
        record->Spawn();
    return record;
}

bool VexaResourceLoaderComponent::DependencyAssets(const std::string& markName,
                                                   const engine::Ref<engine::Object>& dependencyObj,
                                                   const std::shared_ptr<VexaResourceLoaderCacheData>& cacheData) {
    const std::string key = MarkKey(markName, dependencyObj);
    std::shared_ptr<VexaResourceLoaderDependency>* found = m_DependencyAssets.Find(key);
    if (!found) {
        auto dependency = VexaResourceLoaderDependency::Create(key);
        dependency->SetDependencyObjectTarget(dependencyObj, cacheData);
        m_DependencyAssets.Set(key, dependency);
        return true;
    }
    VexaResourceLoaderDependency* dependency = found->get();
    if (!dependency)
        return true;
    if (dependency->DependencyObj.Identity() != dependencyObj.Identity())
        return false;
    if (dependency->CacheData == cacheData)
        return false;
    if (dependency->CacheData)
        dependency->CacheData->Unspawn();
    dependency->CacheData = cacheData;
    return true;
}

void VexaResourceLoaderComponent::UnspawnCacheData(const std::string& markName) {
    std::vector<std::string> keys;
    for (const std::string& key : m_DependencyAssets.Keys())
        if (IsKeyOf(key, markName))
            keys.push_back(key);
    for (const std::string& key : keys) {
        const std::shared_ptr<VexaResourceLoaderDependency> dependency = m_DependencyAssets[key];
        m_DependencyAssets.Remove(key);
        if (!dependency)
            continue;
        if (dependency->CacheData)
            dependency->CacheData->Unspawn();
        const engine::Ref<engine::Object>& widget = dependency->DependencyObj;
        if (engine::Ref<engine::Image> image = widget.As<engine::Image>()) {
            image->SetSprite(nullptr);
        } else if (engine::Ref<engine::AudioSource> source = widget.As<engine::AudioSource>()) {
            source->SetClip(nullptr);
            source->Stop();
        } else if (engine::Ref<engine::SpriteRenderer> renderer = widget.As<engine::SpriteRenderer>()) {
            renderer->SetSprite(nullptr);
        }
        dependency->Release();
    }
}

void VexaResourceLoaderComponent::UnspawnAllCacheData() {}
void VexaResourceLoaderComponent::CleanAllCacheDatas() {}
void VexaResourceLoaderComponent::AutoReleaseUnusedResources() {}
void VexaResourceLoaderComponent::AutoReleaseUnusedTasks() {}

void VexaResourceLoaderComponent::AutoSaveResourceMD5() {
    if (m_ResourceAutoSaveMD5Interval <= 0.0f)
        return;
    m_LastAutoSaveElapseSeconds += engine::Time::UnscaledDeltaTime();
    if (m_LastAutoSaveElapseSeconds >= m_ResourceAutoSaveMD5Interval)
        m_LastAutoSaveElapseSeconds = 0.0f;
}

void VexaResourceLoaderComponent::Update(float elapse, float realElapse) {
    (void)elapse;
    (void)realElapse;
    AutoSaveResourceMD5();
}

void VexaResourceLoaderComponent::CheckMask(const engine::Ref<engine::Object>& target) {
    if (!m_DefaultMaskMaterial || !target)
        return;
    if (engine::Ref<engine::Image> image = target.As<engine::Image>()) {
        PutMask(*image, m_DefaultMaskMaterial);
    } else if (engine::Ref<engine::RawImage> raw = target.As<engine::RawImage>()) {
        PutMask(*raw, m_DefaultMaskMaterial);
    } else if (engine::Ref<engine::SpriteRenderer> renderer = target.As<engine::SpriteRenderer>()) {
        PutMask(*renderer, m_DefaultMaskMaterial);
    } else if (engine::Ref<engine::GameObject> owner = target.As<engine::GameObject>()) {
        // A video player's object: its raw image first, else its sprite renderer.
        if (!TrySetMaskMaterialToComponent<engine::RawImage>(owner))
            TrySetMaskMaterialToComponent<engine::SpriteRenderer>(owner);
    }
}

template <class T>
bool VexaResourceLoaderComponent::TrySetMaskMaterialToComponent(const engine::Ref<engine::GameObject>& owner) {
    if (!owner || !m_DefaultMaskMaterial)
        return false;
    engine::Ref<T> component = owner->GetComponent<T>();
    if (!component || HasMaterial(*component, m_DefaultMaskMaterial))
        return false;
    component->SetMaterial(m_DefaultMaskMaterial);
    return true;
}

template bool
VexaResourceLoaderComponent::TrySetMaskMaterialToComponent<engine::RawImage>(const engine::Ref<engine::GameObject>&);
template bool VexaResourceLoaderComponent::TrySetMaskMaterialToComponent<engine::SpriteRenderer>(
    const engine::Ref<engine::GameObject>&);

void VexaResourceLoaderComponent::SetMaskOpacity(float opacity) {
    if (m_DefaultMaskMaterial && m_DefaultMaskMaterial->HasFloat("_Opacity"))
        m_DefaultMaskMaterial->SetFloat("_Opacity", opacity);
}

std::string VexaResourceLoaderComponent::MarkKey(const std::string& markName,
                                                 const engine::Ref<engine::Object>& dependencyObj) {
    const engine::Object* object = dependencyObj.Get();
    return VexaString::Format("{0}_{1}", markName, std::to_string(object ? object->GetInstanceID() : 0));
}

bool VexaResourceLoaderComponent::IsKeyOf(const std::string& key, const std::string& markName) {
    if (key.size() <= markName.size() + 1 || key.compare(0, markName.size(), markName) != 0 ||
        key[markName.size()] != '_')
        return false;
    std::size_t digits = markName.size() + 1;
    if (key[digits] == '-')
        ++digits;
    return digits < key.size() && std::all_of(key.begin() + static_cast<std::ptrdiff_t>(digits), key.end(),
                                              [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}
