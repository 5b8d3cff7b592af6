#pragma once

// Scene component that saves every registered record, then the settings store, when the app goes to the
// background or quits. The scene's lifecycle calls the hooks.
class VexaGamePlayerData {
public:
    virtual ~VexaGamePlayerData() = default;

    // Saves the records of DataManager in registration order, then the bound settings store. A record whose
    // save throws stops the remaining saves of that call; the exception reaches the caller.
    void SavePlayerData();

    void Start() {}
    void OnApplicationPause(bool paused);
    void OnApplicationQuit();
};
