#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Math.h"

namespace engine {

class Canvas;

// Keeps the scale factor of the root canvas on its object in line with the screen.
//
// - ConstantPixelSize: the factor is scaleFactor.
// - ScaleWithScreenSize: the factor makes referenceResolution fit the screen. With MatchWidthOrHeight it blends,
//   on a logarithmic scale, the width ratio (match 0) and the height ratio (match 1); Expand takes the smaller
//   ratio (the whole reference stays visible) and Shrink the larger one.
// - ConstantPhysicalSize: the screen's dots per inch over 96 (the fallback dpi when the screen reports none).
// The factor is applied when the scaler is enabled, when a setting changes and in every scene update; a disabled
// scaler leaves the canvas at 1.
class CanvasScaler final : public Behaviour {
public:
    enum class ScaleMode : int {
        ConstantPixelSize = 0,
        ScaleWithScreenSize = 1,
        ConstantPhysicalSize = 2,
    };
    enum class ScreenMatchMode : int {
        MatchWidthOrHeight = 0,
        Expand = 1,
        Shrink = 2,
    };

    static constexpr float ReferenceDpi = 96.0f;

    CanvasScaler() = default;
    CanvasScaler(const CanvasScaler& other) = default;

    ScaleMode uiScaleMode() const { return m_UiScaleMode; }
    void SetUiScaleMode(ScaleMode mode);
    // The factor of ConstantPixelSize; 1 at start.
    float scaleFactor() const { return m_ScaleFactor; }
    void SetScaleFactor(float factor);
    // 800 x 600 at start; each side at least 0.00001.
    Vector2 referenceResolution() const { return m_ReferenceResolution; }
    void SetReferenceResolution(const Vector2& resolution);
    ScreenMatchMode screenMatchMode() const { return m_ScreenMatchMode; }
    void SetScreenMatchMode(ScreenMatchMode mode);
    // 0 (match the width) to 1 (match the height), clamped.
    float matchWidthOrHeight() const { return m_MatchWidthOrHeight; }
    void SetMatchWidthOrHeight(float match);
    // Given to the canvas; 100 at start.
    float referencePixelsPerUnit() const { return m_ReferencePixelsPerUnit; }
    void SetReferencePixelsPerUnit(float value);
    float fallbackScreenDPI() const { return m_FallbackScreenDpi; }
    void SetFallbackScreenDPI(float dpi);

    // The factor the current screen gives.
    float ComputeScaleFactor() const;
    // Gives the factor to the canvas now.
    void Handle();

protected:
    void OnEnable() override;
    // Gives the canvas back a factor of 1.
    void OnDisable() override;
    void Update() override;

private:
    ScaleMode m_UiScaleMode = ScaleMode::ConstantPixelSize;
    float m_ScaleFactor = 1.0f;
    Vector2 m_ReferenceResolution{800.0f, 600.0f};
    ScreenMatchMode m_ScreenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float m_MatchWidthOrHeight = 0.0f;
    float m_ReferencePixelsPerUnit = 100.0f;
    float m_FallbackScreenDpi = 96.0f;
};

} // namespace engine
