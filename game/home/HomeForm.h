#pragma once

#include "game/home/HomeScreenBase.h"

#include <any>
#include <string>

// The lobby while pets are locked (form 100): the shared lobby with the decorated background.
class HomeForm : public HomeScreenBase {
public:
    HomeForm() = default;
    HomeForm(const HomeForm& other) = default;

    // Makes the form available to templates as "HomeForm".
    static void RegisterComponentType();

    // User data true: the start-up mask fades out and the loading form closes; false: no mask.
    void OnOpen(std::any userData) override;
    void OnClose(bool isShutdown, std::any userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

    void HandleOpen() override;

protected:
    const char* FormName() const override { return "HomeForm"; }
    void OnHomeEvent(const std::string& key, std::any userData) override;
};
