#pragma once

#include "engine/appfw/SettingComponent.h"
#include "engine/appfw/SettingHelperBase.h"
#include "engine/json/JsonSerializer.h"

#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <utility>

// A store of texts by key in which saved records live: the settings store or the device preference store.
struct VexaTextStore {
    std::function<bool(const std::string&)> HasKey;
    std::function<std::string(const std::string&)> GetText;
    std::function<void(const std::string&, const std::string&)> SetText;

    static VexaTextStore Of(engine::appfw::SettingComponent& settings);
    static VexaTextStore Of(engine::appfw::SettingHelperBase& settings);
    static VexaTextStore DevicePrefs();
};

// The one read of a saved record. Stored data never stops the game: a stored text that does not read as the
// record (malformed JSON, a value of the wrong kind, a container holding one key twice) is logged at error
// level, the text is kept aside under the sibling key "<key>.corrupt" (".corrupt1", ".corrupt2", ... when that
// key already holds another text) so that nothing the player had is lost, and the caller gets a default record.
// The unreadable text itself stays under its key until the caller writes a record there.
class VexaSettingRecord {
public:
    static constexpr const char* CorruptSuffix = ".corrupt";

    // The record under `key` in the `Setting` slot's store; a new T when the key is absent, the record cannot
    // be read, or the slot is not bound yet.
    template <class T> static T GetObject(const std::string& key) {
        auto* settings = BoundSettings(key);
        if (!settings)
            return T{};
        return GetObject<T>(*settings, key);
    }
    // The same, with `defaultObj` in place of a new T.
    template <class T> static T GetObject(const std::string& key, T defaultObj) {
        auto* settings = BoundSettings(key);
        if (!settings)
            return defaultObj;
        return GetObject<T>(*settings, key, std::move(defaultObj));
    }
    // Writes the record into the `Setting` slot's store; false (logged) while the slot is not bound.
    template <class T> static bool SetObject(const std::string& key, const T& obj) {
        auto* settings = BoundSettings(key);
        if (!settings)
            return false;
        settings->SetObject(key, obj);
        return true;
    }

    // The same over a given settings component or back end.
    template <class T> static T GetObject(engine::appfw::SettingComponent& settings, const std::string& key) {
        return GetObject<T>(VexaTextStore::Of(settings), key);
    }
    template <class T> static T GetObject(engine::appfw::SettingHelperBase& settings, const std::string& key) {
        return GetObject<T>(VexaTextStore::Of(settings), key);
    }
    template <class T>
    static T GetObject(engine::appfw::SettingComponent& settings, const std::string& key, T defaultObj) {
        return GetObject<T>(VexaTextStore::Of(settings), key, std::move(defaultObj));
    }
    template <class T>
    static T GetObject(engine::appfw::SettingHelperBase& settings, const std::string& key, T defaultObj) {
        return GetObject<T>(VexaTextStore::Of(settings), key, std::move(defaultObj));
    }
    template <class T> static T GetObject(const VexaTextStore& store, const std::string& key) {
        return Read<T>(
            store, key, [] { return T{}; }, &ParseRecord<T>);
    }
    template <class T> static T GetObject(const VexaTextStore& store, const std::string& key, T defaultObj) {
        std::optional<T> read = TryRead<T>(store, key, &ParseRecord<T>);
        return read ? std::move(*read) : std::move(defaultObj);
    }

    // The general form: `parse` turns the stored text into the record and throws when it cannot; an absent key
    // or a failed parse answers `makeDefault()`.
    template <class T, class MakeDefault, class Parse>
    static T Read(const VexaTextStore& store, const std::string& key, MakeDefault&& makeDefault, Parse&& parse) {
        std::optional<T> read = TryRead<T>(store, key, std::forward<Parse>(parse));
        return read ? std::move(*read) : makeDefault();
    }

    // The parsed record, or nothing when the key is absent or the text cannot be read (kept aside as above).
    template <class T, class Parse>
    static std::optional<T> TryRead(const VexaTextStore& store, const std::string& key, Parse&& parse) {
        if (!store.HasKey(key))
            return std::nullopt;
        std::string text = store.GetText(key);
        try {
            return std::optional<T>(parse(text));
        } catch (const std::exception& error) {
            KeepAside(store, key, text, error.what());
            return std::nullopt;
        }
    }

    // Logs the unreadable record and stores its text under the first free (or already equal) sibling key;
    // answers that key.
    static std::string KeepAside(const VexaTextStore& store, const std::string& key, const std::string& text,
                                 const std::string& reason);

private:
    template <class T> static T ParseRecord(const std::string& text) { return engine::json::FromJson<T>(text); }

    static engine::appfw::SettingComponent* BoundSettings(const std::string& key);
};
