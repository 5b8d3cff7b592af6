/*
 * Finds a view's child by path; a null root or a missing child gives a null result and a logged
 * error with the path.
 */
#include "game/puzzle/BoardViewComponent.h"

#include "framework/core/VexaDebug.h"

#include <string>

engine::Ref<engine::Transform> FindViewChild(const engine::Ref<engine::GameObject>& root, const char* path) {
    const engine::Ref<engine::Transform> child =
        root ? root->transform()->Find(path) : engine::Ref<engine::Transform>();
    if (!child)
        VexaDebug::LogError(std::string(root ? root->name() : "(none)") + ": nothing at '" + path + "'.");
    return child;
}
