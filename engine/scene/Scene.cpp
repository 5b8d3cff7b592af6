/*
 * Forwards the public scene calls to SceneCore, which holds the state and does the work; the root
 * list is built afresh for each call, so changing it does not reorder the scene.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/SceneCore.h"

namespace engine {

using detail::SceneCore;

void Scene::Update() {
    SceneCore::RunUpdate();
}

void Scene::SendApplicationPause(bool paused) {
    SceneCore::SendApplicationPause(paused);
}

void Scene::SendApplicationQuit() {
    SceneCore::SendApplicationQuit();
}

std::vector<Ref<GameObject>> Scene::GetRootGameObjects() {
    std::vector<Ref<GameObject>> roots;
    for (Transform* root : SceneCore::State().Roots)
        roots.push_back(root->gameObject());
    return roots;
}

std::size_t Scene::ObjectCount() {
    return SceneCore::State().Objects.size();
}

void Scene::Reset() {
    SceneCore::ResetAll();
}

} // namespace engine
