/*
 * Fills a pooled JSON object key by key and dumps it as text for sending. A bag goes from Create
 * through the SetValue overloads to ToString and then Release, so the text must be taken before
 * the bag is given back.
 */
#include "framework/platform/VexaAnalyticsData.h"

#include "framework/core/VexaDebug.h"

std::shared_ptr<VexaAnalyticsData> VexaAnalyticsData::Create() {
    auto data = engine::appfw::ReferencePool::Acquire<VexaAnalyticsData>();
    data->ParamData = engine::json::Json::object();
    return data;
}

void VexaAnalyticsData::SetValue(const std::string& key, int value) {
    ParamData[key] = value;
}

void VexaAnalyticsData::SetValue(const std::string& key, const std::string& value) {
    ParamData[key] = value;
}

void VexaAnalyticsData::SetValue(const std::string& key, const char* value) {
    // A null pointer is stored as an empty text, since building a std::string from null is
    // undefined.
    ParamData[key] = std::string(value ? value : "");
}

void VexaAnalyticsData::SetValue(const std::string& key, bool value) {
    ParamData[key] = value;
}

void VexaAnalyticsData::SetValue(const std::string& key, double value) {
    ParamData[key] = value;
}

int VexaAnalyticsData::Count() const {
    // Counts distinct keys: setting the same key twice gives 1.
    return static_cast<int>(ParamData.size());
}

void VexaAnalyticsData::Clear() {
    ParamData = engine::json::Json::object();
    EventId.clear();
}

void VexaAnalyticsData::Release() {
    engine::appfw::ReferencePool::Release(static_cast<engine::appfw::IReference*>(this));
}

std::string VexaAnalyticsData::ToString() const {
    std::string json = engine::json::Dump(ParamData);
    VexaDebug::LogD("VexaAnalyticsData->{0}={1}", EventId, json);
    return json;
}
