#include "framework/ui/VexaResourceLoaderRecords.h"

#include "engine/base/Time.h"
#include "framework/core/VexaTimeUtils.h"

#include <algorithm>
#include <utility>

namespace {

void GiveBack(engine::appfw::IReference& record) {
    engine::appfw::ReferencePool::Release(record.shared_from_this());
}

} // namespace

std::shared_ptr<VexaResourceLoaderCacheData> VexaResourceLoaderCacheData::Create(const std::string& filePath) {
    auto record = engine::appfw::ReferencePool::Acquire<VexaResourceLoaderCacheData>();
    record->Clear();
    record->FilePath = filePath;
    return record;
}

void VexaResourceLoaderCacheData::Clear() {
    Sprite.reset();
    Texture.reset();
    AudioClip.reset();
    VideoUrl.clear();
    LastUseTime = 0;
    ResourceCount = 0;
}

void VexaResourceLoaderCacheData::SetSprite(std::shared_ptr<engine::Sprite> sprite) {
    UpdateLastUseTime();
    Sprite = std::move(sprite);
}

void VexaResourceLoaderCacheData::SetTexture(std::shared_ptr<engine::Texture2D> texture) {
    UpdateLastUseTime();
    Texture = std::move(texture);
}

void VexaResourceLoaderCacheData::SetAudioClip(std::shared_ptr<engine::AudioClip> clip) {
    UpdateLastUseTime();
    AudioClip = std::move(clip);
}

void VexaResourceLoaderCacheData::SetVideoUrl(std::string url) {
    UpdateLastUseTime();
    VideoUrl = std::move(url);
}

void VexaResourceLoaderCacheData::UpdateLastUseTime() {
    LastUseTime = VexaTimeUtils::CurrentTimeMillis();
}

void VexaResourceLoaderCacheData::Spawn() {
    ++ResourceCount;
    UpdateLastUseTime();
}

void VexaResourceLoaderCacheData::Unspawn() {
    ResourceCount = std::max(0, ResourceCount - 1);
}

bool VexaResourceLoaderCacheData::CanRelease(float autoReleaseInterval) const {
    if (ResourceCount > 0)
        return false;
    return static_cast<double>(autoReleaseInterval) * 1000.0 <
           static_cast<double>(VexaTimeUtils::CurrentTimeMillis() - LastUseTime);
}

void VexaResourceLoaderCacheData::Release() {
    Clear();
    GiveBack(*this);
}

std::shared_ptr<VexaResourceLoaderData> VexaResourceLoaderData::Create(const std::string& filePath,
                                                                       const engine::Ref<engine::Object>& target,
                                                                       Callfunc callfunc) {
    auto record = engine::appfw::ReferencePool::Acquire<VexaResourceLoaderData>();
    record->Clear();
    record->SetValue(filePath, target, std::move(callfunc));
    return record;
}

void VexaResourceLoaderData::SetValue(const std::string& filePath, const engine::Ref<engine::Object>& target,
                                      Callfunc callfunc) {
    CreateTime = VexaTimeUtils::CurrentTimeMillis();
    FilePath = filePath;
    AddTarget(target);
    m_Callfunc = std::move(callfunc);
}

void VexaResourceLoaderData::AddTarget(const engine::Ref<engine::Object>& target) {
    if (!target)
        return;
    const bool waiting = std::any_of(Targets.begin(), Targets.end(), [&](const engine::Ref<engine::Object>& known) {
        return known.Identity() == target.Identity();
    });
    if (!waiting)
        Targets.push_back(target);
}

void VexaResourceLoaderData::addCallFunc(Callfunc callfunc) {
    if (!callfunc)
        return;
    if (!m_Callfunc) {
        m_Callfunc = std::move(callfunc);
        return;
    }
    m_Callfunc = [first = std::move(m_Callfunc),
                  then = std::move(callfunc)](int status, const std::string& filePath,
                                              const std::shared_ptr<VexaResourceLoaderCacheData>& cacheData) {
        first(status, filePath, cacheData);
        then(status, filePath, cacheData);
    };
}

void VexaResourceLoaderData::Clear() {
    m_Callfunc = nullptr;
    TryCount = 0;
    Priority = 0;
    IsLoading = false;
    Targets.clear();
    MarkName.clear();
    ResType = ::ResType::None;
}

void VexaResourceLoaderData::Release() {
    GiveBack(*this);
}

std::shared_ptr<VexaResourceLoaderDependency> VexaResourceLoaderDependency::Create(const std::string& markName) {
    auto record = engine::appfw::ReferencePool::Acquire<VexaResourceLoaderDependency>();
    record->Clear();
    record->MarkName = markName;
    return record;
}

void VexaResourceLoaderDependency::SetDependencyObjectTarget(const engine::Ref<engine::Object>& dependencyObj,
                                                             std::shared_ptr<VexaResourceLoaderCacheData> cacheData) {
    DependencyObj = dependencyObj;
    CacheData = std::move(cacheData);
}

void VexaResourceLoaderDependency::Clear() {
    DependencyObj = engine::Ref<engine::Object>();
    CacheData.reset();
}

void VexaResourceLoaderDependency::Release() {
    Clear();
    --ResourceCount;
    GiveBack(*this);
}

std::shared_ptr<LoadResourceInfo> LoadResourceInfo::Create() {
    auto record = engine::appfw::ReferencePool::Acquire<LoadResourceInfo>();
    record->Clear();
    return record;
}

void LoadResourceInfo::Clear() {
    obj = engine::Ref<engine::Object>();
    filePath.clear();
    UseTimeStamp = engine::Time::UnscaledTime();
    ReferencefilePath.clear();
}

bool LoadResourceInfo::CanRelease(float time) const {
    return UseTimeStamp + time < engine::Time::UnscaledTime();
}

void LoadResourceInfo::Release() {
    GiveBack(*this);
}
