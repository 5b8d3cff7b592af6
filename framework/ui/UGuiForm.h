#pragma once

#include "engine/render/Font.h"
#include "engine/scene/Coroutine.h"
#include "framework/ui/VexaUGuiFormBase.h"

#include <any>
#include <functional>
#include <memory>

// The game's form class: every game form derives from it, overrides OnInit, OnOpen and OnClose (some also
// OnUpdate), and closes itself with Close(true).
class UGuiForm : public VexaUGuiFormBase {
public:
    // The base's open, then local z 0, alpha 1 and IsLeave false again.
    void OnOpen(std::any userData) override;

    // A routine, not started, that waits waitTime seconds of game time and then runs the action.
    engine::RoutineBody OpenWait(float waitTime, std::function<void()> action = {});

    // The form's opening has played out and it takes input: forms with an opening of their own answer false from
    // their open until it has ended; others are settled once open.
    virtual bool IsOpeningSettled() const { return true; }

    // Keeps the font shared by every form, unless it is null.
    static void SetMainFont(std::shared_ptr<engine::Font> font);
    static const std::shared_ptr<engine::Font>& MainFont() { return m_MainFont; }

protected:
    UGuiForm() = default;
    UGuiForm(const UGuiForm& other) = default;

    // Every close of a game form takes the game's route, which also updates the top bar.
    void CloseNow() override;
};
