/*
 * Loads dictionary texts into a map of raw strings and answers lookups from it. An asset read ends
 * in a callback that passes the bytes to the current helper, which adds strings through the
 * component's own AddRawString, and the outcome is then fired as an event. The language set at the
 * time of parsing decides which blocks are taken, so it has to be set before the dictionaries are
 * parsed.
 */
#include "engine/appfw/LocalizationComponent.h"

#include "engine/appfw/AssetReader.h"
#include "engine/appfw/EventComponent.h"
#include "engine/appfw/Framework.h"
#include "engine/appfw/LoadDictionaryEventArgs.h"
#include "engine/base/Culture.h"
#include "engine/base/Exception.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/json/Json.h"

namespace engine::appfw {

namespace {

// The number 12 becomes "12" and true becomes "true"; null has no sensible text and is refused.
std::string ValueText(const engine::json::Json& value) {
    if (value.is_null())
        throw FormatException("A dictionary value is null.");
    // Strings are taken directly, since their JSON form would keep the quotes and escapes.
    if (value.is_string())
        return value.get<std::string>();
    return engine::json::Dump(value);
}

bool IsBlank(const std::string& text) {
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

} // namespace

bool DefaultLocalizationHelper::ParseData(LocalizationComponent& localization, const std::string& dictionaryString,
                                          const std::any&) {
    try {
        // Checked before parsing, because blank text is not valid JSON and would otherwise count
        // as a failure.
        if (IsBlank(dictionaryString))
            return true;
        const engine::json::Json root = engine::json::Parse(dictionaryString);
        if (root.is_null())
            return true;
        if (!root.is_array())
            throw FormatException("The dictionary is not an array of language blocks.");
        const std::string currentLanguage = ToString(localization.Language());
        for (const auto& block : root) {
            if (!block.is_object())
                throw FormatException("A dictionary element is not an object.");
            auto language = block.find("Language");
            // Applies to every block reached, so a block without a language fails the whole parse
            // even if it was meant for another one.
            if (language == block.end())
                throw FormatException("A dictionary element has no 'Language'.");
            if (ValueText(*language) != currentLanguage)
                continue;
            for (auto item = block.begin(); item != block.end(); ++item) {
                if (item.key() == "Language")
                    continue;
                const std::string text = ValueText(item.value());
                // An empty key throws here and ends in the catch below. A duplicate stops the
                // parse at once, so the items and blocks after it are not read, while the strings
                // added before it remain.
                if (!localization.AddRawString(item.key(), text)) {
                    Log::Write(LogLevel::Warning, "Can not add raw string with key '" + item.key() +
                                                      "' which may be invalid or duplicate.");
                    return false;
                }
            }
        }
        // Also reached when no block matched the current language, so success does not mean that a
        // string was added.
        return true;
    } catch (const std::exception& e) {
        Log::Write(LogLevel::Warning, std::string("Can not parse dictionary data with exception '") + e.what() + "'.");
        return false;
    }
}

LocalizationComponent::LocalizationComponent() : m_Helper(std::make_shared<DefaultLocalizationHelper>()) {}

// Strings already held are left as they are; the new language only affects later parses.
void LocalizationComponent::SetLanguage(appfw::Language language) {
    if (language == appfw::Language::Unspecified)
        throw ArgumentException("Language is invalid.");
    m_Language = language;
}

// Together with the constructor this keeps m_Helper non-null, which the calls through it rely on
// without checking.
void LocalizationComponent::SetLocalizationHelper(std::shared_ptr<LocalizationHelperBase> helper) {
    if (!helper)
        throw ArgumentNullException("Localization helper is invalid.");
    m_Helper = std::move(helper);
}

void LocalizationComponent::ReadData(const std::string& dictionaryAssetName, std::any userData) {
    if (dictionaryAssetName.empty())
        throw ArgumentException("Dictionary asset name is invalid.");
    auto self = std::static_pointer_cast<LocalizationComponent>(weak_from_this().lock());
    if (!self)
        throw InvalidOperationException("The localization component is not held by a shared pointer.");
    // A weak pointer lets the component be destroyed while the read is pending; the callback then
    // drops the answer without an event.
    std::weak_ptr<LocalizationComponent> weak = self;
    const float started = Time::RealtimeSinceStartup();
    AssetReader::ReadAsync(dictionaryAssetName, [weak, started,
                                                 userData = std::move(userData)](const AssetReadResult& result) {
        auto localization = weak.lock();
        if (!localization)
            return;
        std::shared_ptr<GameEventArgs> answer;
        if (!result.Success) {
            answer = LoadDictionaryFailureEventArgs::Create(result.AssetName, result.ErrorMessage, userData);
        } else {
            bool parsed = false;
            // Used only if parsing fails; text from an exception is appended to it.
            std::string error = "Can not parse dictionary data of asset '" + result.AssetName + "'.";
            // The default helper turns its exceptions into false, but a replacement helper may let
            // them out, and they too must end in a failure event.
            try {
                parsed = localization->ParseData(result.Bytes, userData);
            } catch (const std::exception& e) {
                error += std::string(" ") + e.what();
            }
            if (parsed) {
                answer = LoadDictionarySuccessEventArgs::Create(result.AssetName,
                                                                Time::RealtimeSinceStartup() - started, userData);
            } else {
                answer = LoadDictionaryFailureEventArgs::Create(result.AssetName, error, userData);
            }
        }
        auto events = Framework::Get<EventComponent>();
        if (!events) {
            Log::Write(LogLevel::Warning, "No event component to announce the dictionary '" + result.AssetName + "'.");
            // The answer was created but will not be fired, so it is given back to the pool here.
            ReferencePool::Release(answer);
            return;
        }
        // The locked pointer goes along as the sender, so handlers receive an owning pointer and
        // not a raw one.
        events->Fire(localization, std::move(answer));
    });
}

bool LocalizationComponent::ParseData(const std::string& dictionaryString, const std::any& userData) {
    return m_Helper->ParseData(*this, dictionaryString, userData);
}

std::optional<std::string> LocalizationComponent::GetRawString(const std::string& key) const {
    const std::string* value = m_Dictionary.Find(key);
    if (!value)
        return std::nullopt;
    return *value;
}

bool LocalizationComponent::AddRawString(const std::string& key, const std::string& value) {
    if (key.empty())
        throw ArgumentException("Key is invalid.");
    // The first text stored for a key wins; replacing it takes a RemoveRawString first.
    if (m_Dictionary.ContainsKey(key))
        return false;
    m_Dictionary.Add(key, value);
    return true;
}

std::string LocalizationComponent::GetString(const std::string& key) const {
    const std::string* value = m_Dictionary.Find(key);
    // For a missing key "Menu.Start" the answer is "<NoKey>Menu.Start", which makes the gap
    // visible on screen.
    return value ? *value : "<NoKey>" + key;
}

std::string LocalizationComponent::GetString(const std::string& key, std::span<const FormatArg> args) const {
    const std::string* value = m_Dictionary.Find(key);
    if (!value)
        return "<NoKey>" + key;
    try {
        // Only a FormatException falls back to the raw text; any other exception reaches the
        // caller.
        return Format(Culture::Current(), *value, args);
    } catch (const FormatException& e) {
        Log::Write(LogLevel::Warning, "Can not format string '" + *value + "' of key '" + key +
                                          "' with error message '" + e.Message() + "'.");
        return *value;
    }
}

} // namespace engine::appfw
