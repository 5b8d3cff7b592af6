#pragma once

#include "engine/appfw/Asset.h"

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine::appfw {

class ResourceComponent;

// Why a load failed.
enum class LoadResourceStatus : int {
    Success = 0,
    // No file under the content roots (or an asset name that is refused).
    NotExist = 1,
    // The asset is pooled or loading as a kind that the request's kind does not fit.
    TypeError = 2,
    // The file could not be read or its content is not a valid asset of its kind.
    AssetError = 3,
    // An asset it depends on failed to load.
    DependencyAssetError = 4,
};

// "Success", "NotExist", "TypeError", "AssetError", "DependencyAssetError".
const char* ToString(LoadResourceStatus status);

// duration: real seconds from the request to the answer. userData: what the request carried.
using LoadAssetSuccessCallback =
    std::function<void(const std::string& assetName, const Asset& asset, float duration, const std::any& userData)>;
using LoadAssetFailureCallback = std::function<void(const std::string& assetName, LoadResourceStatus status,
                                                    const std::string& errorMessage, const std::any& userData)>;

// The answers of one load request; either may be empty.
struct LoadAssetCallbacks {
    LoadAssetCallbacks() = default;
    LoadAssetCallbacks(LoadAssetSuccessCallback success, LoadAssetFailureCallback failure = nullptr)
        : LoadAssetSuccess(std::move(success)), LoadAssetFailure(std::move(failure)) {}

    // Answers that reach their manager only while it lives (`alive` locks to true). Once it is gone, a loaded
    // asset's use is given back to `resource` and a failure is dropped.
    static LoadAssetCallbacks WhileAlive(
        std::weak_ptr<bool> alive, std::weak_ptr<ResourceComponent> resource,
        std::function<void(const std::string& assetName, const Asset& asset, float duration)> success,
        std::function<void(const std::string& assetName, LoadResourceStatus status, const std::string& errorMessage)>
            failure);

    LoadAssetSuccessCallback LoadAssetSuccess;
    LoadAssetFailureCallback LoadAssetFailure;
};

} // namespace engine::appfw
