#pragma once

namespace engine {

// Makes the animation components available to templates (engine::appfw::ComponentRegistry; see
// docs/animation-formats.md for the inline formats):
// - "Animator": properties "updateMode" (0 scaled, 1 unscaled), "keepAnimatorStateOnDisable", and "controller", an
//   animator controller object given inline;
// - "SkeletonAnimation": properties "timeScale", "unscaledTime", "color", "skeleton", a skeleton object given inline,
//   and "skin", set after the skeleton (a skin the skeleton lacks is logged and the skin stays "default").
// The inline objects are read, not written back: writing a template leaves them out.
void RegisterAnimComponentTypes();

} // namespace engine
