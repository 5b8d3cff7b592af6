#pragma once

// The scene object model in one include.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Coroutine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math.h"
#include "engine/scene/Object.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Ref.h"
#include "engine/scene/ReferenceVisitor.h"
#include "engine/scene/Screen.h"
#include "engine/scene/ScreenConversions.h"
#include "engine/scene/Transform.h"

#include <cstddef>
#include <vector>

namespace engine {

// The one scene of the process: it owns every object (scene and template objects) and drives the components.
// Main thread only.
//
// The scene update runs in the frame loop's framework-update phase, under the id UpdateId, registered when the
// first scene object is made after a frame loop reset (and by Reset). One scene update:
//   1. Start for every active and enabled component that has not started yet;
//   2. Update for every started component that is active and enabled;
//   3. LateUpdate for the same.
// Each pass walks the scene as it stood when the pass began, in scene order: top-level objects in sibling order,
// each tree depth-first (parents before children, children in order), and each object's components in the order
// they were added; components added during a pass wait for the next scene update. A component destroyed or
// disabled during a pass is skipped from then on. Routine waits end in the frame loop's phases (phase 3, EndOfFrame in
// phase 4). Destroy takes effect in phase 4, among the end-of-frame waits in the order they began; destroying between
// frames takes effect in the next frame.
class Scene {
public:
    static constexpr const char* UpdateId = "engine.scene";

    // One scene update (what the frame loop calls).
    static void Update();

    // OnApplicationPause(paused) / OnApplicationQuit for every active and enabled component, in scene order.
    static void SendApplicationPause(bool paused);
    static void SendApplicationQuit();

    // The top-level scene objects in sibling order.
    static std::vector<Ref<GameObject>> GetRootGameObjects();
    // Objects alive in both worlds.
    static std::size_t ObjectCount();

    // Back to an empty scene, for tests: every object and component is dropped without hooks (handles read as
    // null), routines are stopped, pending destroys forgotten, the camera list cleared, instance ids restart,
    // Screen is reset and the scene update is registered with the frame loop again.
    static void Reset();
};

} // namespace engine
