/*
 * Plays skeleton animations on numbered tracks and reports when they complete or end.
 * SkeletonAnimation feeds the frame's time to its SkeletonAnimationState, which advances one
 * TrackEntry per track. An entry counts its completions in Raise and is closed once by Finish,
 * when it is replaced or its track is cleared. Both settle the task from WhenComplete before they
 * call handlers. Handlers may start or clear animations, so slots are changed before handlers run
 * and Update works on a copy of the tracks.
 */
#include "engine/anim/SkeletonAnimation.h"

#include "engine/base/Log.h"
#include "engine/base/Time.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>

namespace engine {

TrackEntry::TrackEntry(int track, SkeletonData::Animation animation, bool loop)
    : m_Track(track), m_Animation(std::move(animation)), m_Loop(loop) {}

// Maps the ever-growing track time onto the clip. At 5 seconds into a clip of 2, a looping entry
// answers 1 and one that does not loop holds at 2.
float TrackEntry::animationTime() const {
    const float end = m_Animation.duration;
    if (end <= 0.0f)
        return 0.0f;
    if (m_Loop)
        return std::fmod(m_TrackTime, end);
    return m_TrackTime < end ? m_TrackTime : end;
}

// The source is created on first request. If the entry has already completed or ended, the task is
// settled at once: true after at least one completion, false when it ended without any.
Task<bool> TrackEntry::WhenComplete() {
    if (!m_Completion) {
        m_Completion.emplace();
        if (m_Completed > 0 || m_Ended)
            m_Completion->TrySetResult(m_Completed > 0);
    }
    return m_Completion->Task();
}

SkeletonAnimationState::SkeletonAnimationState(std::shared_ptr<const SkeletonData> data) : m_Data(std::move(data)) {}

// Ending the tracks settles pending WhenComplete tasks, so nobody is left waiting on a state that
// is gone.
SkeletonAnimationState::~SkeletonAnimationState() {
    ClearTracks();
}

std::shared_ptr<TrackEntry> SkeletonAnimationState::SetAnimation(int trackIndex, std::string_view animationName,
                                                                 bool loop) {
    if (trackIndex < 0) {
        Log::Error("An animation can not play on track " + std::to_string(trackIndex) + ".");
        return nullptr;
    }
    const SkeletonData::Animation* animation = m_Data ? m_Data->FindAnimation(animationName) : nullptr;
    if (!animation) {
        Log::Error("Skeleton '" + (m_Data ? m_Data->name() : std::string()) + "' has no animation '" +
                   std::string(animationName) + "'.");
        return nullptr;
    }
    const auto track = static_cast<std::size_t>(trackIndex);
    // Growing to a higher track leaves empty slots below it, which Update skips and GetCurrent
    // answers as null.
    if (m_Tracks.size() <= track)
        m_Tracks.resize(track + 1);
    auto entry = std::make_shared<TrackEntry>(trackIndex, *animation, loop);
    // The new entry is in its slot before the old one is finished, so an end handler that calls
    // GetCurrent sees the new animation.
    std::shared_ptr<TrackEntry> previous = std::exchange(m_Tracks[track], entry);
    if (previous)
        Finish(previous);
    return entry;
}

std::shared_ptr<TrackEntry> SkeletonAnimationState::GetCurrent(int trackIndex) const {
    if (trackIndex < 0 || static_cast<std::size_t>(trackIndex) >= m_Tracks.size())
        return nullptr;
    return m_Tracks[static_cast<std::size_t>(trackIndex)];
}

void SkeletonAnimationState::ClearTrack(int trackIndex) {
    if (trackIndex < 0 || static_cast<std::size_t>(trackIndex) >= m_Tracks.size())
        return;
    // Moving out empties the slot before the end handlers run.
    if (std::shared_ptr<TrackEntry> previous = std::move(m_Tracks[static_cast<std::size_t>(trackIndex)]))
        Finish(previous);
}

void SkeletonAnimationState::ClearTracks() {
    for (std::size_t track = 0; track < m_Tracks.size(); ++track)
        ClearTrack(static_cast<int>(track));
    m_Tracks.clear();
}

namespace {

void Notify(const DelegateList<void(const std::shared_ptr<TrackEntry>&)>& handlers,
            const std::shared_ptr<TrackEntry>& entry, const char* what) {
    // Handlers are called from a snapshot, so one that adds or removes handlers does not disturb
    // this loop.
    const auto snapshot = handlers.Snapshot();
    if (!snapshot)
        return;
    for (const auto& handler : *snapshot) {
        // A handler that throws is logged and the remaining ones still run.
        try {
            handler(entry);
        } catch (const std::exception& e) {
            Log::Write(LogLevel::Exception, std::string("A ") + what + " handler of the animation '" +
                                                entry->animationName() + "' failed: " + e.what());
        } catch (...) {
            Log::Write(LogLevel::Exception,
                       std::string("A ") + what + " handler of the animation '" + entry->animationName() + "' failed.");
        }
    }
}

} // namespace

void SkeletonAnimationState::Finish(const std::shared_ptr<TrackEntry>& entry) {
    // Keeps the end event and the result to one time per entry.
    if (entry->m_Ended)
        return;
    entry->m_Ended = true;
    // An entry cut off before its first completion answers false. If it completed earlier, Raise
    // has already set true and this attempt changes nothing.
    if (entry->m_Completion)
        entry->m_Completion->TrySetResult(entry->m_Completed > 0);
    Notify(entry->End, entry, "end");
}

void SkeletonAnimationState::Raise(const std::shared_ptr<TrackEntry>& entry) {
    // Counted before the handlers run, so a WhenComplete call made inside one is settled
    // immediately.
    ++entry->m_Completed;
    if (entry->m_Completion)
        entry->m_Completion->TrySetResult(true);
    Notify(entry->Complete, entry, "completion");
    Notify(Complete, entry, "completion");
}

void SkeletonAnimationState::Update(float seconds) {
    // The copy also keeps each entry alive while its handlers replace or clear tracks. Entries
    // started by a handler get their first step in the next update.
    const std::vector<std::shared_ptr<TrackEntry>> playing = m_Tracks;
    for (const std::shared_ptr<TrackEntry>& entry : playing) {
        if (!entry || entry->m_Ended)
            continue;
        const float step = seconds * m_TimeScale * entry->m_TimeScale;
        const float before = entry->m_TrackTime;
        // A negative time scale runs backwards but stops at the start of the clip.
        const float after = std::max(0.0f, before + step);
        entry->m_TrackTime = after;
        const float end = entry->animationEnd();
        int completions = 0;
        // A clip that does not loop completes once, however long it then stays on the track. One
        // of length 0 completes in its first update.
        if (!entry->m_Loop)
            completions = entry->m_Completed == 0 && after >= end ? 1 : 0;
        else if (end > 0.0f)
            completions = static_cast<int>(std::floor(after / end) - std::floor(before / end));
        else
            completions = step > 0.0f ? 1 : 0;
        // A handler may replace the entry; a replaced entry raises nothing more.
        for (int i = 0; i < completions && !entry->m_Ended; ++i)
            Raise(entry);
    }
}

SkeletonAnimation::SkeletonAnimation(const SkeletonAnimation& other)
    : Behaviour(other), m_Data(other.m_Data), m_Skin(other.m_Skin), m_Color(other.m_Color),
      m_TimeScale(other.m_TimeScale), m_UnscaledTime(other.m_UnscaledTime) {
    // The copy shares the skeleton but gets a state of its own with no tracks: running animations
    // and their handlers are not carried over.
    if (m_Data)
        m_State = std::make_unique<SkeletonAnimationState>(m_Data);
}

void SkeletonAnimation::SetSkeletonData(std::shared_ptr<const SkeletonData> data) {
    // Ends the tracks of the old skeleton before the new one is stored.
    m_State.reset();
    m_Data = std::move(data);
    // The old skin may not exist in the new skeleton, so a chosen skin has to be set again after
    // this.
    m_Skin = "default";
    if (m_Data)
        m_State = std::make_unique<SkeletonAnimationState>(m_Data);
}

std::shared_ptr<TrackEntry> SkeletonAnimation::SetAnimation(int trackIndex, std::string_view animationName, bool loop) {
    if (!m_State) {
        Log::Error("'" + name() + "' has no skeleton to play '" + std::string(animationName) + "' on.");
        return nullptr;
    }
    return m_State->SetAnimation(trackIndex, animationName, loop);
}

bool SkeletonAnimation::SetSkin(std::string_view skin) {
    // On failure the current skin stays as it was.
    if (!m_Data || !m_Data->HasSkin(skin))
        return false;
    m_Skin = skin;
    return true;
}

void SkeletonAnimation::Update() {
    // The component's time scale multiplies with those of the state and the entry: 2, 0.5 and 3
    // together play at three times the speed.
    if (m_State)
        m_State->Update((m_UnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime()) * m_TimeScale);
}

void SkeletonAnimation::OnDestroy() {
    // Ends the tracks now, without waiting for the component's destructor.
    m_State.reset();
}

} // namespace engine
