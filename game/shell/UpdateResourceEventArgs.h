#pragma once

#include "engine/appfw/GameEventArgs.h"

#include <any>
#include <memory>

// The start-up steps, announced on the event bus for the start-up loading layer.
enum class UpdateResourceEventType : int {
    UpdateBuildInfo = 0,
    UpdateResourceFile = 1,
    CheckResourceFile = 2,
    UpdateResource = 3,
    LoadResource = 4,
    CloseForm = 5,
    ShowVideo = 6,
    BackLogin = 7,
    LoadResourceFinish = 8,
    CloseLoading = 9,
};

// The record of one start-up step; pooled.
class UpdateResourceEventArgs : public engine::appfw::GameEventArgs {
public:
    // Its own channel, clear of the framework's ids (1000s) and the game's notifications (7000 and up).
    static constexpr int EventId = 4102;

    int Id() const override { return EventId; }
    UpdateResourceEventType EventType() const { return m_EventType; }
    const std::any& UserData() const { return m_UserData; }

    static std::shared_ptr<UpdateResourceEventArgs> Create(UpdateResourceEventType eventType, std::any userData = {});
    // The pooled record keeps its fields; every Create sets both.
    void Clear() override {}

private:
    UpdateResourceEventType m_EventType = UpdateResourceEventType::UpdateBuildInfo;
    std::any m_UserData;
};
