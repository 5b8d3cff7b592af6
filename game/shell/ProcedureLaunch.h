#pragma once

#include "game/shell/ProcedureBase.h"

// The first procedure: build information, language, sound settings, the default dictionary and the native SDK
// on entering; Splash on its first update.
class ProcedureLaunch : public ProcedureBase {
public:
    bool UseNativeDialog() const override { return true; }
    void OnEnter(engine::appfw::Fsm& fsm) override;
    void OnUpdate(engine::appfw::Fsm& fsm, float elapseSeconds, float realElapseSeconds) override;

    // Picks the language from "Setting.Language" and the device language, sets it and stores its name.
    static void InitLanguageSettings();
    // Mute and volume of the "Music" and "Sound" groups from their settings.
    static void InitSoundSettings();
};

// Goes on to the version check on its first update (there is no editor resource mode outside the editor).
class ProcedureSplash : public ProcedureBase {
public:
    bool UseNativeDialog() const override { return true; }
    void OnUpdate(engine::appfw::Fsm& fsm, float elapseSeconds, float realElapseSeconds) override;
};
