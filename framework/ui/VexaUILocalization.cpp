/*
 * Puts a dictionary string into the text widget of its object. Key and arguments are stored, and
 * the setters end in SetText or GetString, which work from that stored state; calling SetText()
 * again after a language change therefore formats the same arguments with the new string.
 */
#include "framework/ui/VexaUILocalization.h"

#include "engine/appfw/ComponentRegistry.h"
#include "engine/appfw/LocalizationComponent.h"
#include "engine/base/Culture.h"
#include "framework/core/VexaDebug.h"
#include "framework/core/VexaGameEntryBase.h"

void VexaUILocalization::RegisterComponentType() {
    engine::appfw::ComponentRegistry::Register<VexaUILocalization>("VexaUILocalization")
        .Property(
            "m_Key", [](const VexaUILocalization& self) { return self.m_Key; },
            [](VexaUILocalization& self, const std::string& key) { self.m_Key = key; });
}

void VexaUILocalization::Awake() {
    m_Text = GetComponent<engine::Text>();
    SetEnabled(false);
}

engine::Ref<engine::Text> VexaUILocalization::Text() {
    if (!m_Text)
        m_Text = GetComponent<engine::Text>();
    return m_Text;
}

void VexaUILocalization::SetText() {
    engine::Ref<engine::Text> text = Text();
    if (m_Key.empty()) {
        if (!text)
            return;
        if (!m_Values || m_Values->empty())
            text->SetText("");
        else
            text->SetText(m_Values->front().ToString({}, engine::Culture::Current()));
        return;
    }
    if (text)
        text->SetText(GetString());
}

void VexaUILocalization::SetText(const std::vector<engine::FormatArg>& args) {
    // The stored arguments are not cleared here, so an empty list shows the text with the earlier
    // ones.
    if (args.empty()) {
        SetText();
        return;
    }
    if (m_Key.empty()) {
        VexaDebug::Error("Key is null or empty!");
        return;
    }
    engine::Ref<engine::Text> text = Text();
    if (!text)
        return;
    // Stored only after both checks, so a call that returns early leaves the previous arguments in
    // force.
    m_Values = args;
    text->SetText(GetString());
}

void VexaUILocalization::SetKey(const std::string& key, const std::vector<engine::FormatArg>& args) {
    m_Key = key;
    // SetKey("a", {5}) followed by SetKey("b") formats "b" with 5 as well.
    if (!args.empty())
        m_Values = args;
    SetText();
}

std::string VexaUILocalization::GetString() const {
    const auto& localization = VexaGameEntryBase::Localization();
    // Without the localization component the result is empty, and SetText blanks the widget.
    if (!localization)
        return {};
    // More arguments than the component passes on give the plain string rather than a partly formatted one.
    if (!m_Values || m_Values->empty() || m_Values->size() > MaxArguments)
        return localization->GetString(m_Key);
    return localization->GetString(m_Key, *m_Values);
}
