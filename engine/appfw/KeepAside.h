#pragma once

#include <functional>
#include <string>

namespace engine::appfw {

// A store of texts by key: the settings store, one of its back ends or the device preference store.
struct TextStoreAccess {
    std::function<bool(const std::string&)> HasKey;
    std::function<std::string(const std::string&)> GetText;
    std::function<void(const std::string&, const std::string&)> SetText;
};

// Keeps a stored text that can no longer be read under the sibling key "<key>.corrupt" (".corrupt1",
// ".corrupt2", ... when that key already holds another text), so that nothing the player had is lost. The same
// text is never copied twice. Answers the sibling key.
std::string KeepUnreadableTextAside(const TextStoreAccess& store, const std::string& key, const std::string& text);

} // namespace engine::appfw
