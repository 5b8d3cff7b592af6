/*
 * Computes one scale factor from the mode, the screen and the settings, and writes it to the root
 * canvas on the same object. The setters store a checked or plain value and then call Handle,
 * which also runs on enable and in every Update, so a changed screen size or dpi is picked up by
 * polling.
 */
#include "engine/ui/CanvasScaler.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Lower limit for a reference side, so the ratios in ComputeScaleFactor never divide by zero.
constexpr float MinimumSide = 0.00001f;

} // namespace

void CanvasScaler::SetUiScaleMode(ScaleMode mode) {
    m_UiScaleMode = mode;
    Handle();
}

void CanvasScaler::SetScaleFactor(float factor) {
    // The limit comes first in std::max, so a NaN factor also ends up as 0.01.
    m_ScaleFactor = std::max(0.01f, factor);
    Handle();
}

void CanvasScaler::SetReferenceResolution(const Vector2& resolution) {
    m_ReferenceResolution = {std::max(MinimumSide, resolution.x), std::max(MinimumSide, resolution.y)};
    Handle();
}

void CanvasScaler::SetScreenMatchMode(ScreenMatchMode mode) {
    m_ScreenMatchMode = mode;
    Handle();
}

void CanvasScaler::SetMatchWidthOrHeight(float match) {
    m_MatchWidthOrHeight = Clamp01(match);
    Handle();
}

void CanvasScaler::SetReferencePixelsPerUnit(float value) {
    m_ReferencePixelsPerUnit = value;
    Handle();
}

void CanvasScaler::SetFallbackScreenDPI(float dpi) {
    m_FallbackScreenDpi = dpi;
    Handle();
}

float CanvasScaler::ComputeScaleFactor() const {
    switch (m_UiScaleMode) {
    case ScaleMode::ConstantPixelSize:
        return m_ScaleFactor;
    case ScaleMode::ScaleWithScreenSize: {
        const float widthRatio = static_cast<float>(Screen::width()) / m_ReferenceResolution.x;
        const float heightRatio = static_cast<float>(Screen::height()) / m_ReferenceResolution.y;
        switch (m_ScreenMatchMode) {
        case ScreenMatchMode::MatchWidthOrHeight:
            // With 800 x 600 on a 1600 x 600 screen the ratios are 2 and 1; match 0.5 gives
            // exp2(0.5), about 1.41.
            return std::exp2(LerpUnclamped(std::log2(widthRatio), std::log2(heightRatio), m_MatchWidthOrHeight));
        case ScreenMatchMode::Expand:
            return std::min(widthRatio, heightRatio);
        case ScreenMatchMode::Shrink:
            return std::max(widthRatio, heightRatio);
        }
        return 1.0f;
    }
    case ScaleMode::ConstantPhysicalSize: {
        const float dpi = Screen::dpi() > 0.0f ? Screen::dpi() : m_FallbackScreenDpi;
        return dpi / ReferenceDpi;
    }
    }
    return 1.0f;
}

void CanvasScaler::Handle() {
    if (!isActiveAndEnabled())
        return;
    const Ref<Canvas> canvas = GetComponent<Canvas>();
    if (!canvas || !canvas->isRootCanvas())
        return;
    const float factor = ComputeScaleFactor();
    // A screen side of 0 can give 0 or a non-finite factor; the canvas then keeps its last one.
    if (factor > 0.0f && std::isfinite(factor) && factor != canvas->scaleFactor())
        canvas->SetScaleFactor(factor);
    canvas->SetReferencePixelsPerUnit(m_ReferencePixelsPerUnit);
}

void CanvasScaler::OnEnable() {
    Handle();
}

// Resets the factor only; the reference pixels per unit stay as last set.
void CanvasScaler::OnDisable() {
    const Ref<Canvas> canvas = GetComponent<Canvas>();
    if (canvas && canvas->isRootCanvas())
        canvas->SetScaleFactor(1.0f);
}

void CanvasScaler::Update() {
    Handle();
}

} // namespace engine
