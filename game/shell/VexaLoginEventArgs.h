#pragma once

#include "engine/appfw/GameEventArgs.h"

#include <any>
#include <memory>

// The steps of a login to the game server.
enum class LoginEventType : int {
    InitResourceEnd = 0,
    LoginIn = 1,
    LoginOut = 2,
    InitGameEnd = 3,
    ReLogin = 4,
    ChooseArea = 5,
    EntryGameEnd = 6,
    HideLoading = 7,
    ThirdPartyLogin = 8,
    LoginSuc = 9,
    LoginGetAllData = 10,
    Reconnected = 11,
    ChangeAccount = 12,
    ChangeAccountSuccess = 13,
    ShowHome = 14,
};

// The record of one login step; pooled.
class VexaLoginEventArgs : public engine::appfw::GameEventArgs {
public:
    // Its own channel, beside the start-up steps' 4102.
    static constexpr int EventId = 4105;

    int Id() const override { return EventId; }
    LoginEventType EventType() const { return m_EventType; }
    const std::any& UserData() const { return m_UserData; }

    static std::shared_ptr<VexaLoginEventArgs> Create(LoginEventType eventType, std::any userData = {});
    // The pooled record keeps its fields; every Create sets both.
    void Clear() override {}

private:
    LoginEventType m_EventType = LoginEventType::InitResourceEnd;
    std::any m_UserData;
};
