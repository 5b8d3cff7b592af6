#pragma once

#include "engine/appfw/ReferencePool.h"
#include "engine/json/Json.h"

#include <memory>
#include <string>

// The typed property bag of one tracked event or one batch of user properties, sent to the native side as JSON
// text. Keys keep the order in which they were first set; setting an existing key replaces its value in place.
// Bags are pooled: Create takes an empty one from the reference pool and Release gives it back.
class VexaAnalyticsData : public engine::appfw::IReference {
public:
    VexaAnalyticsData() = default;

    // A bag from the pool, emptied.
    static std::shared_ptr<VexaAnalyticsData> Create();

    void SetValue(const std::string& key, int value);
    void SetValue(const std::string& key, const std::string& value);
    // Keeps a text literal a text: without it a literal would convert to bool.
    void SetValue(const std::string& key, const char* value);
    void SetValue(const std::string& key, bool value);
    // Written with a fractional part even when whole (1500 is sent as 1500.0).
    void SetValue(const std::string& key, double value);

    int Count() const;
    // Empties ParamData; the pool calls it when a bag comes back.
    void Clear() override;
    // Back to the pool; the caller must not use the bag afterwards.
    void Release();

    // The JSON text of ParamData; also writes "VexaAnalyticsData->{event id}={json}" while debug logging is on.
    std::string ToString() const;

    // A JSON object whose values are 32-bit integers, texts, booleans or doubles.
    engine::json::Json ParamData = engine::json::Json::object();
    // The event the bag belongs to, for the debug line only; empty for user-property bags.
    std::string EventId;
};
