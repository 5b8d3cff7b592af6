/*
 * Routes SDL events to the current event system, the focused input field or the back key, and
 * answers whether one of them took the event. Handle sorts by event type and hands over to one
 * handler per device. Mouse, wheel and finger positions all pass through ToScreenPoint, which
 * relies on the sizes from SetWindowSize and the content area. The finger table is the state kept
 * from event to event: a press enters a finger, and later motion and lift find its pointer id
 * there.
 */
#include "engine/video/SdlInput.h"

#include "engine/appfw/BackKey.h"
#include "engine/scene/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"

#include <algorithm>

namespace engine::video {

namespace {

// The input field that typed keys reach: the selected object's, while it is focused.
Ref<InputField> FocusedField() {
    const Ref<EventSystem> system = EventSystem::current();
    if (!system)
        return {};
    const Ref<GameObject> selected = system->currentSelectedGameObject();
    Ref<InputField> field = selected ? selected->GetComponent<InputField>() : Ref<InputField>();
    return field && field->isFocused() ? field : Ref<InputField>();
}

} // namespace

// All four sizes are checked before one is stored, so they are either all unset or all at least 1.
// Size relies on this when it tests the window width alone, and ToScreenPoint when it divides by
// the window size.
void SdlInput::SetWindowSize(int width, int height, int drawableWidth, int drawableHeight) {
    if (width < 1 || height < 1 || drawableWidth < 1 || drawableHeight < 1)
        return;
    m_WindowWidth = width;
    m_WindowHeight = height;
    m_DrawableWidth = drawableWidth;
    m_DrawableHeight = drawableHeight;
}

void SdlInput::Size(float& windowWidth, float& windowHeight, float& drawableWidth, float& drawableHeight) const {
    const bool set = m_WindowWidth > 0;
    windowWidth = static_cast<float>(set ? m_WindowWidth : Screen::width());
    windowHeight = static_cast<float>(set ? m_WindowHeight : Screen::height());
    // Without set sizes the drawable equals the window, which makes the scale in ToScreenPoint 1.
    drawableWidth = set ? static_cast<float>(m_DrawableWidth) : windowWidth;
    drawableHeight = set ? static_cast<float>(m_DrawableHeight) : windowHeight;
}

// Scales to drawable pixels, then measures from the content area's lower-left corner. With a
// window of 800 x 600, a drawable of 1600 x 1200 and a content area {0, 100, 1600, 1000}, bottom
// is 1100 and the window's centre (400, 300) becomes (800, 500), the middle of the content.
Vector2 SdlInput::ToScreenPoint(float x, float y) const {
    float windowWidth, windowHeight, drawableWidth, drawableHeight;
    Size(windowWidth, windowHeight, drawableWidth, drawableHeight);
    const bool content = m_ContentArea.w > 0 && m_ContentArea.h > 0;
    const float left = content ? static_cast<float>(m_ContentArea.x) : 0.0f;
    const float bottom = content ? static_cast<float>(m_ContentArea.y + m_ContentArea.h) : drawableHeight;
    return {x * drawableWidth / windowWidth - left, bottom - y * drawableHeight / windowHeight};
}

bool SdlInput::Handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        return HandleMouseButton(event.button);
    case SDL_MOUSEMOTION: {
        const Ref<EventSystem> system = EventSystem::current();
        if (event.motion.which == SDL_TOUCH_MOUSEID || !system)
            return false;
        system->PointerMove(ToScreenPoint(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)),
                            MousePointerId);
        return true;
    }
    case SDL_MOUSEWHEEL:
        return HandleWheel(event.wheel);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        return HandleFinger(event.tfinger);
    case SDL_KEYDOWN:
        return HandleKey(event.key);
    case SDL_TEXTINPUT:
        return HandleText(event.text);
    default:
        return false;
    }
}

bool SdlInput::HandleMouseButton(const SDL_MouseButtonEvent& event) {
    const Ref<EventSystem> system = EventSystem::current();
    if (event.which == SDL_TOUCH_MOUSEID || event.button != SDL_BUTTON_LEFT || !system)
        return false;
    const Vector2 point = ToScreenPoint(static_cast<float>(event.x), static_cast<float>(event.y));
    if (event.type == SDL_MOUSEBUTTONDOWN)
        system->PointerDown(point, MousePointerId);
    else
        system->PointerUp(point, MousePointerId);
    return true;
}

bool SdlInput::HandleFinger(const SDL_TouchFingerEvent& event) {
    const Ref<EventSystem> system = EventSystem::current();
    if (event.touchId == SDL_MOUSE_TOUCHID || !system)
        return false;
    float windowWidth, windowHeight, drawableWidth, drawableHeight;
    Size(windowWidth, windowHeight, drawableWidth, drawableHeight);
    // The fraction is first turned into window points, so that fingers share the mouse's
    // conversion: 0.5 of a window 800 wide is 400.
    const Vector2 point = ToScreenPoint(event.x * windowWidth, event.y * windowHeight);
    // The touch device is part of the key because finger ids of two devices may be equal.
    const FingerKey key{event.touchId, event.fingerId};
    auto found = m_Fingers.find(key);

    if (event.type == SDL_FINGERDOWN) {
        if (found == m_Fingers.end()) {
            // The refused finger is not entered in the table, so its motion and lift find no entry
            // below and are dropped as well.
            if (!m_MultiTouch && !m_Fingers.empty())
                return false;
            // Tries ids from 0 up until no finger holds the candidate. With 0, 1 and 2 down and 1
            // lifted, the next finger gets 1; the search ends at the latest at the number of
            // fingers held.
            int id = 0;
            while (std::any_of(m_Fingers.begin(), m_Fingers.end(), [id](const auto& f) { return f.second == id; }))
                ++id;
            found = m_Fingers.emplace(key, id).first;
        }
        system->PointerDown(point, found->second);
        return true;
    }
    if (found == m_Fingers.end())
        return false;
    // Copied before the erase below, which invalidates the iterator.
    const int pointer = found->second;
    if (event.type == SDL_FINGERMOTION) {
        system->PointerMove(point, pointer);
    } else {
        m_Fingers.erase(found);
        system->PointerUp(point, pointer);
    }
    return true;
}

// Only the back key filters repeats; a held Backspace goes on deleting. With no focused field,
// Backspace and Return report false, which leaves them to the caller.
bool SdlInput::HandleKey(const SDL_KeyboardEvent& event) {
    switch (event.keysym.sym) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
        if (event.repeat)
            return false;
        appfw::BackKey::Press();
        return true;
    case SDLK_BACKSPACE:
        if (const Ref<InputField> field = FocusedField()) {
            field->Backspace();
            return true;
        }
        return false;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        if (const Ref<InputField> field = FocusedField()) {
            if (field->lineType() == InputField::LineType::MultiLineNewline)
                field->InsertText("\n");
            else
                field->DeactivateInputField();
            return true;
        }
        return false;
    default:
        return false;
    }
}

bool SdlInput::HandleText(const SDL_TextInputEvent& event) {
    const Ref<InputField> field = FocusedField();
    if (!field)
        return false;
    // SDL sends typed text as UTF-8 in events of its own, apart from the key presses, so HandleKey
    // has no characters to insert except the line break.
    field->InsertText(event.text);
    return true;
}

bool SdlInput::HandleWheel(const SDL_MouseWheelEvent& event) {
    if (event.which == SDL_TOUCH_MOUSEID)
        return false;
    // SDL reports a flipped wheel with opposite signs; multiplying by -1 turns them back, so a
    // flipped preciseY of -1.5 scrolls by 1.5.
    const float sign = event.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
    return Scroll(ToScreenPoint(static_cast<float>(event.mouseX), static_cast<float>(event.mouseY)),
                  {sign * event.preciseX, sign * event.preciseY});
}

bool SdlInput::Scroll(const Vector2& position, const Vector2& delta) {
    const Ref<EventSystem> system = EventSystem::current();
    if (!system)
        return false;
    system->Scroll(position, delta, MousePointerId);
    return true;
}

} // namespace engine::video
