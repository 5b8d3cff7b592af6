/*
 * Holds an editable UTF-8 string and mirrors it in a text component and a placeholder. Whole-text
 * changes go through Set, which filters from an empty start; typing goes through InsertText, which
 * filters only the added part behind the current text. Both refresh the label before raising the
 * value-changed event, so listeners find it up to date. A focus flag gates typing, deletion and
 * the end-edit event: activation raises it, and deselection or disabling lowers it through
 * DeactivateInputField.
 */
#include "engine/ui/InputField.h"

#include "engine/base/Unicode.h"
#include "engine/base/Utf16.h"

namespace engine {

namespace {

bool IsAsciiDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
}

bool IsAsciiLetter(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
}

} // namespace

// Focus, keyboard state and both events are left out, so they start at their defaults and the
// source's listeners are not carried over. The member list is written by hand: a new setting must
// be added here or copies lose it.
InputField::InputField(const InputField& other)
    : Selectable(other), IPointerClickHandler(other), m_Text(other.m_Text), m_CharacterLimit(other.m_CharacterLimit),
      m_ContentType(other.m_ContentType), m_LineType(other.m_LineType), m_ReadOnly(other.m_ReadOnly),
      m_ShouldHideMobileInput(other.m_ShouldHideMobileInput), m_TextComponent(other.m_TextComponent),
      m_Placeholder(other.m_Placeholder) {}

void InputField::VisitReferences(ReferenceVisitor& visit) {
    Selectable::VisitReferences(visit);
    visit("m_TextComponent", m_TextComponent);
    visit("m_Placeholder", m_Placeholder);
}

// The start text is taken over unfiltered, but its minus and point are looked up first, so a
// second point is refused across separate insertions: "1.5" plus ".2" gives "1.52".
std::string InputField::Filter(const std::string& start, const std::string& added) const {
    std::string result = start;
    int units = Utf16::Length(result);
    bool hasMinus = result.find('-') != std::string::npos;
    bool hasPoint = result.find('.') != std::string::npos;
    std::size_t offset = 0;
    while (offset < added.size()) {
        const char32_t c = Utf16::DecodeCodePoint(added, offset);
        const bool lineBreak = c == U'\n' || c == U'\r';
        if (lineBreak && m_LineType == LineType::SingleLine)
            continue;
        bool keep = true;
        switch (m_ContentType) {
        case ContentType::IntegerNumber:
            keep = IsAsciiDigit(c) || (c == U'-' && units == 0 && !hasMinus);
            break;
        case ContentType::DecimalNumber:
            keep = IsAsciiDigit(c) || (c == U'-' && units == 0 && !hasMinus) || (c == U'.' && !hasPoint);
            break;
        case ContentType::Pin:
            keep = IsAsciiDigit(c);
            break;
        case ContentType::Alphanumeric:
            keep = IsAsciiDigit(c) || IsAsciiLetter(c);
            break;
        case ContentType::Name:
            keep = Unicode::IsLetter(c) || c == U' ' || c == U'\'';
            break;
        case ContentType::EmailAddress:
            keep = !Unicode::IsWhiteSpace(c);
            break;
        default:
            break;
        }
        if (!keep)
            continue;
        const int width = c > 0xFFFF ? 2 : 1;
        // A full field ends the loop instead of skipping the character, so the result holds no
        // later character after a gap. With limit 3, "ab" followed by a two-unit emoji and "c"
        // stays "ab".
        if (m_CharacterLimit > 0 && units + width > m_CharacterLimit)
            break;
        Utf16::AppendCodePoint(result, c);
        units += width;
        hasMinus = hasMinus || c == U'-';
        hasPoint = hasPoint || c == U'.';
    }
    return result;
}

void InputField::Set(std::string text, bool notify) {
    std::string filtered = Filter(std::string(), text);
    // The comparison uses the filtered text: setting "12a" on an integer field that holds "12"
    // changes nothing and raises no event.
    if (filtered == m_Text)
        return;
    m_Text = std::move(filtered);
    UpdateLabel();
    if (notify)
        m_OnValueChanged.Invoke(m_Text);
}

void InputField::SetCharacterLimit(int limit) {
    m_CharacterLimit = limit < 0 ? 0 : limit;
    Set(m_Text, true);
}

void InputField::SetContentType(ContentType type) {
    m_ContentType = type;
    Set(m_Text, true);
    // Set returns early when the text survives the new filter, yet a switch to or from Password or
    // Pin still changes what the label shows.
    UpdateLabel();
}

void InputField::SetLineType(LineType type) {
    m_LineType = type;
    Set(m_Text, true);
}

void InputField::SetTextComponent(const Ref<Text>& text) {
    m_TextComponent = text;
    UpdateLabel();
}

void InputField::SetPlaceholder(const Ref<Graphic>& placeholder) {
    m_Placeholder = placeholder;
    UpdateLabel();
}

void InputField::UpdateLabel() {
    if (Text* label = m_TextComponent.Get()) {
        if (m_ContentType == ContentType::Password || m_ContentType == ContentType::Pin) {
            std::string masked;
            std::size_t offset = 0;
            while (offset < m_Text.size()) {
                Utf16::DecodeCodePoint(m_Text, offset);
                masked.push_back('*');
            }
            label->SetText(std::move(masked));
        } else {
            label->SetText(m_Text);
        }
    }
    if (Graphic* placeholder = m_Placeholder.Get())
        placeholder->SetEnabled(m_Text.empty());
}

void InputField::ActivateInputField() {
    if (m_Focused || !IsActive() || !IsInteractable())
        return;
    m_Focused = true;
    m_TouchKeyboardOpen = true;
}

void InputField::DeactivateInputField() {
    if (!m_Focused)
        return;
    // The state is cleared before the listeners run, so a listener that deactivates the field
    // again returns at once and onEndEdit is not raised twice.
    m_Focused = false;
    m_TouchKeyboardOpen = false;
    m_OnEndEdit.Invoke(m_Text);
}

void InputField::InsertText(const std::string& typed) {
    if (!m_Focused || m_ReadOnly)
        return;
    std::string extended = Filter(m_Text, typed);
    if (extended == m_Text)
        return;
    m_Text = std::move(extended);
    UpdateLabel();
    m_OnValueChanged.Invoke(m_Text);
}

void InputField::Backspace() {
    if (!m_Focused || m_ReadOnly || m_Text.empty())
        return;
    std::size_t end = m_Text.size() - 1;
    // Back over the continuation bytes to the lead byte of the last code point.
    while (end > 0 && (static_cast<unsigned char>(m_Text[end]) & 0xC0) == 0x80)
        --end;
    // For "a" and a three-byte euro sign, end moves from 3 to 1 and the erase drops all three
    // bytes, leaving no partial character.
    m_Text.erase(end);
    UpdateLabel();
    m_OnValueChanged.Invoke(m_Text);
}

void InputField::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left)
        return;
    ActivateInputField();
}

void InputField::OnDeselect(BaseEventData& eventData) {
    DeactivateInputField();
    Selectable::OnDeselect(eventData);
}

void InputField::OnEnable() {
    UpdateLabel();
}

void InputField::OnDisable() {
    DeactivateInputField();
    Selectable::OnDisable();
}

} // namespace engine
