#pragma once

#include "engine/appfw/EventComponent.h"
#include "engine/appfw/Framework.h"
#include "engine/appfw/PlaySoundEventArgs.h"
#include "engine/appfw/SoundAgent.h"
#include "engine/appfw/SoundComponent.h"
#include "engine/audio/AudioClip.h"

#include <any>
#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine::testing {

// Answers clip loads when the test says so, and counts what comes back.
class FakeSoundAssetLoader : public engine::appfw::SoundAssetLoader {
public:
    // Serves both lists, but Answer is filled only in Pending; entries in Requests are a lasting
    // history with empty callbacks.
    struct Request {
        std::string Name;
        int Priority = 0;
        Callbacks Answer;
    };

    void LoadAsset(const std::string& soundAssetName, int priority, Callbacks callbacks) override {
        Requests.push_back({soundAssetName, priority, {}});
        Pending.push_back({soundAssetName, priority, std::move(callbacks)});
    }
    void UnloadAsset(const std::shared_ptr<engine::AudioClip>& soundAsset) override {
        // A null clip is recorded as an empty name, so the size of the list still equals the
        // number of unload calls.
        Unloaded.push_back(soundAsset ? soundAsset->name() : std::string());
    }

    // Answers the oldest pending request with a clip named after the file, of the length set for it (10 s unless
    // set in Lengths).
    void Succeed() {
        // The request leaves the queue before its callback runs, so a callback that starts another
        // load can append to Pending without disturbing this one.
        Request request = Take();
        // Lengths is keyed by the bare stem: "Music/Theme.ogg" looks up "Theme", and files of the
        // same stem in different folders share one length.
        const std::string name = std::filesystem::path(request.Name).stem().string();
        const auto length = Lengths.find(name);
        const float seconds = length == Lengths.end() ? 10.0f : length->second;
        // At 1000 samples per second, 2.5 s becomes 2500 samples.
        request.Answer.Success(engine::AudioClip::Create(name, static_cast<int>(seconds * 1000.0f), 1, 1000), 0.0f);
    }
    void Fail(const std::string& message) { Take().Answer.Failure(message); }
    // Pending is tested again on each round, so loads started by the callbacks are answered too.
    void SucceedAll() {
        while (!Pending.empty())
            Succeed();
    }

    std::vector<Request> Requests;
    std::vector<Request> Pending;
    std::vector<std::string> Unloaded;
    std::map<std::string, float> Lengths;

private:
    // Pending must not be empty, which holds for Succeed and Fail as well.
    Request Take() {
        Request request = std::move(Pending.front());
        Pending.erase(Pending.begin());
        return request;
    }
};

// Records the play-sound success and failure events, copying what the records carry before the pool takes them.
class SoundEvents {
public:
    // Fields the event does not fill keep their defaults: a success has no group name or error,
    // and a failure has a null Agent.
    struct Outcome {
        bool Success = false;
        int SerialId = 0;
        std::string SoundAssetName;
        std::string SoundGroupName;
        engine::appfw::PlaySoundErrorCode ErrorCode = engine::appfw::PlaySoundErrorCode::Unknown;
        std::string ErrorMessage;
        std::any UserData;
        std::shared_ptr<engine::appfw::SoundAgent> Agent;
        bool SenderIsSoundComponent = false;
    };

    SoundEvents() {
        // Held weakly, so the recorder neither keeps the component alive nor touches it after it
        // is gone.
        m_Events = engine::appfw::Framework::Get<engine::appfw::EventComponent>();
        if (auto events = m_Events.lock()) {
            events->Subscribe(engine::appfw::PlaySoundSuccessEventArgs::EventId, Success());
            events->Subscribe(engine::appfw::PlaySoundFailureEventArgs::EventId, Failure());
        }
    }
    // The handlers capture this, so they have to be removed before the recorder dies. Check skips
    // a handler that is no longer subscribed.
    ~SoundEvents() {
        if (auto events = m_Events.lock()) {
            if (events->Check(engine::appfw::PlaySoundSuccessEventArgs::EventId, Success()))
                events->Unsubscribe(engine::appfw::PlaySoundSuccessEventArgs::EventId, Success());
            if (events->Check(engine::appfw::PlaySoundFailureEventArgs::EventId, Failure()))
                events->Unsubscribe(engine::appfw::PlaySoundFailureEventArgs::EventId, Failure());
        }
    }
    // A copy would not be the object the subscribed handlers point to.
    SoundEvents(const SoundEvents&) = delete;
    SoundEvents& operator=(const SoundEvents&) = delete;

    const std::vector<Outcome>& All() const { return m_Outcomes; }
    // Gives the first outcome with this id, or null. The pointer lasts only until the next event
    // is recorded, since the vector may then reallocate.
    const Outcome* For(int serialId) const {
        for (const Outcome& outcome : m_Outcomes)
            if (outcome.SerialId == serialId)
                return &outcome;
        return nullptr;
    }

private:
    static bool FromSoundComponent(const std::any& sender) {
        // The pointer form of any_cast gives null for another type instead of throwing. The type
        // must match exactly, so a pointer to a base class does not count.
        return std::any_cast<std::shared_ptr<engine::appfw::SoundComponent>>(&sender) != nullptr;
    }

    // Each call builds a new handler, and lambdas can not be compared, so the pointer passed along
    // is what identifies it to Check and Unsubscribe.
    engine::appfw::EventHandler Success() {
        return engine::appfw::EventHandler(
            [this](std::any sender, engine::appfw::GameEventArgs& e) {
                // The cast relies on this handler being subscribed under the success id alone.
                auto& args = static_cast<engine::appfw::PlaySoundSuccessEventArgs&>(e);
                Outcome outcome;
                outcome.Success = true;
                outcome.SerialId = args.SerialId();
                outcome.SoundAssetName = args.SoundAssetName();
                outcome.UserData = args.UserData();
                outcome.Agent = args.GetSoundAgent();
                outcome.SenderIsSoundComponent = FromSoundComponent(sender);
                m_Outcomes.push_back(std::move(outcome));
            },
            static_cast<const void*>(this));
    }
    // Uses the address of m_Outcomes as its identity, which differs from the one Success uses.
    engine::appfw::EventHandler Failure() {
        return engine::appfw::EventHandler(
            [this](std::any sender, engine::appfw::GameEventArgs& e) {
                auto& args = static_cast<engine::appfw::PlaySoundFailureEventArgs&>(e);
                Outcome outcome;
                outcome.SerialId = args.SerialId();
                outcome.SoundAssetName = args.SoundAssetName();
                outcome.SoundGroupName = args.SoundGroupName();
                outcome.ErrorCode = args.ErrorCode();
                outcome.ErrorMessage = args.ErrorMessage();
                outcome.UserData = args.UserData();
                outcome.SenderIsSoundComponent = FromSoundComponent(sender);
                m_Outcomes.push_back(std::move(outcome));
            },
            static_cast<const void*>(&m_Outcomes));
    }

    std::weak_ptr<engine::appfw::EventComponent> m_Events;
    std::vector<Outcome> m_Outcomes;
};

} // namespace engine::testing
