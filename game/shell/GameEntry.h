#pragma once

#include "framework/core/VexaGameEntryBase.h"

#include <functional>
#include <memory>
#include <string>

namespace engine::appfw {
struct SceneConfig;
}

// The game's entry: makes the first scene's components, lets the game's managers answer the framework, and
// binds the registry through the framework's binding sequence with the platform, analytics and UI steps of the
// game. The program and the tests start the game through it.
class VexaBuiltinDataComponent;
class VexaLoadingLayer;

class GameEntry : public VexaGameEntryBase {
public:
    // What the first scene holds: the 19 framework components, the settings store on the back end the
    // configuration names (loaded), the configuration component, the game's platform component, the built-in data
    // (read from the content root) and the start-up loading layer.
    static void CreateFirstScene(const engine::appfw::SceneConfig& config);
    // Registers the managers' answers to the framework (VexaGameProvider).
    static void RegisterGameProviders();

    // Registers the managers, then binds; onBound is called with each binding step's name.
    void Start(const std::function<void(const char* step)>& onBound = {});

    // The build information and default dictionary of the first scene; null before CreateFirstScene.
    static const std::shared_ptr<VexaBuiltinDataComponent>& BuiltinData() { return s_BuiltinData; }
    static void SetBuiltinData(std::shared_ptr<VexaBuiltinDataComponent> value) { s_BuiltinData = std::move(value); }
    // The start-up loading layer; null before CreateFirstScene.
    static const std::shared_ptr<VexaLoadingLayer>& LoadingLayer() { return s_LoadingLayer; }
    static void SetLoadingLayer(std::shared_ptr<VexaLoadingLayer> value) { s_LoadingLayer = std::move(value); }

protected:
    std::string EntryName() const override { return "GameEntry"; }
    void BindPlatform() override;
    void BindAnalytics() override;
    void BindUIHooks() override;

private:
    // The UI root scaled from the game's reference resolution, the row classes, the forms and the procedures.
    static void InitGame();

    inline static std::shared_ptr<VexaBuiltinDataComponent> s_BuiltinData;
    inline static std::shared_ptr<VexaLoadingLayer> s_LoadingLayer;
};
