#pragma once

#include "engine/appfw/FrameworkComponent.h"
#include "engine/appfw/GameEventArgs.h"
#include "engine/appfw/NamedGroups.h"
#include "engine/appfw/PlaySoundParams.h"
#include "engine/appfw/SoundAgent.h"
#include "engine/appfw/SoundGroup.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/OrderedMap.h"
#include "engine/scene/Transform.h"

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

namespace engine::appfw {

// Where the sound component gets its clips from.
class SoundAssetLoader {
public:
    struct Callbacks {
        // The clip, and the seconds of real time the load took.
        std::function<void(std::shared_ptr<engine::AudioClip> soundAsset, float duration)> Success;
        std::function<void(const std::string& errorMessage)> Failure;
    };

    virtual ~SoundAssetLoader() = default;
    // Starts loading the clip of an asset name; exactly one of the callbacks answers, normally on a later frame.
    virtual void LoadAsset(const std::string& soundAssetName, int priority, Callbacks callbacks) = 0;
    // Gives back a clip that LoadAsset delivered, once the component no longer plays it.
    virtual void UnloadAsset(const std::shared_ptr<engine::AudioClip>& soundAsset) = 0;
};

// A sound group as the configuration names it; the rest as AddSoundGroup takes it.
struct SoundGroupSetting {
    std::string Name;
    int SoundAgentCount = 1;
    bool AvoidBeingReplacedBySamePriority = false;
    bool Mute = false;
    float Volume = 1.0f;
};

// The sound groups made at start. Read from the "SoundComponent" object of the first scene's configuration
// (content/Config/README.md).
struct SoundComponentSettings {
    std::vector<SoundGroupSetting> SoundGroups;

    // Never throws: a missing "SoundComponent" object gives no groups, a malformed one logs an error and gives no
    // groups, a bad or repeated group logs an error and is left out.
    static SoundComponentSettings Read(const std::string& text, const std::string& sourceName);
    // From content/Config/FirstScene.json under the content root; a missing file gives no groups.
    static SoundComponentSettings LoadFirstScene();
};

// The framework's sound component: named sound groups of agents, and sounds played in them by asset name.
//
// PlaySound answers a serial id at once and loads the clip asynchronously (the asset-load priority is handed to the
// loader). When the clip arrives the group picks an agent (see SoundGroup) and starts it; then
// PlaySoundSuccessEventArgs is fired, queued on the event component with this component as the sender. A group
// that does not exist, has no agent, a clip that fails to load, or a sound that finds every agent busy with a more
// important one fires PlaySoundFailureEventArgs instead (also logged as a warning). The serial id then stands for
// nothing: stopping, pausing or resuming it answers false.
//
// Each group is a scene object under the component's instance root, and each agent an audio source on a scene
// object under its group's. Main thread only.
class SoundComponent : public FrameworkComponent {
public:
    static constexpr const char* InstanceRootName = "Sound Instances";

    SoundComponent();
    ~SoundComponent() override;

    // Reads the settings (unless SetSettings was called) and makes the configured groups that are missing.
    void Start() override;
    const SoundComponentSettings& Settings() const { return m_Settings; }
    // Replaces the settings Start would read; groups already made are kept.
    void SetSettings(SoundComponentSettings settings);

    // The scene object under which the groups' objects are made. Unless one is set, the first group makes
    // "Sound Instances" at the top of the scene.
    engine::Ref<engine::Transform> InstanceRoot() const { return m_InstanceRoot; }
    void SetInstanceRoot(engine::Ref<engine::Transform> instanceRoot);

    int SoundGroupCount() const { return m_SoundGroups.Count(); }
    bool HasSoundGroup(const std::string& soundGroupName) const { return m_SoundGroups.Has(soundGroupName); }
    // The group, or null.
    std::shared_ptr<SoundGroup> GetSoundGroup(const std::string& soundGroupName) const {
        return m_SoundGroups.Get(soundGroupName);
    }
    // In the order they were added.
    std::vector<std::shared_ptr<SoundGroup>> GetAllSoundGroups() const { return m_SoundGroups.All(); }
    // Makes a group with soundAgentCount agents. False (logged) for an empty name, a name already used or a
    // negative count.
    bool AddSoundGroup(const std::string& soundGroupName, int soundAgentCount,
                       bool avoidBeingReplacedBySamePriority = false, bool soundGroupMute = false,
                       float soundGroupVolume = 1.0f);

    // Serial ids of the sounds whose clips are still loading, in the order they were asked for.
    std::vector<int> GetAllLoadingSoundSerialIds() const;
    bool IsLoadingSound(int serialId) const;

    // Plays a sound in a group; answers its serial id (1, 2, ... in the order of the calls).
    int PlaySound(const std::string& soundAssetName, const std::string& soundGroupName, int priority = 0,
                  const PlaySoundParams& playSoundParams = {}, std::any userData = {});

    // A loading sound is dropped when its clip arrives (no event); a playing or paused one fades out over
    // fadeOutSeconds and stops. False when the serial id is neither.
    bool StopSound(int serialId, float fadeOutSeconds = 0.0f);
    void StopAllLoadedSounds(float fadeOutSeconds = 0.0f);
    void StopAllLoadingSounds();
    // False when no agent holds the serial id (a sound still loading included).
    bool PauseSound(int serialId, float fadeOutSeconds = 0.0f);
    bool ResumeSound(int serialId, float fadeInSeconds = 0.0f);

    // The loader of clips; a null loader puts the default one back, which goes through the resource component.
    const std::shared_ptr<SoundAssetLoader>& GetSoundAssetLoader() const { return m_SoundAssetLoader; }
    void SetSoundAssetLoader(std::shared_ptr<SoundAssetLoader> soundAssetLoader);

    // Advances the agents' fades and frees the agents whose sounds ended.
    void Update(float elapse, float realElapse) override;
    // Stops every sound, gives back every clip and removes the scene objects the component made.
    void Shutdown() override;

private:
    struct PendingSound;

    void OnLoadSuccess(const PendingSound& pending, std::shared_ptr<engine::AudioClip> soundAsset, float duration);
    void OnLoadFailure(const PendingSound& pending, const std::string& errorMessage);
    // Removes a serial id from the loading list; true when it was stopped while loading.
    bool FinishLoading(int serialId);
    void Fail(int serialId, const std::string& soundAssetName, const std::string& soundGroupName,
              const PlaySoundParams& playSoundParams, PlaySoundErrorCode errorCode, const std::string& errorMessage,
              std::any userData);
    void Announce(std::shared_ptr<GameEventArgs> e);
    engine::Ref<engine::Transform> EnsureInstanceRoot();
    void ReleaseAsset(const std::shared_ptr<engine::AudioClip>& soundAsset);

    NamedGroups<SoundGroup> m_SoundGroups;
    std::vector<int> m_SoundsBeingLoaded;
    std::unordered_set<int> m_SoundsToReleaseOnLoad;
    int m_Serial = 0;
    engine::Ref<engine::Transform> m_InstanceRoot;
    bool m_OwnsInstanceRoot = false;
    std::shared_ptr<SoundAssetLoader> m_SoundAssetLoader;
    SoundComponentSettings m_Settings;
    bool m_SettingsGiven = false;
};

} // namespace engine::appfw
