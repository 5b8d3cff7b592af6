/*
 * Plays a timed light sweep over an Image by giving it a material of its own and advancing the
 * shader's time value each frame. Awake builds the material and works out where the sprite lies in
 * its texture. Start and OnEnable pass moveTime to OnWaitAnim, which restarts the one named
 * routine, and RunLight then drives SetShader until the time is up.
 */
#include "framework/ui/VexaSetFlowTexMaterial.h"

#include "engine/appfw/ComponentRegistry.h"
#include "engine/base/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/runtime/Waits.h"
#include "engine/ui/Image.h"

#include <algorithm>

namespace {

constexpr const char* kRoutine = "SlowLight";
// The flow-light shader by name, for an object whose layout sets none.
constexpr const char* kFlowLightShader = "Vexa/FlowLight";

engine::Task<void> RunLight(engine::Ref<VexaSetFlowTexMaterial> self, engine::Ref<engine::Image> image,
                            std::shared_ptr<engine::Material> material, engine::CancellationToken token) {
    if (!self)
        co_return;
    if (image)
        image->SetMaterial(material);
    self->nowTime = 0.0f;
    // self is tested again after each wait, as the component may be destroyed between frames.
    // endMoveTime is also read anew each time.
    while (self && self->nowTime < self->endMoveTime) {
        self->nowTime += engine::Time::DeltaTime();
        self->SetShader();
        co_await engine::NextFrame(token);
    }
    // Returns the image to the null material that Awake left it with.
    if (image)
        image->SetMaterial(nullptr);
}

} // namespace

void VexaSetFlowTexMaterial::RegisterComponentType() {
    engine::appfw::ComponentRegistry::Register<VexaSetFlowTexMaterial>("VexaSetFlowTexMaterial")
        .Property(
            "moveTime", [](const VexaSetFlowTexMaterial& self) { return self.moveTime; },
            [](VexaSetFlowTexMaterial& self, float value) { self.moveTime = value; })
        .Property(
            "power", [](const VexaSetFlowTexMaterial& self) { return self.power; },
            [](VexaSetFlowTexMaterial& self, float value) { self.power = value; })
        .Property(
            "speed", [](const VexaSetFlowTexMaterial& self) { return self.speed; },
            [](VexaSetFlowTexMaterial& self, float value) { self.speed = value; });
}

void VexaSetFlowTexMaterial::Awake() {
    maskableGraphic = GetComponent<engine::MaskableGraphic>();
    image = GetComponent<engine::Image>();
    if (!image)
        return;
    if (!shader)
        shader = engine::Shader::Find(kFlowLightShader);
    imageMat = std::make_shared<engine::Material>(shader);
    if (const auto& sprite = image->sprite(); sprite && sprite->texture()) {
        const engine::Rect& rect = sprite->textureRect();
        const float width = static_cast<float>(sprite->texture()->width());
        const float height = static_cast<float>(sprite->texture()->height());
        // For a sprite 128 wide at x = 256 in a texture 512 wide, widthRate is 0.25 and
        // xOffsetRate is 0.5. Without a sprite or a texture with a size, the rates keep their
        // earlier values.
        if (width > 0.0f && height > 0.0f) {
            widthRate = rect.width / width;
            heightRate = rect.height / height;
            xOffsetRate = rect.x / width;
            yOffsetRate = rect.y / height;
        }
    }
    image->SetMaterial(nullptr);
}

void VexaSetFlowTexMaterial::Start() {
    SetShader();
    // Start and OnEnable can both ask for the sweep; OnWaitAnim stops the running one first, so
    // the later call only restarts it.
    if (moveTime > 0.0f)
        OnWaitAnim(moveTime);
}

void VexaSetFlowTexMaterial::OnEnable() {
    if (moveTime > 0.0f)
        OnWaitAnim(moveTime);
}

void VexaSetFlowTexMaterial::OnDisable() {
    StopCoroutine(kRoutine);
}

void VexaSetFlowTexMaterial::OnWaitAnim(float time) {
    StopCoroutine(kRoutine);
    endMoveTime = time;
    StartCoroutine(kRoutine, SlowLight());
}

engine::RoutineBody VexaSetFlowTexMaterial::SlowLight() {
    // The body gets its own references to the image and material, so RunLight can reset the image
    // even when self is gone.
    const engine::Ref<VexaSetFlowTexMaterial> self(this);
    const engine::Ref<engine::Image> target = image;
    const std::shared_ptr<engine::Material> material = imageMat;
    return
        [self, target, material](engine::CancellationToken token) { return RunLight(self, target, material, token); };
}

void VexaSetFlowTexMaterial::SetShader() {
    // Clamped in the fields themselves, even without a material: a length of 0.7 becomes 0.5.
    length = std::clamp(length, 0.0f, 0.5f);
    skewRadio = std::clamp(skewRadio, 0.0f, 1.0f);
    if (!imageMat)
        return;
    imageMat->SetColor("_FlowlightColor", color);
    imageMat->SetFloat("_Power", power);
    imageMat->SetFloat("_MoveSpeed", speed);
    imageMat->SetFloat("_LargeWidth", largeWidth);
    imageMat->SetFloat("_LittleWidth", littleWidth);
    imageMat->SetFloat("_SkewRadio", skewRadio);
    imageMat->SetFloat("_Lengthlitandlar", length);
    imageMat->SetFloat("_MoveTime", nowTime);
    imageMat->SetFloat("_WidthRate", widthRate);
    imageMat->SetFloat("_HeightRate", heightRate);
    imageMat->SetFloat("_XOffset", xOffsetRate);
    imageMat->SetFloat("_YOffset", yOffsetRate);
}
