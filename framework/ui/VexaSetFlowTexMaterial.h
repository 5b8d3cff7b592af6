#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Coroutine.h"
#include "engine/scene/Math.h"
#include "engine/scene/Ref.h"

#include <memory>

namespace engine {
class Image;
class MaskableGraphic;
class Material;
class Shader;
} // namespace engine

// Runs a moving band of light across the image widget on its object for a given time, through the properties of
// a flow-light material made from `shader` (the shader "Vexa/FlowLight" when the layout sets none). The image has
// no material between runs.
class VexaSetFlowTexMaterial : public engine::Behaviour {
public:
    VexaSetFlowTexMaterial() = default;
    VexaSetFlowTexMaterial(const VexaSetFlowTexMaterial& other) = default;

    static void RegisterComponentType();

    // Runs the light for `time` seconds of game time, restarting a run under way.
    void OnWaitAnim(float time);
    // Clamps length to 0..0.5 and skewRadio to 0..1 (stored back), then writes every setting into the material.
    void SetShader();
    // One run: the material on, one step a frame until the run time is over, the material off.
    engine::RoutineBody SlowLight();

    const std::shared_ptr<engine::Material>& ImageMaterial() const { return imageMat; }

    float widthRate = 1.0f;
    float heightRate = 1.0f;
    float xOffsetRate = 0.0f;
    float yOffsetRate = 0.0f;
    std::shared_ptr<engine::Shader> shader;
    engine::Color color{1.0f, 0.92156863f, 0.015686275f, 1.0f};
    float power = 0.55f;
    float speed = 5.0f;
    float largeWidth = 0.003f;
    float littleWidth = 0.0003f;
    float length = 0.1f;
    float skewRadio = 0.2f;
    float moveTime = 0.0f;
    float nowTime = 0.0f;
    float endMoveTime = 0.0f;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<engine::MaskableGraphic> maskableGraphic;
    engine::Ref<engine::Image> image;
    std::shared_ptr<engine::Material> imageMat;
};
