#pragma once

#include "engine/anim/SkeletonData.h"
#include "engine/base/Delegate.h"
#include "engine/runtime/Task.h"
#include "engine/runtime/TaskCompletionSource.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Math.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SkeletonAnimationState;

// One clip playing on one track. A clip that does not loop completes once, when its track time reaches the clip's
// length; a looping one completes at the end of every pass. The entry ends when another clip replaces it on its
// track, when the track is cleared or when the view goes away.
class TrackEntry final : public std::enable_shared_from_this<TrackEntry> {
public:
    using Handler = Delegate<void(const std::shared_ptr<TrackEntry>& entry)>;

    const std::string& animationName() const { return m_Animation.name; }
    // The clip's length in seconds.
    float animationEnd() const { return m_Animation.duration; }
    int trackIndex() const { return m_Track; }
    bool loop() const { return m_Loop; }
    void SetLoop(bool loop) { m_Loop = loop; }
    // Seconds since the clip started on the track, times the time scales.
    float trackTime() const { return m_TrackTime; }
    // Moving the time to or past the end of a clip that does not loop completes it at the next update.
    void SetTrackTime(float seconds) { m_TrackTime = seconds < 0.0f ? 0.0f : seconds; }
    // The time within the current pass of the clip.
    float animationTime() const;
    float timeScale() const { return m_TimeScale; }
    void SetTimeScale(float scale) { m_TimeScale = scale; }
    // Passes completed so far.
    int completedCount() const { return m_Completed; }
    bool isEnded() const { return m_Ended; }

    // Handlers run on each completion of this entry, before the state's own Complete handlers; End when it ends.
    DelegateList<void(const std::shared_ptr<TrackEntry>& entry)> Complete;
    DelegateList<void(const std::shared_ptr<TrackEntry>& entry)> End;

    // True at the first completion; false when the entry ends without having completed.
    Task<bool> WhenComplete();

    TrackEntry(int track, SkeletonData::Animation animation, bool loop);

private:
    friend class SkeletonAnimationState;

    int m_Track = 0;
    SkeletonData::Animation m_Animation;
    bool m_Loop = false;
    float m_TrackTime = 0.0f;
    float m_TimeScale = 1.0f;
    int m_Completed = 0;
    bool m_Ended = false;
    std::optional<TaskCompletionSource<bool>> m_Completion;
};

// The clips playing on a skeleton, one per track. Main thread only.
class SkeletonAnimationState {
public:
    explicit SkeletonAnimationState(std::shared_ptr<const SkeletonData> data);
    ~SkeletonAnimationState();
    SkeletonAnimationState(const SkeletonAnimationState&) = delete;
    SkeletonAnimationState& operator=(const SkeletonAnimationState&) = delete;

    const std::shared_ptr<const SkeletonData>& data() const { return m_Data; }

    // Starts the clip on the track at time 0, ending what played there. A clip the skeleton does not have is
    // logged as an error and answers null; the track keeps what it played.
    std::shared_ptr<TrackEntry> SetAnimation(int trackIndex, std::string_view animationName, bool loop);
    // Null when nothing plays on the track.
    std::shared_ptr<TrackEntry> GetCurrent(int trackIndex) const;
    void ClearTrack(int trackIndex);
    void ClearTracks();

    float timeScale() const { return m_TimeScale; }
    void SetTimeScale(float scale) { m_TimeScale = scale; }

    // Run on every completion of any entry, after the entry's own handlers.
    DelegateList<void(const std::shared_ptr<TrackEntry>& entry)> Complete;

    // Moves every track on by seconds times the time scales and raises the completions they reach, in track
    // order. A handler that throws is logged and the others still run. Clips started by handlers begin at the
    // next update.
    void Update(float seconds);

private:
    void Finish(const std::shared_ptr<TrackEntry>& entry);
    void Raise(const std::shared_ptr<TrackEntry>& entry);

    std::shared_ptr<const SkeletonData> m_Data;
    std::vector<std::shared_ptr<TrackEntry>> m_Tracks;
    float m_TimeScale = 1.0f;
};

// A skeleton on screen as data: which clip plays on which track and how far, the skin and the colour. It draws
// nothing; a renderer reads it. Each scene update while active and enabled moves the clips on by the frame's
// delta (unscaled with unscaledTime) times timeScale.
class SkeletonAnimation final : public Behaviour {
public:
    SkeletonAnimation() = default;
    // The settings and the skeleton; the copy plays nothing yet.
    SkeletonAnimation(const SkeletonAnimation& other);

    const std::shared_ptr<const SkeletonData>& skeletonData() const { return m_Data; }
    // Replaces the skeleton: what played ends, the skin goes back to "default", and a new animation state is made
    // (none for null data).
    void SetSkeletonData(std::shared_ptr<const SkeletonData> data);
    // Null while there is no skeleton.
    SkeletonAnimationState* AnimationState() const { return m_State.get(); }
    bool valid() const { return static_cast<bool>(m_State); }

    // SetAnimation on the animation state; null (logged) without a skeleton.
    std::shared_ptr<TrackEntry> SetAnimation(int trackIndex, std::string_view animationName, bool loop);

    const std::string& skinName() const { return m_Skin; }
    // False, and the skin unchanged, when the skeleton has no such skin.
    bool SetSkin(std::string_view skin);

    const Color& color() const { return m_Color; }
    void SetColor(const Color& color) { m_Color = color; }
    float timeScale() const { return m_TimeScale; }
    void SetTimeScale(float scale) { m_TimeScale = scale; }
    bool unscaledTime() const { return m_UnscaledTime; }
    void SetUnscaledTime(bool unscaled) { m_UnscaledTime = unscaled; }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    std::shared_ptr<const SkeletonData> m_Data;
    std::unique_ptr<SkeletonAnimationState> m_State;
    std::string m_Skin = "default";
    Color m_Color = Color::white();
    float m_TimeScale = 1.0f;
    bool m_UnscaledTime = false;
};

} // namespace engine
