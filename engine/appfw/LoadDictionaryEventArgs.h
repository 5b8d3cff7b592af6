#pragma once

#include "engine/appfw/FrameworkEventIds.h"
#include "engine/appfw/GameEventArgs.h"

#include <any>
#include <memory>
#include <string>

namespace engine::appfw {

// Fired by the localisation component when a dictionary asset was read and parsed.
class LoadDictionarySuccessEventArgs : public GameEventArgs {
public:
    static constexpr int EventId = FrameworkEventIds::LoadDictionarySuccess;

    int Id() const override { return EventId; }
    const std::string& DictionaryAssetName() const { return m_DictionaryAssetName; }
    // Seconds of real time from the request to the answer.
    float Duration() const { return m_Duration; }
    const std::any& UserData() const { return m_UserData; }

    // Taken from the reference pool.
    static std::shared_ptr<LoadDictionarySuccessEventArgs> Create(const std::string& dictionaryAssetName,
                                                                  float duration, std::any userData);
    void Clear() override;

private:
    std::string m_DictionaryAssetName;
    float m_Duration = 0.0f;
    std::any m_UserData;
};

// Fired by the localisation component when a dictionary asset could not be read or parsed.
class LoadDictionaryFailureEventArgs : public GameEventArgs {
public:
    static constexpr int EventId = FrameworkEventIds::LoadDictionaryFailure;

    int Id() const override { return EventId; }
    const std::string& DictionaryAssetName() const { return m_DictionaryAssetName; }
    const std::string& ErrorMessage() const { return m_ErrorMessage; }
    const std::any& UserData() const { return m_UserData; }

    static std::shared_ptr<LoadDictionaryFailureEventArgs> Create(const std::string& dictionaryAssetName,
                                                                  const std::string& errorMessage, std::any userData);
    void Clear() override;

private:
    std::string m_DictionaryAssetName;
    std::string m_ErrorMessage;
    std::any m_UserData;
};

} // namespace engine::appfw
