/*
 * Gives the scene tests a common fixture, with a world to step, a shared event journal and a
 * helper for creating objects, plus a Behaviour that records its lifecycle hooks. A test hands the
 * journal to recorders or routines, steps the world and then compares the entries in order.
 */
#pragma once

#include "engine/scene/Scene.h"
#include "engine/testing/World.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace scene_test {

using Events = std::vector<std::string>;

// A headless world with an empty scene before and after each test.
class SceneTest : public ::testing::Test {
protected:
    SceneTest() { engine::Scene::Reset(); }
    // Runs before the members are destroyed, so the objects are torn down while the world still
    // exists.
    ~SceneTest() override { engine::Scene::Reset(); }

    void Step(float delta = 1.0f / 60.0f) { world.Step(delta); }

    static engine::Ref<engine::GameObject> Make(std::string name, const engine::Ref<engine::GameObject>& parent = {}) {
        // An empty parent handle makes a root object, and so does one whose object is destroyed,
        // because it reads as null.
        return engine::GameObject::Create(std::move(name), parent ? parent->transform() : nullptr);
    }

    engine::testing::World world;
    std::shared_ptr<Events> events = std::make_shared<Events>();
};

// Writes "<label>.<hook>" into a shared journal for every hook, then runs Action (when set) with the hook's name.
class Recorder : public engine::Behaviour {
public:
    Recorder() = default;
    Recorder(std::string label, std::shared_ptr<Events> journal)
        : Label(std::move(label)), Journal(std::move(journal)) {}

    std::string Label;
    std::shared_ptr<Events> Journal;
    std::function<void(Recorder& self, const std::string& hook)> Action;

protected:
    void Awake() override { Write("Awake"); }
    void OnEnable() override { Write("OnEnable"); }
    void Start() override { Write("Start"); }
    void Update() override { Write("Update"); }
    void LateUpdate() override { Write("LateUpdate"); }
    void OnDisable() override { Write("OnDisable"); }
    void OnDestroy() override { Write("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Write(paused ? "Pause" : "Resume"); }
    void OnApplicationQuit() override { Write("Quit"); }

private:
    // The entry is written before Action runs, so hooks that Action sets off appear after the one
    // that caused them. Without a Journal nothing is recorded, but Action still runs.
    void Write(const std::string& hook) {
        if (Journal)
            Journal->push_back(Label + "." + hook);
        if (Action)
            Action(*this, hook);
    }
};

} // namespace scene_test
