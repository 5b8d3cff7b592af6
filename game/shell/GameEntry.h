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
class VexaBuiltinDataComponentGame;
class VexaLoadingLayer;

class GameEntry : public VexaGameEntryBase {
public:
    // The screen size the game's forms are laid out for: a screen of another shape shows it with bars.
    static constexpr int ReferenceWidth = 1080;
    static constexpr int ReferenceHeight = 1920;

    // What the first scene holds: the 19 framework components, the settings store on the back end the
    // configuration names (loaded), the configuration component, the game's platform component, the built-in data
    // and templates (read from the content root), the start-up loading layer and the object that passes the app's
    // pause and quit to the entry.
    static void CreateFirstScene(const engine::appfw::SceneConfig& config);
    // Registers the managers' answers to the framework (VexaGameProvider).
    static void RegisterGameProviders();

    // Registers the managers, then binds; onBound is called with each binding step's name. Then it starts the
    // online-seconds tick, sets the data node "play.needOffLine", asks for 60 frames a second without multi-touch
    // and starts the loading layer.
    void Start(const std::function<void(const char* step)>& onBound = {});
    void OnDisable() override;

    // Pauses the game speed, the music and every sound group; GameResume brings them back.
    // The command line's debug auto-play: turns debug mode on for the run and starts the auto-player, which plays
    // every level from its start at its own speed. Called after Start.
    static void StartDebugAutoPlay();

    static void GamePause();
    static void GameResume();
    // The app's focus: all audio pauses while the app is paused.
    static void OnApplicationPause(bool paused);
    // The app quits: the key/value store keeps the time as "OffLineData" and the settings store is saved.
    static void OnApplicationQuit();

    // Seconds online, counted once a second from Start and back to 0 after maxOLTime.
    float currentOLTime = 0.0f;
    float maxOLTime = 60.0f;

    // The build information and default dictionary of the first scene; null before CreateFirstScene.
    static const std::shared_ptr<VexaBuiltinDataComponent>& BuiltinData() { return s_BuiltinData; }
    static void SetBuiltinData(std::shared_ptr<VexaBuiltinDataComponent> value) { s_BuiltinData = std::move(value); }
    // The start-up loading layer; null before CreateFirstScene.
    static const std::shared_ptr<VexaLoadingLayer>& LoadingLayer() { return s_LoadingLayer; }
    static void SetLoadingLayer(std::shared_ptr<VexaLoadingLayer> value) { s_LoadingLayer = std::move(value); }
    // The templates of the forms shown before any resource exists; null before CreateFirstScene.
    static const std::shared_ptr<VexaBuiltinDataComponentGame>& BuiltinDataGame() { return s_BuiltinDataGame; }
    static void SetBuiltinDataGame(std::shared_ptr<VexaBuiltinDataComponentGame> value) {
        s_BuiltinDataGame = std::move(value);
    }
    // The UI root's width/height match as the game found it.
    inline static float OriginalMatchWidthOrHeight = 0.0f;

protected:
    std::string EntryName() const override { return "GameEntry"; }
    void BindPlatform() override;
    void BindAnalytics() override;
    void BindUIHooks() override;

private:
    // The UI root scaled from the game's reference resolution, the row classes, the forms and the procedures.
    static void InitGame();
    void OnOnlineTick();

    // The online tick runs while this lives.
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);

    inline static std::shared_ptr<VexaBuiltinDataComponent> s_BuiltinData;
    inline static std::shared_ptr<VexaLoadingLayer> s_LoadingLayer;
    inline static std::shared_ptr<VexaBuiltinDataComponentGame> s_BuiltinDataGame;
};
