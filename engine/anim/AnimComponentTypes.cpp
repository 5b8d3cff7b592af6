/*
 * Registers the two animation components under their template names. Plain settings are bound to
 * getter and setter pairs, while the inline assets go through a custom reader. That reader turns
 * the JSON object into a model and hands it to the component, passing the component's name as the
 * source.
 */
#include "engine/anim/AnimComponentTypes.h"

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/appfw/ComponentRegistry.h"
#include "engine/base/Log.h"

namespace engine {

void RegisterAnimComponentTypes() {
    using appfw::ComponentRegistry;
    using json::Json;

    ComponentRegistry::Register<Animator>("Animator")
        .Property("updateMode", &Animator::updateMode, &Animator::SetUpdateMode)
        .Property("keepAnimatorStateOnDisable", &Animator::keepAnimatorStateOnDisable,
                  &Animator::SetKeepAnimatorStateOnDisable)
        .Custom(
            [](Animator& animator, const Json& properties) {
                // An absent or null controller leaves the animator as it is.
                if (auto it = properties.find("controller"); it != properties.end() && !it->is_null())
                    animator.SetRuntimeAnimatorController(AnimatorController::FromJson(*it, animator.name()));
            },
            nullptr);

    ComponentRegistry::Register<SkeletonAnimation>("SkeletonAnimation")
        .Property("timeScale", &SkeletonAnimation::timeScale, &SkeletonAnimation::SetTimeScale)
        .Property("unscaledTime", &SkeletonAnimation::unscaledTime, &SkeletonAnimation::SetUnscaledTime)
        .Property("color", &SkeletonAnimation::color, &SkeletonAnimation::SetColor)
        .Custom(
            [](SkeletonAnimation& view, const Json& properties) {
                // The skeleton has to come before the skin: SetSkeletonData puts the skin back to
                // "default", and SetSkin checks the name against the skeleton it finds.
                if (auto it = properties.find("skeleton"); it != properties.end() && !it->is_null())
                    view.SetSkeletonData(SkeletonData::FromJson(*it, view.name()));
                auto skin = properties.find("skin");
                // A skin that is not a text is passed over without a warning.
                if (skin == properties.end() || !skin->is_string())
                    return;
                if (!view.SetSkin(skin->get<std::string>()))
                    Log::Warning("Skeleton of '" + view.name() + "' has no skin '" + skin->get<std::string>() + "'.");
            },
            nullptr);
}

} // namespace engine
