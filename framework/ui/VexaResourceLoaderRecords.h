#pragma once

#include "engine/appfw/ReferencePool.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "framework/core/VexaModelBase.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// The kind of file a loader record stands for.
enum class ResType : int {
    None = 0,
    Image = 1,
    SpriteRenderer = 2,
    Audio = 3,
    Video = 4,
};

// One loaded file and how many widget bindings use it. Pooled: Create takes a record from the reference pool and
// Release gives it back.
class VexaResourceLoaderCacheData final : public VexaModelBase, public engine::appfw::IReference {
public:
    static std::shared_ptr<VexaResourceLoaderCacheData> Create(const std::string& filePath);

    // Empties everything but FilePath.
    void Clear() override;
    void SetSprite(std::shared_ptr<engine::Sprite> sprite);
    void SetTexture(std::shared_ptr<engine::Texture2D> texture);
    void SetAudioClip(std::shared_ptr<engine::AudioClip> clip);
    void SetVideoUrl(std::string url);
    void UpdateLastUseTime();
    void Spawn();
    // Never below 0.
    void Unspawn();
    // Unused and last used more than autoReleaseInterval seconds ago.
    bool CanRelease(float autoReleaseInterval) const;
    void Release();

    std::shared_ptr<engine::Sprite> Sprite;
    std::shared_ptr<engine::Texture2D> Texture;
    std::shared_ptr<engine::AudioClip> AudioClip;
    std::string VideoUrl;
    // Unix milliseconds.
    std::int64_t LastUseTime = 0;
    int ResourceCount = 0;
    std::string FilePath;
};

// One waiting or running load.
class VexaResourceLoaderData final : public VexaModelBase, public engine::appfw::IReference {
public:
    // status is a CallBackStatus code (1 is success); the record is null unless the file reached a widget.
    using Callfunc = std::function<void(int status, const std::string& filePath,
                                        const std::shared_ptr<VexaResourceLoaderCacheData>& cacheData)>;

    static std::shared_ptr<VexaResourceLoaderData> Create(const std::string& filePath,
                                                          const engine::Ref<engine::Object>& target, Callfunc callfunc);

    // Stamps CreateTime, adds the target (once) and replaces the callback.
    void SetValue(const std::string& filePath, const engine::Ref<engine::Object>& target, Callfunc callfunc);
    // A null target or one already waiting is not added.
    void AddTarget(const engine::Ref<engine::Object>& target);
    // Runs after the callbacks already set.
    void addCallFunc(Callfunc callfunc);
    void Clear() override;
    void Release();

    std::string FilePath;
    Callfunc m_Callfunc;
    bool IsLoading = false;
    int TryCount = 0;
    int Priority = 0;
    std::int64_t CreateTime = 0;
    std::vector<engine::Ref<engine::Object>> Targets;
    bool isSetNativeSize = false;
    ::ResType ResType = ::ResType::None;
    bool IsPreDownload = false;
    std::string MarkName;
};

// One widget bound to one file under a mark key.
class VexaResourceLoaderDependency final : public VexaModelBase, public engine::appfw::IReference {
public:
    static std::shared_ptr<VexaResourceLoaderDependency> Create(const std::string& markName);

    void SetDependencyObjectTarget(const engine::Ref<engine::Object>& dependencyObj,
                                   std::shared_ptr<VexaResourceLoaderCacheData> cacheData);
    // Empties the widget and the file.
    void Clear() override;
    // Clears, lowers ResourceCount and goes back to the pool.
    void Release();

    int ResourceCount = 0;
    std::string MarkName;
    engine::Ref<engine::Object> DependencyObj;
    std::shared_ptr<VexaResourceLoaderCacheData> CacheData;
};

// A pooled note of an object's load, with the files it refers to and when it was last touched (unscaled seconds).
class LoadResourceInfo final : public engine::appfw::IReference {
public:
    static std::shared_ptr<LoadResourceInfo> Create();

    // Empties the fields, stamps the current unscaled time and empties the list.
    void Clear() override;
    // The stamp plus time lies before now.
    bool CanRelease(float time) const;
    void Release();

    engine::Ref<engine::Object> obj;
    std::string filePath;
    std::vector<std::string> ReferencefilePath;
    float UseTimeStamp = 0.0f;
};
