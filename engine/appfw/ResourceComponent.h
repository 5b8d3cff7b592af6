#pragma once

#include "engine/appfw/Asset.h"
#include "engine/appfw/AssetObject.h"
#include "engine/appfw/FrameworkComponent.h"
#include "engine/appfw/IWebRequestTransport.h"
#include "engine/appfw/LoadAssetCallbacks.h"
#include "engine/base/OrderedMap.h"
#include "engine/scene/Ref.h"

#include <any>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace engine {
class Object;
}

namespace engine::appfw {

struct ResourceUpdateEventData;

// The resource manager: loads assets by asset name from the content roots (through AssetReader) and keeps each
// loaded asset as one pooled asset object per name, counting its uses.
//
// Loads are asynchronous: the callbacks run on a later frame, never inside LoadAsset (unless the test switch
// SetCompleteImmediately is on), on the main thread. Requests for a name that is already loading join that load:
// one read serves them all and every caller is answered, in request order. A failed load pools nothing, so a
// later request reads again.
//
// Uses: every success answered to a caller takes one use of the asset object (and, through it, one of each asset
// it depends on); UnloadAsset gives one back. An asset object with no use left is let go once it has stayed unused
// for ResourceAutoTaskReleaseInterval() seconds of real time (checked in Update), unless an asset object that
// depends on it is still pooled. Loading it again before then takes it back from the pool without reading.
//
// Asset kinds, by the requested kind or else by the name's suffix (AssetKindFromName):
// - Template: a JSON scene-object template (docs/templates.md) as a Template; the assets its properties name are
//   loaded as its dependencies and set on its objects before it is answered (a dependency that fails is logged and
//   leaves its property empty);
// - Sprite and Texture: a PNG picture as an engine::Sprite over the whole texture (pivot at the centre, 100 pixels
//   per unit) or as its engine::Texture2D; one asset object serves both kinds;
// - SpriteAtlas: a JSON atlas (the texture files and the named sprite rectangles) as an engine::SpriteAtlas; its
//   textures are its dependencies;
// - Material: a JSON property bag as an engine::Material; the textures it names are its dependencies;
// - AudioClip: a WAV or MP3 file as an engine::AudioClip;
// - Text and Bytes: the file as a TextAsset.
// The formats are in docs/templates.md. Load priorities are accepted for the framework's callers; every read
// completes on the next frame, so they change no order.
//
// Widget bindings (for pictures that forms and entities put into their widgets): a map from a widget's instance id
// to an AssetObjectKey that holds one use of an asset object under the name of the form or entity that made it;
// see SpawnAssetObjectTarget, AddAssetDependencyResource and UnspawnAssetObject.
//
// Updatable mode: resources can be fetched from UpdatePrefixUri() into the read-write folder. UpdateVersionList
// fetches the list of resources (names, groups, lengths and hashes) and keeps it only when its own length and hash
// are those the caller expected (CheckVersionList tells whether the list held or kept from an earlier run is already
// the expected one, CheckResources counts what is missing); UpdateResources then fetches each resource of a group
// whose copy in UpdatedResourcesPath() is missing or differs, one at a time, and keeps a file only when its length
// and hash match the list. Each resource reports ResourceUpdateStartEventArgs, ResourceUpdateChangedEventArgs while
// bytes arrive, and ResourceUpdateSuccessEventArgs, or ResourceUpdateFailureEventArgs for each failed try (it is tried
// again until UpdateRetryCount() failures). The group's callback says whether every resource arrived. Names the
// server gives are kept inside the folder (PathInside); a list that holds another name is refused. Loads still
// read the content roots only.
//
// The main loading and binding members are virtual so that tests of their callers can count calls.
class ResourceComponent : public FrameworkComponent {
public:
    ResourceComponent() = default;
    ~ResourceComponent() override;

    // Loads an asset as the kind its name's suffix gives, or as the given kind.
    void LoadAsset(const std::string& assetName, const LoadAssetCallbacks& loadAssetCallbacks,
                   const std::any& userData = {}, int priority = 0);
    void LoadAsset(const std::string& assetName, AssetKind assetKind, const LoadAssetCallbacks& loadAssetCallbacks,
                   const std::any& userData = {}, int priority = 0);
    // Gives back one use of the asset object that holds the asset. An asset the pool does not hold is logged as a
    // warning and ignored.
    virtual void UnloadAsset(const Asset& asset);
    // Whether a file for the asset name exists under the content roots.
    virtual bool HasAsset(const std::string& assetName) const;

    // Widget bindings.
    //
    // Takes one more use of the pooled asset object named assetName and returns its asset, or none (and records
    // nothing) when there is no such object. The uses of the assets it depends on are taken too, and dependencyObj
    // is bound to the object under formName (as AddAssetDependencyResource records it).
    virtual Asset SpawnAssetObjectTarget(const std::string& formName, const Ref<Object>& dependencyObj,
                                         const std::string& assetName);
    // Binds dependencyObj to dependencyResource, or, without one, to the pooled asset object named assetName
    // (looked up without taking a use; nothing happens when there is none). A widget already bound gives back the
    // use its old binding held and keeps the form name of its first binding.
    virtual void AddAssetDependencyResource(const std::string& formName, const Ref<Object>& dependencyObj,
                                            const std::string& assetName,
                                            const std::shared_ptr<AssetObject>& dependencyResource = nullptr);
    // Gives back the use of every binding made under exactly this name and removes those bindings.
    virtual void UnspawnAssetObject(const std::string& formName);
    // Always 60 seconds; setting it has no effect.
    float ResourceAutoTaskReleaseInterval() const { return 60.0f; }
    void SetResourceAutoTaskReleaseInterval(float seconds) { (void)seconds; }

    // The pool, looked up without taking a use.
    std::shared_ptr<AssetObject> GetAssetObject(const std::string& assetName) const;
    // Direct dependencies of a pooled asset object; empty when there is none.
    std::vector<std::string> GetDependencyAssetNames(const std::string& assetName) const;
    std::size_t AssetObjectCount() const { return m_AssetObjects.size(); }
    bool IsLoadingAsset(const std::string& assetName) const { return m_Loading.count(assetName) != 0; }
    std::size_t LoadingAssetCount() const { return m_Loading.size(); }
    // The binding of a widget, or null.
    std::shared_ptr<AssetObjectKey> GetAssetBinding(const Ref<Object>& dependencyObj) const;
    std::size_t AssetBindingCount() const { return m_Bindings.Count(); }

    // Where the read-only content and the read-write data live (the content root and the persistent data folder).
    std::string ReadOnlyPath() const;
    std::string ReadWritePath() const;

    // One resource of the version list. HashCode is the CRC-32 of the bytes, as a signed 32-bit value.
    struct ResourceVersion {
        std::string Name;
        std::string GroupName;
        std::int64_t Length = 0;
        int HashCode = 0;
    };
    // The JSON form: {"InternalResourceVersion": 3, "Resources": [{"Name", "GroupName", "Length", "HashCode"}]}.
    struct ResourceVersionList {
        int InternalResourceVersion = 0;
        std::vector<ResourceVersion> Resources;
    };
    enum class CheckVersionListResult : int { Updated = 0, NeedUpdate = 1 };
    using InitResourcesCompleteCallback = std::function<void()>;
    using CheckResourcesCompleteCallback =
        std::function<void(int movedCount, int removedCount, int updateCount, std::int64_t updateTotalLength,
                           std::int64_t updateTotalCompressedLength)>;
    using UpdateVersionListCallback = std::function<void(bool success, const std::string& errorMessage)>;
    using UpdateResourcesCompleteCallback = std::function<void(const std::string& resourceGroupName, bool result)>;
    static constexpr const char* VersionListFileName = "ResourceVersionList.json";
    static constexpr int DefaultUpdateRetryCount = 3;

    const std::string& UpdatePrefixUri() const { return m_UpdatePrefixUri; }
    void SetUpdatePrefixUri(std::string uri);
    int UpdateRetryCount() const { return m_UpdateRetryCount; }
    // At least 1.
    void SetUpdateRetryCount(int count) { m_UpdateRetryCount = count < 1 ? 1 : count; }
    // The libcurl transport unless another is set (tests).
    void SetUpdateTransport(std::shared_ptr<IWebRequestTransport> transport);
    // Where updated resources are written: "Resources" in the read-write folder, apart from the player's files.
    std::filesystem::path UpdatedResourcesPath() const;

    // Readies the packaged resources (they are read where they lie) and answers on the next frame.
    void InitResources(InitResourcesCompleteCallback callback);
    // Updated when the list held, or else the one kept in the read-write folder, has exactly the expected length
    // and hash and names this resource version; a kept list that passes is held from then on. NeedUpdate
    // otherwise.
    CheckVersionListResult CheckVersionList(int internalResourceVersion, std::int64_t versionListLength,
                                            int versionListHashCode);
    // Counts the resources of the held list whose copy in UpdatedResourcesPath() is missing or differs, and their
    // lengths (files are fetched whole, so both totals are the same); nothing is moved or removed. Without a list
    // every count is 0 (logged). The callback runs on a later frame.
    void CheckResources(CheckResourcesCompleteCallback callback);
    // Fetches UpdatePrefixUri() + "/" + VersionListFileName. The answer is refused (and logged) when its length or
    // hash differs from the expected ones, or it does not read as a version list; a refused list keeps the one
    // held before. A kept list is also written to the read-write folder. The callback runs on a later frame.
    void UpdateVersionList(std::int64_t versionListLength, int versionListHashCode, UpdateVersionListCallback callback);
    const std::optional<ResourceVersionList>& VersionList() const { return m_VersionList; }
    bool HasResourceGroup(const std::string& resourceGroupName) const;
    // The group being updated; empty when none.
    const std::string& UpdatingResourceGroup() const;
    // One group at a time: InvalidOperationException while another runs. Without a version list, or for a group
    // it does not name, the callback answers false on a later frame (logged).
    void UpdateResources(const std::string& resourceGroupName, UpdateResourcesCompleteCallback callback);
    // Reads a version list; nothing (and *error) when it is not one or names a resource outside the folder.
    static std::optional<ResourceVersionList> ParseVersionList(const std::string& text, std::string* error = nullptr);
    // CRC-32 of the bytes as a signed 32-bit value.
    static int HashCode(std::string_view bytes);

    // Test switch: answer every load inside LoadAsset (also turns AssetReader's switch on or off). To make a path
    // fail, use AssetReader::FailPath.
    void SetCompleteImmediately(bool immediately);
    bool CompleteImmediately() const { return m_Immediately; }

    // Lets go of the asset objects that have stayed unused for the release interval.
    void Update(float elapse, float realElapse) override;
    // Drops every asset object, binding and pending load; pending callbacks are not answered.
    void Shutdown() override;

protected:
    // Every load comes here; the asset kind is already resolved to a concrete kind.
    virtual void LoadAssetCore(const std::string& assetName, AssetKind assetKind,
                               const LoadAssetCallbacks& loadAssetCallbacks, const std::any& userData, int priority);

private:
    struct Request;
    struct Loading;
    struct Updater;

    Updater& Updates();
    void UpdateStep();
    void SendCurrentResource();
    // The copy in UpdatedResourcesPath() has the list's length and hash.
    bool IsUpToDate(const ResourceVersion& resource) const;
    void OnResourceAnswer(ResourceUpdateEventData data, WebRequestResponse response);

    // Runs on the next frame (at once with the test switch) unless the component is gone by then.
    void Defer(std::function<void()> action);
    // Serves a request from the pool, joins the load of its name, or starts one.
    void Enqueue(const std::string& assetName, AssetKind kind, std::shared_ptr<Request> request);
    void StartRead(const std::string& assetName);
    void OnRead(const std::string& assetName, bool success, std::string bytes, const std::string& errorMessage);
    void LoadDependencies(const std::shared_ptr<Loading>& loading, const std::string& assetName);
    void DependencyDone(const std::shared_ptr<Loading>& loading, const std::string& assetName, std::size_t index,
                        const std::shared_ptr<AssetObject>& object, LoadResourceStatus status,
                        const std::string& errorMessage);
    void FinishLoad(const std::shared_ptr<Loading>& loading, const std::string& assetName);
    // Ends a load: pools the object (on success) and answers every request in order.
    void Complete(const std::string& assetName, const std::shared_ptr<AssetObject>& object, LoadResourceStatus status,
                  const std::string& errorMessage);
    void Answer(const std::string& assetName, const std::shared_ptr<Request>& request,
                const std::shared_ptr<AssetObject>& object, LoadResourceStatus status, std::string errorMessage);
    void Pool(const std::shared_ptr<AssetObject>& object);
    std::shared_ptr<AssetObject> Pooled(const std::string& assetName) const;

    void TakeUse(AssetObject& object);
    void ReturnUse(AssetObject& object);
    void Bind(const std::string& formName, const Ref<Object>& dependencyObj,
              const std::shared_ptr<AssetObject>& resource);
    void ReleaseUnused(float now);
    void Release(const std::string& assetName);

    std::unordered_map<std::string, std::shared_ptr<AssetObject>> m_AssetObjects;
    // Asset identity (each kind an object answers) to the name of its asset object.
    std::unordered_map<const void*, std::string> m_AssetNames;
    // Names of pooled objects without a use.
    std::unordered_set<std::string> m_Unused;
    std::unordered_map<std::string, std::shared_ptr<Loading>> m_Loading;
    OrderedMap<int, std::shared_ptr<AssetObjectKey>> m_Bindings;
    bool m_Immediately = false;
    std::string m_UpdatePrefixUri;
    int m_UpdateRetryCount = DefaultUpdateRetryCount;
    std::optional<ResourceVersionList> m_VersionList;
    // The length and hash of the held list's text.
    std::int64_t m_VersionListLength = 0;
    int m_VersionListHashCode = 0;
    std::shared_ptr<Updater> m_Updater;
    // Tells pending answers that this component is gone; reset by Shutdown.
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};

} // namespace engine::appfw
