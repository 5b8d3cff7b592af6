#pragma once

#include "engine/appfw/FrameworkComponent.h"
#include "engine/appfw/Language.h"
#include "engine/base/Format.h"
#include "engine/base/OrderedMap.h"

#include <any>
#include <concepts>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine::appfw {

class LocalizationComponent;

// Turns a dictionary asset's text into raw strings of the localisation component, and tells the device's
// language. The component's helper is replaceable.
class LocalizationHelperBase {
public:
    virtual ~LocalizationHelperBase() = default;
    // True when the text was accepted; strings added before a failure stay.
    virtual bool ParseData(LocalizationComponent& localization, const std::string& dictionaryString,
                           const std::any& userData) = 0;
    virtual Language SystemLanguage() const = 0;
};

// The default dictionary format: a JSON array of language blocks. Each block is an object whose "Language"
// names the block's language by member name (exact case); every other key is a text key and its text. Only
// blocks of the component's current language are read, in array order. An element that is not an object or has
// no "Language", an empty key, a null value or malformed JSON logs the warning
// "Can not parse dictionary data with exception '{0}'." and fails; a key that is already held logs
// "Can not add raw string with key '{0}' which may be invalid or duplicate." and fails. Values that are not
// strings are taken in their JSON text form. Empty text adds nothing and succeeds.
class DefaultLocalizationHelper : public LocalizationHelperBase {
public:
    bool ParseData(LocalizationComponent& localization, const std::string& dictionaryString,
                   const std::any& userData) override;
    Language SystemLanguage() const override { return Language::English; }
};

// The framework's localisation component: the current language and the raw strings (text key to text) of the
// loaded dictionaries.
class LocalizationComponent : public FrameworkComponent {
public:
    LocalizationComponent();

    appfw::Language Language() const { return m_Language; }
    // Unspecified is refused with ArgumentException.
    void SetLanguage(appfw::Language language);
    appfw::Language SystemLanguage() const { return m_Helper->SystemLanguage(); }

    const std::shared_ptr<LocalizationHelperBase>& GetLocalizationHelper() const { return m_Helper; }
    // A null helper is refused with ArgumentNullException.
    void SetLocalizationHelper(std::shared_ptr<LocalizationHelperBase> helper);

    // Reads the dictionary asset (engine::appfw::AssetReader) on a later frame, parses it with the helper and
    // fires, queued on the event component, a LoadDictionarySuccessEventArgs or a LoadDictionaryFailureEventArgs
    // carrying userData. The sender is this component (std::shared_ptr<LocalizationComponent>). An empty asset
    // name is refused with ArgumentException. Without an event component the answer is logged and dropped.
    void ReadData(const std::string& dictionaryAssetName, std::any userData = {});
    // Parses dictionary text at once with the helper.
    bool ParseData(const std::string& dictionaryString, const std::any& userData = {});

    int DictionaryCount() const { return static_cast<int>(m_Dictionary.Count()); }
    bool HasRawString(const std::string& key) const { return m_Dictionary.ContainsKey(key); }
    std::optional<std::string> GetRawString(const std::string& key) const;
    // False when the key is already held; an empty key throws ArgumentException("Key is invalid.").
    bool AddRawString(const std::string& key, const std::string& value);
    bool RemoveRawString(const std::string& key) { return m_Dictionary.Remove(key); }
    void RemoveAllRawStrings() { m_Dictionary.Clear(); }

    // The raw string, or "<NoKey>" followed by the key when the key is absent.
    std::string GetString(const std::string& key) const;
    // The raw string formatted with the arguments ("{0}", "{1:N0}", "{{" ...) in engine::Culture::Current(). An
    // absent key answers "<NoKey>" followed by the key. A string that does not fit its arguments (a malformed item,
    // an index past the arguments) logs the warning "Can not format string '{value}' of key '{key}' with error
    // message '{message}'." and answers the raw string unformatted, so that the player still reads the text.
    std::string GetString(const std::string& key, std::span<const FormatArg> args) const;
    std::string GetString(const std::string& key, const std::vector<FormatArg>& args) const {
        return GetString(key, std::span<const FormatArg>(args));
    }
    template <class... Args>
    std::string GetString(const std::string& key, const Args&... args) const
        requires(sizeof...(Args) > 0 && (std::constructible_from<FormatArg, const Args&> && ...)) {
        const FormatArg list[] = {FormatArg(args)...};
        return GetString(key, std::span<const FormatArg>(list, sizeof...(Args)));
    }

    void Shutdown() override { RemoveAllRawStrings(); }

private:
    appfw::Language m_Language = appfw::Language::English;
    std::shared_ptr<LocalizationHelperBase> m_Helper;
    OrderedMap<std::string, std::string> m_Dictionary;
};

} // namespace engine::appfw
