#pragma once

#include "engine/base/Format.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

#include <optional>
#include <string>
#include <vector>

// Writes the localised string of a dictionary key, formatted with its arguments, into the text widget on the same
// object. The form base collects these components and sets them when the form opens in a new language and when a
// dictionary has loaded. The component disables itself when it wakes: it only acts when called.
class VexaUILocalization : public engine::Behaviour {
public:
    // More arguments than this give the unformatted string.
    static constexpr std::size_t MaxArguments = 16;

    VexaUILocalization() = default;
    VexaUILocalization(const VexaUILocalization& other) = default;

    // Makes the type available to templates as "VexaUILocalization" with its key ("m_Key").
    static void RegisterComponentType();

    const std::string& Key() const { return m_Key; }
    // The text widget on the same object, looked up again while none is cached.
    engine::Ref<engine::Text> Text();

    // Key set: the text becomes GetString(). No key: the first argument's text, or empty without arguments.
    void SetText();
    // Replaces the arguments and sets the text; no arguments is SetText(). An empty key is refused with an error.
    void SetText(const std::vector<engine::FormatArg>& args);
    template <class... Args>
    requires(sizeof...(Args) > 0) void SetText(const Args&... args) {
        SetText(std::vector<engine::FormatArg>{engine::FormatArg(args)...});
    }
    // Stores the key; non-empty arguments replace the earlier ones. Then SetText().
    void SetKey(const std::string& key, const std::vector<engine::FormatArg>& args = {});
    template <class... Args>
    requires(sizeof...(Args) > 0) void SetKey(const std::string& key, const Args&... args) {
        SetKey(key, std::vector<engine::FormatArg>{engine::FormatArg(args)...});
    }
    // The dictionary string of the key, formatted with 1 to 16 stored arguments; otherwise unformatted.
    std::string GetString() const;

    void VisitReferences(engine::ReferenceVisitor& visit) override { visit("m_Text", m_Text); }

protected:
    void Awake() override;

private:
    std::string m_Key;
    std::optional<std::vector<engine::FormatArg>> m_Values;
    engine::Ref<engine::Text> m_Text;
};
