#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIEvent.h"

#include <string>

namespace engine {

// An editable line of text. A click (or ActivateInputField) focuses it; while focused, typed text arrives through
// InsertText. Losing focus (DeactivateInputField, another object selected, the field disabled) ends the edit.
//
// Every text that enters the field is cut to characterLimit UTF-16 code units (0: no limit) and filtered by the
// content type: IntegerNumber keeps digits and a leading minus, DecimalNumber also one decimal point, Pin digits,
// Alphanumeric ASCII letters and digits, Name letters, spaces and apostrophes, EmailAddress anything but white
// space; the single-line type drops line breaks. The text component shows the text (one '*' per character for
// Password and Pin) and the placeholder shows while the text is empty.
class InputField : public Selectable, public IPointerClickHandler {
public:
    enum class ContentType : int {
        Standard = 0,
        Autocorrected = 1,
        IntegerNumber = 2,
        DecimalNumber = 3,
        Alphanumeric = 4,
        Name = 5,
        EmailAddress = 6,
        Password = 7,
        Pin = 8,
        Custom = 9,
    };
    enum class LineType : int {
        SingleLine = 0,
        MultiLineSubmit = 1,
        MultiLineNewline = 2,
    };

    InputField() = default;
    // The settings and the text; the copy is not focused.
    InputField(const InputField& other);

    const std::string& text() const { return m_Text; }
    // onValueChanged runs when the filtered text differs from the current one.
    void SetText(std::string text) { Set(std::move(text), true); }
    void SetTextWithoutNotify(std::string text) { Set(std::move(text), false); }
    int characterLimit() const { return m_CharacterLimit; }
    // Cuts the current text when it is longer.
    void SetCharacterLimit(int limit);
    ContentType contentType() const { return m_ContentType; }
    // Filters the current text again.
    void SetContentType(ContentType type);
    LineType lineType() const { return m_LineType; }
    void SetLineType(LineType type);
    bool readOnly() const { return m_ReadOnly; }
    void SetReadOnly(bool value) { m_ReadOnly = value; }
    // On a touch screen: the typed text shows only in the field, not on a line above the keyboard.
    bool shouldHideMobileInput() const { return m_ShouldHideMobileInput; }
    void SetShouldHideMobileInput(bool value) { m_ShouldHideMobileInput = value; }
    // The on-screen keyboard opens when the field is focused and closes when the edit ends. The platform layer
    // shows it while open and reports a dismissal with HideTouchKeyboard; the field stays focused then.
    bool touchKeyboardOpen() const { return m_TouchKeyboardOpen; }
    void HideTouchKeyboard() { m_TouchKeyboardOpen = false; }

    Ref<Text> textComponent() const { return m_TextComponent; }
    void SetTextComponent(const Ref<Text>& text);
    Ref<Graphic> placeholder() const { return m_Placeholder; }
    void SetPlaceholder(const Ref<Graphic>& placeholder);

    bool isFocused() const { return m_Focused; }
    // Focuses the field when it can be used (see Selectable) and opens the keyboard.
    void ActivateInputField();
    // Ends the edit and closes the keyboard: onEndEdit runs with the text. Nothing when the field is not focused.
    void DeactivateInputField();
    // Text typed into a focused, editable field: appended, filtered and limited.
    void InsertText(const std::string& typed);
    // Removes the last character (one code point) of a focused, editable field.
    void Backspace();

    UIEvent<const std::string&>& onValueChanged() { return m_OnValueChanged; }
    UIEvent<const std::string&>& onEndEdit() { return m_OnEndEdit; }

    void OnPointerClick(PointerEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;

    void VisitReferences(ReferenceVisitor& visit) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Set(std::string text, bool notify);
    // The text filtered and limited; `start` is the text that is kept ahead of it.
    std::string Filter(const std::string& start, const std::string& added) const;
    void UpdateLabel();

    std::string m_Text;
    int m_CharacterLimit = 0;
    ContentType m_ContentType = ContentType::Standard;
    LineType m_LineType = LineType::SingleLine;
    bool m_ReadOnly = false;
    bool m_ShouldHideMobileInput = false;
    Ref<Text> m_TextComponent;
    Ref<Graphic> m_Placeholder;
    bool m_Focused = false;
    bool m_TouchKeyboardOpen = false;
    UIEvent<const std::string&> m_OnValueChanged;
    UIEvent<const std::string&> m_OnEndEdit;
};

} // namespace engine
