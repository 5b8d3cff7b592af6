#pragma once

#include "engine/appfw/ResourceComponent.h"
#include "tests/support/FakeWebRequestTransport.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace engine::testing {

// One resource of a version list, with the length and hash of the bytes the server holds for it.
inline nlohmann::ordered_json VersionListEntry(const std::string& name, const std::string& group,
                                               const std::string& bytes) {
    return nlohmann::ordered_json{{"Name", name},
                                  {"GroupName", group},
                                  {"Length", bytes.size()},
                                  {"HashCode", engine::appfw::ResourceComponent::HashCode(bytes)}};
}

// Serves `text` as the version list under `prefix`, has the resource component fetch it with the given length
// and hash, and steps the world until the callback answers; nothing when it did not.
template <class WorldType>
std::optional<bool> FetchVersionList(WorldType& world, engine::appfw::ResourceComponent& resources,
                                     FakeWebRequestTransport& fake, const std::string& prefix, const std::string& text,
                                     std::int64_t length, int hash) {
    fake.Script(prefix + "/" + engine::appfw::ResourceComponent::VersionListFileName,
                engine::appfw::WebRequestResponse::Answer(200, text));
    std::optional<bool> outcome;
    resources.UpdateVersionList(length, hash, [&](bool success, const std::string&) { outcome = success; });
    world.RunUntil([&] { return outcome.has_value(); }, 1.0f);
    return outcome;
}

// The same with the text's true length and hash.
template <class WorldType>
std::optional<bool> FetchVersionList(WorldType& world, engine::appfw::ResourceComponent& resources,
                                     FakeWebRequestTransport& fake, const std::string& prefix,
                                     const std::string& text) {
    return FetchVersionList(world, resources, fake, prefix, text, static_cast<std::int64_t>(text.size()),
                            engine::appfw::ResourceComponent::HashCode(text));
}

} // namespace engine::testing
