#pragma once

#include "engine/scene/Math.h"

#include <SDL.h>

#include <cstdint>
#include <map>
#include <utility>

namespace engine::video {

// Turns SDL input events into the pointer model of the current event system (EventSystem::current()).
//
// - The left mouse button presses, moves and lifts the pointer MousePointerId (-1, so that the mouse never shares
//   a pointer with the first finger); motion without a press moves it too, for enter and exit. Other buttons are
//   not passed on: the pointer model carries no button. Mouse events that SDL made up from touches are dropped,
//   as are touches made up from the mouse, so that one press never arrives twice.
// - Each finger is its own pointer: the first finger down gets 0, the next the lowest id not in use, and a
//   finger keeps its id until it lifts. With multi-touch off only the first finger down counts until it lifts.
// - Window points (SDL's window coordinates, y down from the top-left) become screen points of the model: pixels
//   of the content area (the part of the drawable area the screen is drawn on, bars around it aside) with y up
//   from its lower-left corner, scaled by drawable size / window size. Finger positions are fractions of the
//   window. Points on the bars lie outside the screen, so that nothing is hit there while a drag that leaves the
//   content still moves and lifts its pointer.
// - Typed text goes to the selected object's input field while it is focused; Backspace removes its last
//   character, Return ends a single-line edit (a new line in a multi-line field).
// - Escape and the Android back key are presses of appfw::BackKey (repeats of a held key are not).
// - The mouse wheel scrolls what is under the mouse pointer (EventSystem::Scroll), y up away from the user.
// Main thread only.
class SdlInput {
public:
    static constexpr int MousePointerId = -1;

    // The window's size in its event coordinates and the size of its drawable area in pixels (the screen the
    // event system sees). Until set, both are the engine Screen's size. Sizes below 1 are ignored. The window's
    // owner sets them at start and after every size change.
    void SetWindowSize(int width, int height) { SetWindowSize(width, height, width, height); }
    void SetWindowSize(int width, int height, int drawableWidth, int drawableHeight);
    // The content area in drawable pixels from the top-left corner; until set, or when empty, the whole drawable
    // area.
    void SetContentArea(const SDL_Rect& area) { m_ContentArea = area; }

    void SetMultiTouchEnabled(bool enabled) { m_MultiTouch = enabled; }
    bool multiTouchEnabled() const { return m_MultiTouch; }

    // The screen point of a window point.
    Vector2 ToScreenPoint(float x, float y) const;

    // True when the event was passed on (to a pointer, an input field or the back key).
    bool Handle(const SDL_Event& event);

private:
    using FingerKey = std::pair<std::int64_t, std::int64_t>;

    bool HandleMouseButton(const SDL_MouseButtonEvent& event);
    bool HandleFinger(const SDL_TouchFingerEvent& event);
    bool HandleKey(const SDL_KeyboardEvent& event);
    bool HandleText(const SDL_TextInputEvent& event);
    bool HandleWheel(const SDL_MouseWheelEvent& event);
    // The wheel at a screen point, y up away from the user.
    bool Scroll(const Vector2& position, const Vector2& delta);
    void Size(float& windowWidth, float& windowHeight, float& drawableWidth, float& drawableHeight) const;

    int m_WindowWidth = 0;
    int m_WindowHeight = 0;
    int m_DrawableWidth = 0;
    int m_DrawableHeight = 0;
    SDL_Rect m_ContentArea{0, 0, 0, 0};
    bool m_MultiTouch = true;
    std::map<FingerKey, int> m_Fingers;
};

} // namespace engine::video
