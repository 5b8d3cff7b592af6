/*
 * Turns a request to play a named sound into a clip loaded asynchronously and handed to an agent
 * of a named group. PlaySound registers a serial id and starts the load; the loader's answer comes
 * back through OnLoadSuccess or OnLoadFailure, which both pass FinishLoading first and end in
 * Announce unless the sound was stopped meanwhile. The loading list and the set of stopped ids are
 * the state these steps share. A clip that is not handed to an agent is given back at once, and
 * one that is comes back through the agent's release callback. Settings parsing at the top
 * supplies the groups that Start makes.
 */
#include "engine/appfw/SoundComponent.h"

#include "engine/appfw/Asset.h"
#include "engine/appfw/EventComponent.h"
#include "engine/appfw/Framework.h"
#include "engine/appfw/LoadAssetCallbacks.h"
#include "engine/appfw/NamedGroups.h"
#include "engine/appfw/PlaySoundEventArgs.h"
#include "engine/appfw/ReferencePool.h"
#include "engine/appfw/ResourceComponent.h"
#include "engine/appfw/SceneConfig.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace engine::appfw {

namespace {

constexpr const char* kSettingsKey = "SoundComponent";
// Each agent is a scene object with an audio source; a configuration asks for a handful.
constexpr int MaxSoundAgentCount = 256;

// Loads clips through the resource component registered with the framework, which pools them by asset name and
// counts their uses.
class ResourceSoundAssetLoader final : public SoundAssetLoader {
public:
    // Translates between the two callback shapes: the resource component answers with a generic
    // asset, while the sound component expects an audio clip or a message. Without a resource
    // component the failure is reported inside this very call, so callers must be ready for an
    // answer before LoadAsset returns.
    void LoadAsset(const std::string& soundAssetName, int priority, Callbacks callbacks) override {
        const std::shared_ptr<ResourceComponent> resource = Framework::Get<ResourceComponent>();
        if (!resource) {
            if (callbacks.Failure)
                callbacks.Failure("There is no resource component to load the sound asset.");
            return;
        }
        LoadAssetCallbacks loadAssetCallbacks(
            [success = callbacks.Success, failure = callbacks.Failure](const std::string& assetName, const Asset& asset,
                                                                       float duration, const std::any&) {
                std::shared_ptr<engine::AudioClip> clip = asset.As<engine::AudioClip>();
                // The load succeeded but the asset is of another type. The caller hears only a
                // failure and has no clip to hand back, so the use counted for this load has to be
                // returned here.
                if (!clip) {
                    if (const auto resource = Framework::Get<ResourceComponent>())
                        resource->UnloadAsset(asset);
                    if (failure)
                        failure("Asset '" + assetName + "' is not an audio clip.");
                    return;
                }
                if (success)
                    success(std::move(clip), duration);
            },
            [failure = callbacks.Failure](const std::string&, LoadResourceStatus status,
                                          const std::string& errorMessage, const std::any&) {
                if (failure)
                    failure(std::string(ToString(status)) + ": " + errorMessage);
            });
        // The user data stays empty because the lambdas already carry the caller's callbacks.
        resource->LoadAsset(soundAssetName, AssetKind::AudioClip, loadAssetCallbacks, {}, priority);
    }

    void UnloadAsset(const std::shared_ptr<engine::AudioClip>& soundAsset) override {
        if (const auto resource = Framework::Get<ResourceComponent>())
            resource->UnloadAsset(Asset(soundAsset));
    }
};

} // namespace

SoundComponentSettings SoundComponentSettings::Read(const std::string& text, const std::string& sourceName) {
    SoundComponentSettings settings;
    // Prefixes each message with the source, so a bad entry can be traced to the text it came
    // from.
    auto error = [&](const std::string& what) {
        engine::Log::Error("Sound settings in '" + sourceName + "': " + what);
    };
    const auto section = SceneConfigLoader::FindSection(
        text, kSettingsKey, [&](const std::string& what) { error(what + "; no group is made."); });
    // FindSection has already reported a malformed text through the callback above, so nothing
    // more is logged here.
    if (!section)
        return settings;
    // Looks up the key only in an object; for other kinds of value end() means "not found", and
    // the test below then reports both cases with one message.
    auto groups = section->is_object() ? section->find("SoundGroups") : section->end();
    if (!section->is_object() || groups == section->end() || !groups->is_array()) {
        error(std::string("'") + kSettingsKey + "' must be an object with an array 'SoundGroups'; no group is made.");
        return settings;
    }
    // The lambda fills one group at a time. Returning false drops that group alone, and a key that
    // is absent leaves the default from SoundGroupSetting in place.
    settings.SoundGroups = ReadNamedGroupSettings<SoundGroupSetting>(
        *groups, "SoundGroups", error,
        [&](const engine::json::Json& group, SoundGroupSetting& setting, const std::string& where) {
            // Logs and answers false in one step, so each check can refuse the group with a single
            // return.
            const auto refuse = [&](const std::string& key, const std::string& what) {
                error(where + " has a '" + key + "' that is not " + what + "; it is left out.");
                return false;
            };
            if (auto count = group.find("SoundAgentCount"); count != group.end()) {
                // A count of 256 is accepted and 257 is refused, as is a value that yields no
                // integer. Zero is allowed: the group exists, but PlaySound in it fails with
                // SoundGroupHasNoAgent.
                const std::optional<int> value = engine::json::IntInRange(*count);
                if (!value || *value < 0 || *value > MaxSoundAgentCount)
                    return refuse("SoundAgentCount", "an integer from 0 to " + std::to_string(MaxSoundAgentCount));
                setting.SoundAgentCount = *value;
            }
            // Pairs each key with the field it fills, so both flags go through the same type
            // check. Numbers such as 0 or 1 are refused, not converted.
            for (auto [key, flag] :
                 {std::pair{"AvoidBeingReplacedBySamePriority", &setting.AvoidBeingReplacedBySamePriority},
                  std::pair{"Mute", &setting.Mute}}) {
                if (auto value = group.find(key); value != group.end()) {
                    if (!value->is_boolean())
                        return refuse(key, "true or false");
                    *flag = value->get<bool>();
                }
            }
            if (auto volume = group.find("Volume"); volume != group.end()) {
                // A value that is not a number becomes -1, which the range test below turns away,
                // so wrong type and wrong range share one message.
                const double value = volume->is_number() ? volume->get<double>() : -1.0;
                // Written as a negated "inside the range" test because comparisons with NaN are
                // false; "value < 0 || value > 1" would let NaN through.
                if (!(value >= 0.0 && value <= 1.0))
                    return refuse("Volume", "a number from 0 to 1");
                setting.Volume = static_cast<float>(value);
            }
            return true;
        });
    return settings;
}

SoundComponentSettings SoundComponentSettings::LoadFirstScene() {
    const auto file = SceneConfigLoader::ReadFirstSceneText("Sound settings");
    return file ? Read(file->Text, file->SourceName) : SoundComponentSettings{};
}

// What PlaySound was asked for, copied because its arguments arrive by reference and the answer
// may come after the caller's objects are gone. Both callbacks of a load share one instance.
struct SoundComponent::PendingSound {
    int SerialId = 0;
    std::string SoundAssetName;
    std::string SoundGroupName;
    PlaySoundParams Params;
    std::any UserData;
};

SoundComponent::SoundComponent() : m_SoundAssetLoader(std::make_shared<ResourceSoundAssetLoader>()) {}

SoundComponent::~SoundComponent() = default;

void SoundComponent::Start() {
    if (!m_SettingsGiven)
        m_Settings = SoundComponentSettings::LoadFirstScene();
    for (const SoundGroupSetting& group : m_Settings.SoundGroups) {
        // Groups added in code before Start win over configured ones of the same name; without
        // this test AddSoundGroup would log an error for each of them.
        if (!HasSoundGroup(group.Name))
            AddSoundGroup(group.Name, group.SoundAgentCount, group.AvoidBeingReplacedBySamePriority, group.Mute,
                          group.Volume);
    }
}

// Called after Start, this changes what Settings() answers but makes no groups, since Start is the
// step that turns settings into groups.
void SoundComponent::SetSettings(SoundComponentSettings settings) {
    m_Settings = std::move(settings);
    m_SettingsGiven = true;
}

void SoundComponent::SetInstanceRoot(engine::Ref<engine::Transform> instanceRoot) {
    // The old root and its ownership are remembered before being overwritten, because the old root
    // may be destroyed only after the groups have moved out from under it; earlier, they would go
    // with it.
    const engine::Ref<engine::Transform> previous = m_InstanceRoot;
    const bool ownedPrevious = m_OwnsInstanceRoot;
    m_InstanceRoot = std::move(instanceRoot);
    // A root passed in belongs to the caller, so Shutdown will destroy the groups' objects one by
    // one and leave the root alone.
    m_OwnsInstanceRoot = false;
    for (const auto& [name, group] : m_SoundGroups) {
        (void)name;
        if (engine::GameObject* instance = group->Instance().Get())
            instance->transform()->SetParent(m_InstanceRoot, false);
    }
    // The root made for the groups is empty now.
    if (ownedPrevious && previous && !(previous == m_InstanceRoot))
        engine::Object::Destroy(engine::Ref<engine::Object>(previous->gameObject()));
}

bool SoundComponent::AddSoundGroup(const std::string& soundGroupName, int soundAgentCount,
                                   bool avoidBeingReplacedBySamePriority, bool soundGroupMute, float soundGroupVolume) {
    // All refusals come before the first scene object is created, so a refused call leaves nothing
    // behind in the scene.
    if (soundGroupName.empty()) {
        engine::Log::Error("Sound group name is invalid.");
        return false;
    }
    if (HasSoundGroup(soundGroupName)) {
        engine::Log::Error("Sound group '" + soundGroupName + "' is already exist.");
        return false;
    }
    if (soundAgentCount < 0) {
        engine::Log::Error("Sound group '" + soundGroupName + "' can not have " + std::to_string(soundAgentCount) +
                           " sound agents.");
        return false;
    }

    const engine::Ref<engine::GameObject> instance =
        engine::GameObject::Create("Sound Group - " + soundGroupName, EnsureInstanceRoot());
    // The group must be owned by a shared_ptr before agents are added, since AddSoundAgent takes a
    // weak reference to it.
    auto group = std::make_shared<SoundGroup>(soundGroupName, instance);
    group->SetAvoidBeingReplacedBySamePriority(avoidBeingReplacedBySamePriority);
    group->SetMute(soundGroupMute);
    group->SetVolume(soundGroupVolume);

    // The component owns the groups and the groups own the agents, so a strong reference in the
    // release callback would form a cycle that keeps all of them alive.
    const std::weak_ptr<FrameworkComponent> weak = weak_from_this();
    for (int index = 0; index < soundAgentCount; ++index) {
        const engine::Ref<engine::GameObject> agentObject =
            engine::GameObject::Create("Sound Agent - " + soundGroupName + " - " + std::to_string(index),
                                       instance ? instance->transform() : engine::Ref<engine::Transform>());
        engine::Ref<engine::AudioSource> source = agentObject->AddComponent<engine::AudioSource>();
        group->AddSoundAgent(std::move(source), [weak](const std::shared_ptr<engine::AudioClip>& soundAsset) {
            if (auto self = std::static_pointer_cast<SoundComponent>(weak.lock()))
                self->ReleaseAsset(soundAsset);
        });
    }
    m_SoundGroups.Add(soundGroupName, std::move(group));
    return true;
}

// Sounds stopped while loading are still listed until the loader answers, since only FinishLoading
// removes an id.
std::vector<int> SoundComponent::GetAllLoadingSoundSerialIds() const {
    return m_SoundsBeingLoaded;
}

bool SoundComponent::IsLoadingSound(int serialId) const {
    return std::find(m_SoundsBeingLoaded.begin(), m_SoundsBeingLoaded.end(), serialId) != m_SoundsBeingLoaded.end();
}

int SoundComponent::PlaySound(const std::string& soundAssetName, const std::string& soundGroupName, int priority,
                              const PlaySoundParams& playSoundParams, std::any userData) {
    // Taken before any check, so a call that fails also has an id of its own, and the failure
    // event can be matched to it. Counting starts at 1, which leaves 0 free to mean "no sound".
    const int serialId = ++m_Serial;
    const std::shared_ptr<SoundGroup> group = GetSoundGroup(soundGroupName);
    if (!group) {
        Fail(serialId, soundAssetName, soundGroupName, playSoundParams, PlaySoundErrorCode::SoundGroupNotExist,
             "Sound group '" + soundGroupName + "' is not exist.", std::move(userData));
        return serialId;
    }
    // Checked before loading, so no clip is fetched for a group that could not play it.
    if (group->SoundAgentCount() <= 0) {
        Fail(serialId, soundAssetName, soundGroupName, playSoundParams, PlaySoundErrorCode::SoundGroupHasNoAgent,
             "Sound group '" + soundGroupName + "' has no sound agent.", std::move(userData));
        return serialId;
    }

    auto pending = std::make_shared<PendingSound>();
    pending->SerialId = serialId;
    pending->SoundAssetName = soundAssetName;
    pending->SoundGroupName = soundGroupName;
    pending->Params = playSoundParams;
    pending->UserData = std::move(userData);
    // The id must be listed before LoadAsset is called, because a loader may answer within the
    // call. Listed afterwards, such a sound would stay in the loading list with no answer left to
    // remove it.
    m_SoundsBeingLoaded.push_back(serialId);

    // The component may be gone when the clip arrives; the clip then goes straight back to its loader. Both are held
    // weakly, since a loader keeps these callbacks until it answers.
    const std::weak_ptr<SoundAssetLoader> weakLoader = m_SoundAssetLoader;
    const std::weak_ptr<FrameworkComponent> weak = weak_from_this();
    SoundAssetLoader::Callbacks callbacks;
    callbacks.Success = [weak, pending, weakLoader](std::shared_ptr<engine::AudioClip> soundAsset, float duration) {
        // The locked pointer also keeps the component alive until the handler returns.
        if (auto self = std::static_pointer_cast<SoundComponent>(weak.lock()))
            self->OnLoadSuccess(*pending, std::move(soundAsset), duration);
        else if (const auto loader = weakLoader.lock(); loader && soundAsset)
            loader->UnloadAsset(soundAsset);
    };
    callbacks.Failure = [weak, pending](const std::string& errorMessage) {
        if (auto self = std::static_pointer_cast<SoundComponent>(weak.lock()))
            self->OnLoadFailure(*pending, errorMessage);
    };
    m_SoundAssetLoader->LoadAsset(soundAssetName, priority, std::move(callbacks));
    return serialId;
}

bool SoundComponent::StopSound(int serialId, float fadeOutSeconds) {
    // The load itself is not cancelled; the id is only marked, and the clip is released when it
    // arrives. The fade time has no use here, as nothing is audible yet. Stopping the same loading
    // sound again also answers true.
    if (IsLoadingSound(serialId)) {
        m_SoundsToReleaseOnLoad.insert(serialId);
        return true;
    }
    // Ids come from one counter for all groups, so the first group that knows the id settles the
    // search.
    for (const auto& [name, group] : m_SoundGroups) {
        (void)name;
        if (group->StopSound(serialId, fadeOutSeconds))
            return true;
    }
    return false;
}

void SoundComponent::StopAllLoadedSounds(float fadeOutSeconds) {
    for (const auto& [name, group] : m_SoundGroups) {
        (void)name;
        group->StopAllLoadedSounds(fadeOutSeconds);
    }
}

// The loading list is left as it is: each entry is removed when its answer arrives, and the mark
// then tells the handler to drop the clip.
void SoundComponent::StopAllLoadingSounds() {
    m_SoundsToReleaseOnLoad.insert(m_SoundsBeingLoaded.begin(), m_SoundsBeingLoaded.end());
}

// Only the groups are asked, so a pause requested during loading is not remembered and the sound
// still starts when its clip arrives.
bool SoundComponent::PauseSound(int serialId, float fadeOutSeconds) {
    for (const auto& [name, group] : m_SoundGroups) {
        (void)name;
        if (group->PauseSound(serialId, fadeOutSeconds))
            return true;
    }
    return false;
}

bool SoundComponent::ResumeSound(int serialId, float fadeInSeconds) {
    for (const auto& [name, group] : m_SoundGroups) {
        (void)name;
        if (group->ResumeSound(serialId, fadeInSeconds))
            return true;
    }
    return false;
}

void SoundComponent::SetSoundAssetLoader(std::shared_ptr<SoundAssetLoader> soundAssetLoader) {
    m_SoundAssetLoader = soundAssetLoader ? std::move(soundAssetLoader) : std::make_shared<ResourceSoundAssetLoader>();
}

// Groups advance by the real elapsed time alone, so fades do not depend on elapse.
void SoundComponent::Update(float elapse, float realElapse) {
    (void)elapse;
    for (const auto& [name, group] : m_SoundGroups) {
        (void)name;
        group->Update(realElapse);
    }
}

// Groups are shut down before their scene objects are destroyed, so agents let go of their clips
// while their audio sources still exist. The serial counter keeps running, so a sound played later
// does not share an id with a load still marked for release.
void SoundComponent::Shutdown() {
    for (const auto& [name, group] : m_SoundGroups) {
        (void)name;
        group->Shutdown();
        // Under a root of its own the group goes with the root.
        if (!m_OwnsInstanceRoot)
            engine::Object::Destroy(engine::Ref<engine::Object>(group->Instance()));
    }
    m_SoundGroups.Clear();
    // Clips still loading are given back as they arrive.
    StopAllLoadingSounds();
    if (m_OwnsInstanceRoot) {
        // The root object is destroyed only if the reference still leads to one, but the reference
        // and the flag are cleared either way, so a later AddSoundGroup makes a new root.
        if (engine::Transform* root = m_InstanceRoot.Get())
            engine::Object::Destroy(engine::Ref<engine::Object>(root->gameObject()));
        m_InstanceRoot.Reset();
        m_OwnsInstanceRoot = false;
    }
}

// Once called, this function is responsible for the clip: each exit that does not leave it with an
// agent must release it, or the loader's use count would stay too high.
void SoundComponent::OnLoadSuccess(const PendingSound& pending, std::shared_ptr<engine::AudioClip> soundAsset,
                                   float duration) {
    if (FinishLoading(pending.SerialId)) {
        ReleaseAsset(soundAsset);
        return;
    }
    // Looked up again by name, since the pending sound holds no reference to the group.
    const std::shared_ptr<SoundGroup> group = GetSoundGroup(pending.SoundGroupName);
    if (!group) {
        ReleaseAsset(soundAsset);
        Fail(pending.SerialId, pending.SoundAssetName, pending.SoundGroupName, pending.Params,
             PlaySoundErrorCode::SoundGroupNotExist, "Sound group '" + pending.SoundGroupName + "' is not exist.",
             pending.UserData);
        return;
    }
    // A loader may report success with a null clip. There is nothing to release then, and the
    // group is not asked, so no playing sound is replaced for it.
    if (!soundAsset) {
        Fail(pending.SerialId, pending.SoundAssetName, pending.SoundGroupName, pending.Params,
             PlaySoundErrorCode::SetSoundAssetFailure,
             "Sound asset '" + pending.SoundAssetName + "' was loaded as no audio clip.", pending.UserData);
        return;
    }
    PlaySoundErrorCode errorCode = PlaySoundErrorCode::Unknown;
    // The clip is passed as a copy, not moved, because it is still needed here for release if the
    // group refuses it.
    std::shared_ptr<SoundAgent> agent =
        group->PlaySound(pending.SerialId, soundAsset, pending.SoundAssetName, pending.Params, errorCode);
    if (!agent) {
        ReleaseAsset(soundAsset);
        Fail(pending.SerialId, pending.SoundAssetName, pending.SoundGroupName, pending.Params, errorCode,
             "Sound group '" + pending.SoundGroupName + "' can not play sound '" + pending.SoundAssetName + "': " +
                 (errorCode == PlaySoundErrorCode::SoundGroupHasNoAgent
                      ? "it has no usable sound agent."
                      : "every sound agent plays a sound of a higher priority."),
             pending.UserData);
        return;
    }
    Announce(PlaySoundSuccessEventArgs::Create(pending.SerialId, pending.SoundAssetName, std::move(agent), duration,
                                               pending.UserData));
}

// A sound that was stopped and then failed to load ends silently, with neither event nor warning.
void SoundComponent::OnLoadFailure(const PendingSound& pending, const std::string& errorMessage) {
    if (FinishLoading(pending.SerialId))
        return;
    Fail(pending.SerialId, pending.SoundAssetName, pending.SoundGroupName, pending.Params,
         PlaySoundErrorCode::LoadAssetFailure,
         "Can not load sound '" + pending.SoundAssetName + "' with error message '" + errorMessage + "'.",
         pending.UserData);
}

// Clears both records of the id, so it must run once for each answer, before anything else. With
// 4, 5 and 6 loading and 5 stopped, the answer for 5 leaves 4 and 6 in the list and gives true;
// the answer for 4 then gives false, and that sound goes on.
bool SoundComponent::FinishLoading(int serialId) {
    std::erase(m_SoundsBeingLoaded, serialId);
    return m_SoundsToReleaseOnLoad.erase(serialId) > 0;
}

void SoundComponent::Fail(int serialId, const std::string& soundAssetName, const std::string& soundGroupName,
                          const PlaySoundParams& playSoundParams, PlaySoundErrorCode errorCode,
                          const std::string& errorMessage, std::any userData) {
    // Logged before the event is announced, so the failure leaves a trace even when there is no
    // event component.
    engine::Log::Warning("Play sound failure, asset name '" + soundAssetName + "', sound group name '" +
                         soundGroupName + "', error code '" + ToString(errorCode) + "', error message '" +
                         errorMessage + "'.");
    Announce(PlaySoundFailureEventArgs::Create(serialId, soundAssetName, soundGroupName, playSoundParams, errorCode,
                                               errorMessage, std::move(userData)));
}

void SoundComponent::Announce(std::shared_ptr<GameEventArgs> e) {
    auto events = Framework::Get<EventComponent>();
    if (!events) {
        // Nobody will receive the event, so its arguments go back to the pool here.
        ReferencePool::Release(e);
        return;
    }
    // Locking weak_from_this gives null when no shared_ptr owns the component, and the event is
    // then fired without a sender; shared_from_this would throw in that case.
    std::shared_ptr<SoundComponent> self;
    if (auto component = weak_from_this().lock())
        self = std::static_pointer_cast<SoundComponent>(component);
    events->Fire(self, std::move(e));
}

// Creates the root on first need. The ownership flag set here is what allows SetInstanceRoot and
// Shutdown to destroy it later.
engine::Ref<engine::Transform> SoundComponent::EnsureInstanceRoot() {
    if (!m_InstanceRoot) {
        const engine::Ref<engine::GameObject> root = engine::GameObject::Create(InstanceRootName);
        m_InstanceRoot = root ? root->transform() : engine::Ref<engine::Transform>();
        m_OwnsInstanceRoot = true;
    }
    return m_InstanceRoot;
}

// Common way back for clips that were dropped, refused or finished by an agent. A null clip is
// ignored, so callers need not test for it.
void SoundComponent::ReleaseAsset(const std::shared_ptr<engine::AudioClip>& soundAsset) {
    if (soundAsset && m_SoundAssetLoader)
        m_SoundAssetLoader->UnloadAsset(soundAsset);
}

} // namespace engine::appfw
