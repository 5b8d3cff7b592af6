/*
 * Wraps a manager's two answers in a check of its life flag, so that a load finishing late does
 * not call into a manager that is gone.
 */
#include "engine/appfw/LoadAssetCallbacks.h"

#include "engine/appfw/ResourceComponent.h"

namespace engine::appfw {

LoadAssetCallbacks LoadAssetCallbacks::WhileAlive(
    std::weak_ptr<bool> alive, std::weak_ptr<ResourceComponent> resource,
    std::function<void(const std::string& assetName, const Asset& asset, float duration)> success,
    std::function<void(const std::string& assetName, LoadResourceStatus status, const std::string& errorMessage)>
        failure) {
    return LoadAssetCallbacks(
        [alive, resource, success = std::move(success)](const std::string& assetName, const Asset& asset,
                                                        float duration, const std::any&) {
            const auto self = alive.lock();
            // Either an expired flag or one set to false counts as gone.
            if (!self || !*self) {
                // Nobody is left to hold the asset, so its use is returned here; when the resource
                // component is gone too, there is nothing to return it to.
                if (const auto owner = resource.lock())
                    owner->UnloadAsset(asset);
                return;
            }
            if (success)
                success(assetName, asset, duration);
        },
        [alive, failure = std::move(failure)](const std::string& assetName, LoadResourceStatus status,
                                              const std::string& errorMessage, const std::any&) {
            const auto self = alive.lock();
            if (!self || !*self || !failure)
                return;
            failure(assetName, status, errorMessage);
        });
}

} // namespace engine::appfw
