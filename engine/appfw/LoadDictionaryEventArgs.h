#pragma once

#include "engine/appfw/FrameworkEventIds.h"
#include "engine/appfw/PooledEventArgs.h"

#include <any>
#include <memory>
#include <string>

namespace engine::appfw {

struct LoadDictionarySuccessFields {
    std::string DictionaryAssetName;
    float Duration = 0.0f;
    std::any UserData;
};

// Fired by the localisation component when a dictionary asset was read and parsed.
class LoadDictionarySuccessEventArgs
    : public PooledEventArgs<LoadDictionarySuccessEventArgs, LoadDictionarySuccessFields,
                             FrameworkEventIds::LoadDictionarySuccess> {
public:
    const std::string& DictionaryAssetName() const { return m_Fields.DictionaryAssetName; }
    // Seconds of real time from the request to the answer.
    float Duration() const { return m_Fields.Duration; }
    const std::any& UserData() const { return m_Fields.UserData; }

    // Taken from the reference pool.
    static std::shared_ptr<LoadDictionarySuccessEventArgs> Create(const std::string& dictionaryAssetName,
                                                                  float duration, std::any userData);
};

struct LoadDictionaryFailureFields {
    std::string DictionaryAssetName;
    std::string ErrorMessage;
    std::any UserData;
};

// Fired by the localisation component when a dictionary asset could not be read or parsed.
class LoadDictionaryFailureEventArgs
    : public PooledEventArgs<LoadDictionaryFailureEventArgs, LoadDictionaryFailureFields,
                             FrameworkEventIds::LoadDictionaryFailure> {
public:
    const std::string& DictionaryAssetName() const { return m_Fields.DictionaryAssetName; }
    const std::string& ErrorMessage() const { return m_Fields.ErrorMessage; }
    const std::any& UserData() const { return m_Fields.UserData; }

    static std::shared_ptr<LoadDictionaryFailureEventArgs> Create(const std::string& dictionaryAssetName,
                                                                  const std::string& errorMessage, std::any userData);
};

} // namespace engine::appfw
