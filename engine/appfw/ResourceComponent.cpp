/*
 * Asset loading, pooling, use counting and widget bindings of the resource manager. A request goes
 * through Enqueue, which serves it from the pool, adds it to a load under way or starts a read; a
 * load then runs StartRead, OnRead, LoadDependencies, DependencyDone, FinishLoad and Complete,
 * which pools the object and answers the waiting requests. Dependencies pass through the same
 * Enqueue as internal requests. TakeUse and ReturnUse keep the counts, and Update releases what
 * has stayed unused. Everything pending holds a weak pointer to m_Alive, so Shutdown or
 * destruction silences it.
 */
#include "engine/appfw/ResourceComponent.h"

#include "engine/appfw/AssetDecoders.h"
#include "engine/appfw/AssetReader.h"
#include "engine/base/Application.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/runtime/Task.h"
#include "engine/runtime/Waits.h"
#include "engine/scene/Object.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <unordered_set>
#include <utility>

namespace engine::appfw {

// One caller's or one parent asset's wait for an asset. It is shared because a deferred answer or
// a Loading holds it past the call that made it. OnDependency being set is what marks an internal
// request; Callbacks and UserData are then unused.
struct ResourceComponent::Request {
    AssetKind Kind = AssetKind::Auto;
    LoadAssetCallbacks Callbacks;
    std::any UserData;
    float StartTime = 0.0f;
    // A request served from the pool takes its use when it is made, so that the object stays pooled until the
    // answer.
    bool UseTaken = false;
    // Set for the load of a dependency, which takes no use of its own: each use of the asset that needs it does.
    std::function<void(const std::shared_ptr<AssetObject>& object, LoadResourceStatus status,
                       const std::string& errorMessage)>
        OnDependency;
};

// A load under way, kept in m_Loading under its asset name from the start of the read until
// Complete. Kind is that of the request that started it; requests that join keep their own kind in
// Request.
struct ResourceComponent::Loading {
    AssetKind Kind = AssetKind::Auto;
    std::vector<std::shared_ptr<Request>> Requests;
    std::shared_ptr<detail::DecodedAsset> Decoded;
    // Parallel to Decoded->Dependencies: the slot at index i holds the answer for dependency i,
    // and stays null when that one failed.
    std::vector<std::shared_ptr<AssetObject>> DependencyObjects;
    // Answers still awaited; the load finishes when this reaches 0.
    std::size_t PendingDependencies = 0;
    // The first required dependency's failure is kept here until every dependency has answered;
    // later failures do not replace it.
    LoadResourceStatus Status = LoadResourceStatus::Success;
    std::string ErrorMessage;
};

namespace {

float Now() {
    return Time::RealtimeSinceStartup();
}

// The parameters are taken by value because the coroutine goes on after its caller has returned:
// its frame keeps the copies, where references would dangle after the first wait.
engine::Task<void> RunNextFrame(std::weak_ptr<bool> alive, std::function<void()> action) {
    co_await engine::NextFrame();
    if (alive.expired())
        co_return;
    action();
}

// An unresolved name or a directory counts as missing. The error_code overload reports file system
// errors as false instead of throwing.
bool FileExists(const std::string& assetName) {
    const std::filesystem::path path = AssetReader::ResolvePath(assetName);
    std::error_code ec;
    return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

std::string KindMismatch(const std::string& assetName, AssetKind loaded, AssetKind requested) {
    return "Asset '" + assetName + "' is loaded as " + ToString(loaded) + ", not as " + ToString(requested) + ".";
}

// Keeps an exception from a caller's callback out of the loader. Complete answers several requests
// in one loop, so without this one throwing callback would leave the later ones unanswered.
template <class F> void Guarded(const std::string& assetName, F&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        Log::Error("A load callback of asset '" + assetName + "' failed: " + e.what());
    } catch (...) {
        Log::Error("A load callback of asset '" + assetName + "' failed with an unknown exception.");
    }
}

} // namespace

// Expires the weak pointers held by reads and next-frame answers. Their lambdas capture this, and
// the check against m_Alive is what stops them from touching a destroyed component.
ResourceComponent::~ResourceComponent() {
    m_Alive.reset();
}

void ResourceComponent::LoadAsset(const std::string& assetName, const LoadAssetCallbacks& loadAssetCallbacks,
                                  const std::any& userData, int priority) {
    LoadAsset(assetName, AssetKind::Auto, loadAssetCallbacks, userData, priority);
}

void ResourceComponent::LoadAsset(const std::string& assetName, AssetKind assetKind,
                                  const LoadAssetCallbacks& loadAssetCallbacks, const std::any& userData,
                                  int priority) {
    const AssetKind kind = assetKind == AssetKind::Auto ? AssetKindFromName(assetName) : assetKind;
    LoadAssetCore(assetName, kind, loadAssetCallbacks, userData, priority);
}

void ResourceComponent::LoadAssetCore(const std::string& assetName, AssetKind assetKind,
                                      const LoadAssetCallbacks& loadAssetCallbacks, const std::any& userData,
                                      int priority) {
    (void)priority;
    auto request = std::make_shared<Request>();
    request->Kind = assetKind;
    request->Callbacks = loadAssetCallbacks;
    request->UserData = userData;
    // Taken before the pool or the reader is consulted, so the duration given to the success
    // callback covers waiting for a frame, reading, decoding and dependencies.
    request->StartTime = Now();
    Enqueue(assetName, assetKind, std::move(request));
}

// Passing m_Alive turns it into a weak pointer, so a waiting action does not keep the component
// marked as alive.
void ResourceComponent::Defer(std::function<void()> action) {
    if (m_Immediately) {
        action();
        return;
    }
    RunNextFrame(m_Alive, std::move(action)).Forget();
}

// Callers are answered through Defer, but dependency requests may be answered inside this call,
// since their receiver is DependencyDone, which is prepared for that. A request must match the
// kind family of what is pooled or loading, not the exact kind: a picture loaded as a Sprite also
// serves a Texture request.
void ResourceComponent::Enqueue(const std::string& assetName, AssetKind kind, std::shared_ptr<Request> request) {
    // After Shutdown a request is logged and dropped; neither its success nor its failure callback
    // runs.
    if (!m_Alive) {
        Log::Error("The resource manager is shut down; asset '" + assetName + "' is not loaded.");
        return;
    }
    const bool dependency = static_cast<bool>(request->OnDependency);
    auto fail = [&](AssetKind loaded) {
        const std::string message = KindMismatch(assetName, loaded, kind);
        if (dependency)
            request->OnDependency(nullptr, LoadResourceStatus::TypeError, message);
        else
            Defer([this, assetName, request, message] {
                Answer(assetName, request, nullptr, LoadResourceStatus::TypeError, message);
            });
    };
    if (auto found = m_AssetObjects.find(assetName); found != m_AssetObjects.end()) {
        std::shared_ptr<AssetObject> object = found->second;
        if (detail::KindFamily(object->Kind()) != detail::KindFamily(kind)) {
            fail(object->Kind());
            return;
        }
        // No use is counted here. The parent's TakeUse raises the dependency's count once the
        // parent itself is used.
        if (dependency) {
            request->OnDependency(object, LoadResourceStatus::Success, {});
            return;
        }
        TakeUse(*object);
        request->UseTaken = true;
        Defer([this, assetName, request, object] {
            Answer(assetName, request, object, LoadResourceStatus::Success, {});
        });
        return;
    }
    if (auto loading = m_Loading.find(assetName); loading != m_Loading.end()) {
        if (detail::KindFamily(loading->second->Kind) != detail::KindFamily(kind)) {
            fail(loading->second->Kind);
            return;
        }
        loading->second->Requests.push_back(std::move(request));
        return;
    }
    auto loading = std::make_shared<Loading>();
    loading->Kind = kind;
    loading->Requests.push_back(std::move(request));
    // The load must be registered before the read starts: with the test switch on, the read can
    // answer inside StartRead, and OnRead ignores a name that it does not find in m_Loading.
    m_Loading.emplace(assetName, loading);
    StartRead(assetName);
}

void ResourceComponent::StartRead(const std::string& assetName) {
    std::weak_ptr<bool> alive = m_Alive;
    AssetReader::ReadAsync(assetName, [this, alive, assetName](const AssetReadResult& result) {
        if (alive.expired())
            return;
        OnRead(assetName, result.Success, result.Bytes, result.ErrorMessage);
    });
}

// Takes the bytes by value so that they can be moved into the decoder rather than copied again.
void ResourceComponent::OnRead(const std::string& assetName, bool success, std::string bytes,
                               const std::string& errorMessage) {
    auto found = m_Loading.find(assetName);
    if (found == m_Loading.end())
        return;
    // Holds its own reference because Complete may erase the map entry before this method returns.
    // That happens for an asset without dependencies, which finishes inside LoadDependencies.
    std::shared_ptr<Loading> loading = found->second;
    if (!success) {
        // The reader gives only success or failure, so the file is looked up again to tell the two
        // apart: a file that is there but could not be read is AssetError, no file is NotExist.
        Complete(assetName, nullptr,
                 FileExists(assetName) ? LoadResourceStatus::AssetError : LoadResourceStatus::NotExist, errorMessage);
        return;
    }
    try {
        loading->Decoded =
            std::make_shared<detail::DecodedAsset>(detail::DecodeAsset(assetName, loading->Kind, std::move(bytes)));
    } catch (const std::exception& e) {
        Complete(assetName, nullptr, LoadResourceStatus::AssetError,
                 "Asset '" + assetName + "' is not a valid " + ToString(loading->Kind) + ": " + e.what());
        return;
    }
    LoadDependencies(loading, assetName);
}

void ResourceComponent::LoadDependencies(const std::shared_ptr<Loading>& loading, const std::string& assetName) {
    const std::vector<detail::AssetDependency> dependencies = loading->Decoded->Dependencies;
    loading->DependencyObjects.assign(dependencies.size(), nullptr);
    // One more than the dependencies, so that those answered inside this loop can not finish the load early.
    loading->PendingDependencies = dependencies.size() + 1;
    // The dependency's request must not keep the parent load alive. If the parent has been dropped
    // meanwhile, as Shutdown does, the lock fails and the answer is ignored.
    std::weak_ptr<Loading> weak = loading;
    for (std::size_t i = 0; i < dependencies.size(); ++i) {
        const detail::AssetDependency& dependency = dependencies[i];
        // Such a request would join the very load that is waiting for it and never be answered, so
        // it is failed here at once.
        if (dependency.AssetName == assetName) {
            DependencyDone(loading, assetName, i, nullptr, LoadResourceStatus::TypeError,
                           "An asset can not depend on itself.");
            continue;
        }
        auto request = std::make_shared<Request>();
        request->Kind = dependency.Kind;
        request->StartTime = Now();
        request->OnDependency = [this, weak, assetName, i](const std::shared_ptr<AssetObject>& object,
                                                           LoadResourceStatus status, const std::string& errorMessage) {
            if (auto parent = weak.lock())
                DependencyDone(parent, assetName, i, object, status, errorMessage);
        };
        Enqueue(dependency.AssetName, dependency.Kind, std::move(request));
    }
    // Takes away the extra count; the index is one past the last slot, so nothing is stored. With
    // two dependencies the count starts at 3; if both answer inside the loop it is 1 here, and
    // this call brings it to 0 and finishes the load. With none it goes from 1 to 0.
    DependencyDone(loading, assetName, dependencies.size(), nullptr, LoadResourceStatus::Success, {});
}

// Records one dependency's answer and counts it off. A failure never ends the load early: the
// remaining dependencies are still awaited, then FinishLoad reports the stored status. Where the
// decoded asset marks its dependencies as optional, a failure is only logged and the load can
// still succeed.
void ResourceComponent::DependencyDone(const std::shared_ptr<Loading>& loading, const std::string& assetName,
                                       std::size_t index, const std::shared_ptr<AssetObject>& object,
                                       LoadResourceStatus status, const std::string& errorMessage) {
    if (index < loading->DependencyObjects.size()) {
        const std::string& dependencyName = loading->Decoded->Dependencies[index].AssetName;
        if (object) {
            loading->DependencyObjects[index] = object;
        } else if (loading->Decoded->OptionalDependencies) {
            Log::Error("Asset '" + assetName + "' can not load its asset '" + dependencyName + "' (" +
                       ToString(status) + "): " + errorMessage);
        } else if (loading->Status == LoadResourceStatus::Success) {
            loading->Status = LoadResourceStatus::DependencyAssetError;
            loading->ErrorMessage = "Can not load dependency asset '" + dependencyName + "' of '" + assetName + "' (" +
                                    ToString(status) + "): " + errorMessage;
        }
    }
    if (--loading->PendingDependencies == 0)
        FinishLoad(loading, assetName);
}

void ResourceComponent::FinishLoad(const std::shared_ptr<Loading>& loading, const std::string& assetName) {
    // Only the load now registered under the name may finish. One that has been dropped or
    // replaced ends here without pooling or answering anything.
    auto found = m_Loading.find(assetName);
    if (found == m_Loading.end() || found->second != loading)
        return;
    if (loading->Status != LoadResourceStatus::Success) {
        Complete(assetName, nullptr, loading->Status, loading->ErrorMessage);
        return;
    }
    detail::DecodedAsset& decoded = *loading->Decoded;
    try {
        // Finish runs after all dependencies have answered and before the target is copied to the
        // asset object. With optional dependencies, the vector it gets may hold null entries.
        if (decoded.Finish)
            decoded.Finish(decoded, loading->DependencyObjects);
    } catch (const std::exception& e) {
        Complete(assetName, nullptr, LoadResourceStatus::AssetError,
                 "Asset '" + assetName + "' is not a valid " + ToString(loading->Kind) + ": " + e.what());
        return;
    }
    auto object = std::make_shared<AssetObject>();
    object->m_Name = assetName;
    object->m_Kind = loading->Kind;
    object->m_Target = decoded.Target;
    object->m_Texture = decoded.Texture;
    // Each dependency name is kept once and failed ones are left out, because TakeUse and
    // ReturnUse walk this list. An atlas that names the same texture twice therefore takes one use
    // of it, not two.
    for (const std::shared_ptr<AssetObject>& dependency : loading->DependencyObjects) {
        if (dependency && std::find(object->m_Dependencies.begin(), object->m_Dependencies.end(), dependency->Name()) ==
                              object->m_Dependencies.end())
            object->m_Dependencies.push_back(dependency->Name());
    }
    Complete(assetName, object, LoadResourceStatus::Success, {});
}

void ResourceComponent::Complete(const std::string& assetName, const std::shared_ptr<AssetObject>& object,
                                 LoadResourceStatus status, const std::string& errorMessage) {
    auto found = m_Loading.find(assetName);
    if (found == m_Loading.end())
        return;
    std::shared_ptr<Loading> loading = found->second;
    // The entry leaves m_Loading before any callback runs. A callback that asks for the same name
    // again then finds the pooled object or, after a failure, starts a new read, instead of adding
    // to the request list being walked below. The local pointer keeps that list alive.
    m_Loading.erase(found);
    if (object)
        Pool(object);
    for (const std::shared_ptr<Request>& request : loading->Requests)
        Answer(assetName, request, object, status, errorMessage);
}

// Ends one request. Each request is checked against its own kind, so of several that joined one
// load some can succeed and others fail. The message is a by-value copy because a kind mismatch
// replaces it.
void ResourceComponent::Answer(const std::string& assetName, const std::shared_ptr<Request>& request,
                               const std::shared_ptr<AssetObject>& object, LoadResourceStatus status,
                               std::string errorMessage) {
    if (request->OnDependency) {
        if (!object)
            request->OnDependency(nullptr, status, errorMessage);
        else if (detail::KindFamily(object->Kind()) != detail::KindFamily(request->Kind))
            request->OnDependency(nullptr, LoadResourceStatus::TypeError,
                                  KindMismatch(assetName, object->Kind(), request->Kind));
        else
            request->OnDependency(object, LoadResourceStatus::Success, {});
        return;
    }
    Asset asset;
    if (object) {
        asset = object->Target(request->Kind);
        // The asset loaded but has nothing to offer as the requested kind, so the success status
        // passed in becomes TypeError for this request alone.
        if (!asset) {
            status = LoadResourceStatus::TypeError;
            errorMessage = KindMismatch(assetName, object->Kind(), request->Kind);
        }
    }
    const float duration = Now() - request->StartTime;
    if (asset) {
        // A request served from the pool already took its use in Enqueue; one that waited for a
        // load takes it here. It is taken before the callback, so a callback may call UnloadAsset
        // straight away: the count goes from 0 to 1 and back to 0. The use is taken even when no
        // success callback is set.
        if (!request->UseTaken) {
            TakeUse(*object);
            request->UseTaken = true;
        }
        if (request->Callbacks.LoadAssetSuccess)
            Guarded(assetName,
                    [&] { request->Callbacks.LoadAssetSuccess(assetName, asset, duration, request->UserData); });
        return;
    }
    if (request->Callbacks.LoadAssetFailure) {
        Guarded(assetName,
                [&] { request->Callbacks.LoadAssetFailure(assetName, status, errorMessage, request->UserData); });
        return;
    }
    Log::Error("Can not load asset '" + assetName + "' (" + ToString(status) + "): " + errorMessage);
}

// Enters a new object with no uses, so it starts in m_Unused with its waiting time running. An
// object loaded only as a dependency stays there until a parent's use reaches it.
void ResourceComponent::Pool(const std::shared_ptr<AssetObject>& object) {
    object->m_Pooled = true;
    object->m_SpawnCount = 0;
    object->m_UnusedSince = Now();
    m_AssetObjects[object->m_Name] = object;
    m_Unused.insert(object->m_Name);
    // Both identities lead to the same name, so UnloadAsset finds the object whether it is handed
    // the target or the texture.
    if (object->m_Target)
        m_AssetNames[object->m_Target.Identity()] = object->m_Name;
    if (object->m_Texture)
        m_AssetNames[object->m_Texture.Identity()] = object->m_Name;
}

std::shared_ptr<AssetObject> ResourceComponent::Pooled(const std::string& assetName) const {
    auto found = m_AssetObjects.find(assetName);
    return found == m_AssetObjects.end() ? nullptr : found->second;
}

// Counts one use on the object and, recursively, on what it depends on. If a template needs an
// atlas that needs a texture, one use of the template raises all three by 1; if the template also
// names the texture directly, the texture rises by 2. ReturnUse walks the same lists, so each use
// must be matched by one return.
void ResourceComponent::TakeUse(AssetObject& object) {
    if (!object.m_Pooled)
        return;
    if (object.m_SpawnCount++ == 0)
        m_Unused.erase(object.m_Name);
    for (const std::string& dependency : object.m_Dependencies)
        if (auto pooled = Pooled(dependency))
            TakeUse(*pooled);
}

// The mirror of TakeUse. An object already out of the pool is ignored, so a late return from
// someone still holding it changes nothing.
void ResourceComponent::ReturnUse(AssetObject& object) {
    if (!object.m_Pooled)
        return;
    // Returning here leaves the dependencies alone as well; otherwise a surplus return would take
    // away uses that other assets hold on them.
    if (object.m_SpawnCount <= 0) {
        Log::Warning("Asset '" + object.m_Name + "' has no use left to give back.");
        return;
    }
    if (--object.m_SpawnCount == 0) {
        // The waiting time restarts whenever the last use goes, not when the object was loaded.
        object.m_UnusedSince = Now();
        m_Unused.insert(object.m_Name);
    }
    for (const std::string& dependency : object.m_Dependencies)
        if (auto pooled = Pooled(dependency))
            ReturnUse(*pooled);
}

void ResourceComponent::UnloadAsset(const Asset& asset) {
    if (!asset) {
        Log::Warning("Can not unload a null asset.");
        return;
    }
    auto name = m_AssetNames.find(asset.Identity());
    if (name == m_AssetNames.end()) {
        Log::Warning(std::string("Can not unload a ") + ToString(asset.Kind()) +
                     " asset that the resource manager does not hold.");
        return;
    }
    if (auto object = Pooled(name->second))
        ReturnUse(*object);
}

bool ResourceComponent::HasAsset(const std::string& assetName) const {
    return FileExists(assetName);
}

// Works only on what is already pooled and starts no load. The use taken here belongs to the
// binding, which gives it back through ReturnUse when it is replaced or unspawned.
Asset ResourceComponent::SpawnAssetObjectTarget(const std::string& formName, const Ref<Object>& dependencyObj,
                                                const std::string& assetName) {
    if (!dependencyObj) {
        Log::Error("SpawnAssetObjectTarget: the object to bind to '" + assetName + "' is null.");
        return {};
    }
    std::shared_ptr<AssetObject> object = Pooled(assetName);
    if (!object)
        return {};
    // A use taken by name holds none of the dependencies' uses, so they are taken one by one.
    if (object->m_SpawnCount++ == 0)
        m_Unused.erase(object->m_Name);
    if (!object->m_Target)
        return {};
    // Brings each direct dependency, and through TakeUse those below it, up by one. The total then
    // equals one TakeUse of the object, which is what the binding's later ReturnUse takes off.
    for (const std::string& dependency : GetDependencyAssetNames(assetName))
        if (auto pooled = Pooled(dependency))
            TakeUse(*pooled);
    // Binding comes after the uses are taken. When the widget is already bound to the same object,
    // its count goes 1, 2, 1; the other order would pass through 0 and put the object in m_Unused.
    Bind(formName, dependencyObj, object);
    return object->m_Target;
}

// Takes no use of its own: the binding gives one back when it ends, so it takes over a use that
// the caller already holds, such as the one that came with a successful LoadAsset.
void ResourceComponent::AddAssetDependencyResource(const std::string& formName, const Ref<Object>& dependencyObj,
                                                   const std::string& assetName,
                                                   const std::shared_ptr<AssetObject>& dependencyResource) {
    if (!dependencyObj) {
        Log::Error("AddAssetDependencyResource: the object to bind to '" + assetName + "' is null.");
        return;
    }
    if (dependencyResource) {
        Bind(formName, dependencyObj, dependencyResource);
        return;
    }
    if (std::shared_ptr<AssetObject> object = Pooled(assetName))
        Bind(formName, dependencyObj, object);
}

// Keeps one binding per widget, keyed by instance id. Rebinding changes only the resource: a
// widget first bound under form A and then under form B is still released by UnspawnAssetObject
// for A, not for B.
void ResourceComponent::Bind(const std::string& formName, const Ref<Object>& dependencyObj,
                             const std::shared_ptr<AssetObject>& resource) {
    const int key = dependencyObj->GetInstanceID();
    if (std::shared_ptr<AssetObjectKey>* existing = m_Bindings.Find(key)) {
        if ((*existing)->Resource)
            ReturnUse(*(*existing)->Resource);
        (*existing)->Resource = resource;
        return;
    }
    auto binding = ReferencePool::Acquire<AssetObjectKey>();
    binding->FromName = formName;
    binding->HashCode = key;
    binding->Resource = resource;
    m_Bindings.Add(key, std::move(binding));
}

// Keys are gathered first and removed afterwards, so that m_Bindings does not change while it is
// being walked.
void ResourceComponent::UnspawnAssetObject(const std::string& formName) {
    std::vector<int> released;
    for (const auto& [key, binding] : m_Bindings) {
        if (binding->FromName != formName)
            continue;
        // The use has to go back before the record does, because ReferencePool::Release clears the
        // record.
        if (binding->Resource)
            ReturnUse(*binding->Resource);
        released.push_back(key);
    }
    for (int key : released) {
        // A copy of the pointer, not a reference into the map: it keeps the record alive after the
        // entry is removed, so that it can go back to the reference pool.
        std::shared_ptr<AssetObjectKey> binding = m_Bindings.At(key);
        m_Bindings.Remove(key);
        ReferencePool::Release(binding);
    }
}

std::shared_ptr<AssetObject> ResourceComponent::GetAssetObject(const std::string& assetName) const {
    return Pooled(assetName);
}

std::vector<std::string> ResourceComponent::GetDependencyAssetNames(const std::string& assetName) const {
    std::shared_ptr<AssetObject> object = Pooled(assetName);
    return object ? object->m_Dependencies : std::vector<std::string>();
}

std::shared_ptr<AssetObjectKey> ResourceComponent::GetAssetBinding(const Ref<Object>& dependencyObj) const {
    if (!dependencyObj)
        return nullptr;
    const std::shared_ptr<AssetObjectKey>* binding = m_Bindings.Find(dependencyObj->GetInstanceID());
    return binding ? *binding : nullptr;
}

std::string ResourceComponent::ReadOnlyPath() const {
    return Application::ContentRoot();
}

std::string ResourceComponent::ReadWritePath() const {
    return Application::PersistentDataPath();
}

// Both switches are needed: m_Immediately covers answers from the pool, the reader's covers loads
// that must read a file.
void ResourceComponent::SetCompleteImmediately(bool immediately) {
    m_Immediately = immediately;
    AssetReader::SetCompleteImmediately(immediately);
}

void ResourceComponent::Update(float elapse, float realElapse) {
    (void)elapse;
    (void)realElapse;
    // Both frame times are ignored. The age of an unused object is measured on the real-time clock
    // that set m_UnusedSince, so the two values can be subtracted.
    ReleaseUnused(Now());
    UpdateStep();
}

// Releases what is overdue and not needed, repeating until a pass releases nothing. Say A depends
// on B and both are overdue: the first pass finds B needed and releases only A, the second finds B
// free and releases it, the third finds nothing and ends the loop.
void ResourceComponent::ReleaseUnused(float now) {
    const float interval = ResourceAutoTaskReleaseInterval();
    // With the 60 second interval, an object whose last use went at 100 s is due from 160 s on.
    auto due = [&](const std::string& name) {
        auto object = Pooled(name);
        return object && now - object->m_UnusedSince >= interval;
    };
    // This runs on every Update, so the usual case of nothing being due leaves before the set of
    // needed names is built.
    if (std::none_of(m_Unused.begin(), m_Unused.end(), due))
        return;
    // An object that a pooled object depends on waits for it; releasing that one may free it in the next pass.
    for (bool released = true; released;) {
        released = false;
        std::unordered_set<std::string> needed;
        // Every pooled object counts here, used or not, so a dependency never leaves the pool
        // before the objects that name it.
        for (const auto& [name, object] : m_AssetObjects)
            needed.insert(object->m_Dependencies.begin(), object->m_Dependencies.end());
        // Names are copied out because Release erases from m_Unused, which the loop below is still
        // walking.
        std::vector<std::string> dropped;
        for (const std::string& name : m_Unused)
            if (due(name) && needed.count(name) == 0)
                dropped.push_back(name);
        for (const std::string& name : dropped) {
            Release(name);
            released = true;
        }
    }
}

// Takes one object out of the pool and all its lookups. Its identities must be erased from
// m_AssetNames before the target and texture are emptied, since they are read from those. Anyone
// still holding the asset object then sees it unpooled and without an asset.
void ResourceComponent::Release(const std::string& assetName) {
    m_Unused.erase(assetName);
    auto found = m_AssetObjects.find(assetName);
    if (found == m_AssetObjects.end())
        return;
    std::shared_ptr<AssetObject> object = found->second;
    m_AssetObjects.erase(found);
    object->m_Pooled = false;
    if (object->m_Target)
        m_AssetNames.erase(object->m_Target.Identity());
    if (object->m_Texture)
        m_AssetNames.erase(object->m_Texture.Identity());
    object->m_Target = {};
    object->m_Texture = {};
}

// m_Alive goes first, so that no read or deferred answer can act on the emptied maps.
void ResourceComponent::Shutdown() {
    m_Alive.reset();
    m_Updater.reset();
    for (const auto& [key, binding] : m_Bindings) {
        (void)key;
        // The binding records go back because the reference pool is process-wide and outlives this
        // component. No uses are returned, as every asset object is dropped below anyway.
        ReferencePool::Release(binding);
    }
    m_Bindings.Clear();
    m_Loading.clear();
    for (const auto& [name, object] : m_AssetObjects) {
        (void)name;
        // Makes TakeUse and ReturnUse do nothing for objects that others still hold. Unlike
        // Release, this leaves their target and texture in place.
        object->m_Pooled = false;
    }
    m_AssetObjects.clear();
    m_AssetNames.clear();
    m_Unused.clear();
}

} // namespace engine::appfw
