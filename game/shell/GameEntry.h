#pragma once

#include "framework/core/VexaGameEntryBase.h"

#include <functional>
#include <string>

namespace engine::appfw {
struct SceneConfig;
}

// The game's entry: makes the first scene's components, lets the game's managers answer the framework, and
// binds the registry through the framework's binding sequence with the platform, analytics and UI steps of the
// game. The program and the tests start the game through it.
class GameEntry : public VexaGameEntryBase {
public:
    // What the first scene holds: the 19 framework components, the settings store on the back end the
    // configuration names (loaded), the configuration component and the game's platform component.
    static void CreateFirstScene(const engine::appfw::SceneConfig& config);
    // Registers the managers' answers to the framework (VexaGameProvider).
    static void RegisterGameProviders();

    // Registers the managers, then binds; onBound is called with each binding step's name.
    void Start(const std::function<void(const char* step)>& onBound = {});

protected:
    std::string EntryName() const override { return "GameEntry"; }
    void BindPlatform() override;
    void BindAnalytics() override;
    void BindUIHooks() override;
};
