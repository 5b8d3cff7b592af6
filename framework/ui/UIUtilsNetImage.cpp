#include "framework/ui/UIUtils.h"

#include "engine/appfw/EventComponent.h"
#include "engine/appfw/WebRequestComponent.h"
#include "engine/appfw/WebRequestEventArgs.h"
#include "engine/base/ProcessState.h"
#include "framework/core/VexaGameEntryBase.h"
#include "framework/ui/UIUtilsInternal.h"

#include <cstdint>
#include <exception>
#include <memory>
#include <span>
#include <unordered_map>
#include <utility>

// Network images: raw GETs through the registry's web-request component, answered by its events on the frame
// loop. Requests of other owners are left to them.

using namespace uiutils_detail;

namespace {

using engine::appfw::WebRequestFailureEventArgs;
using engine::appfw::WebRequestSuccessEventArgs;

struct NetImageRequest {
    engine::Ref<engine::Image> UiImage;
    UIUtils::SpriteAction OnSucceed;
    UIUtils::FailAction OnFail;
    bool IsCenterPivot = false;
};

std::unordered_map<int, NetImageRequest> s_Requests;
std::weak_ptr<engine::appfw::EventComponent> s_SubscribedEvent;
bool s_ResetRegistered = false;

void Fail(const NetImageRequest& request) {
    if (request.OnFail)
        request.OnFail();
}

// The width and height a PNG header declares; false when the bytes do not start like a PNG.
bool PngSize(std::span<const std::uint8_t> bytes, std::uint32_t& width, std::uint32_t& height) {
    static constexpr std::uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (bytes.size() < 24 || !std::equal(std::begin(signature), std::end(signature), bytes.begin()))
        return false;
    auto word = [&](std::size_t at) {
        return static_cast<std::uint32_t>(bytes[at]) << 24 | static_cast<std::uint32_t>(bytes[at + 1]) << 16 |
               static_cast<std::uint32_t>(bytes[at + 2]) << 8 | static_cast<std::uint32_t>(bytes[at + 3]);
    };
    width = word(16);
    height = word(20);
    return true;
}

// The picture of an answer, or null (logged) when it is too large or does not decode.
std::shared_ptr<engine::Texture2D> DecodePicture(const std::string& url, const std::vector<std::uint8_t>& bytes) {
    if (bytes.size() > UIUtils::NetImageMaxBytes) {
        FrameworkError("GetNetImage: the picture at '" + url + "' has " + std::to_string(bytes.size()) +
                       " bytes, more than the limit of " + std::to_string(UIUtils::NetImageMaxBytes));
        return nullptr;
    }
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    if (PngSize(bytes, width, height) && (width > static_cast<std::uint32_t>(UIUtils::NetImageMaxSide) ||
                                          height > static_cast<std::uint32_t>(UIUtils::NetImageMaxSide))) {
        FrameworkError("GetNetImage: the picture at '" + url + "' is " + std::to_string(width) + " x " +
                       std::to_string(height) + " pixels, more than " + std::to_string(UIUtils::NetImageMaxSide) +
                       " on a side");
        return nullptr;
    }
    auto texture = std::make_shared<engine::Texture2D>(10, 10);
    if (!texture->LoadImage(bytes)) {
        FrameworkError("GetNetImage: the answer from '" + url + "' is not a picture");
        return nullptr;
    }
    return texture;
}

// The event as Args when it answers one of our requests, which is taken out of the table.
template <class Args> Args* TakeAnswer(engine::appfw::GameEventArgs& e, NetImageRequest& request) {
    auto* args = dynamic_cast<Args*>(&e);
    if (!args)
        return nullptr;
    auto found = s_Requests.find(args->SerialId());
    if (found == s_Requests.end())
        return nullptr;
    request = std::move(found->second);
    s_Requests.erase(found);
    return args;
}

void OnSuccess(std::any sender, engine::appfw::GameEventArgs& e) {
    (void)sender;
    NetImageRequest request;
    auto* args = TakeAnswer<WebRequestSuccessEventArgs>(e, request);
    if (!args)
        return;
    const std::shared_ptr<engine::Texture2D> texture =
        DecodePicture(args->WebRequestUri(), args->GetWebResponseBytes());
    if (!texture) {
        Fail(request);
        return;
    }
    const engine::Vector2 pivot = request.IsCenterPivot ? engine::Vector2(0.5f, 0.5f) : engine::Vector2(0.0f, 0.0f);
    const std::shared_ptr<engine::Sprite> sprite = engine::Sprite::Create(texture, pivot);
    if (engine::Image* image = request.UiImage.Get()) {
        image->SetSprite(sprite);
        Enable(*image);
    }
    if (request.OnSucceed)
        request.OnSucceed(sprite);
}

void OnFailure(std::any sender, engine::appfw::GameEventArgs& e) {
    (void)sender;
    NetImageRequest request;
    if (TakeAnswer<WebRequestFailureEventArgs>(e, request))
        Fail(request);
}

bool Subscribe() {
    if (!s_ResetRegistered) {
        s_ResetRegistered = true;
        engine::RegisterReset([] {
            s_Requests.clear();
            s_SubscribedEvent.reset();
            s_ResetRegistered = false;
        });
    }
    const auto& event = VexaGameEntryBase::Event();
    if (!event)
        return false;
    if (s_SubscribedEvent.lock() == event)
        return true;
    const engine::appfw::EventHandler success(&OnSuccess);
    const engine::appfw::EventHandler failure(&OnFailure);
    if (!event->Check(WebRequestSuccessEventArgs::EventId, success))
        event->Subscribe(WebRequestSuccessEventArgs::EventId, success);
    if (!event->Check(WebRequestFailureEventArgs::EventId, failure))
        event->Subscribe(WebRequestFailureEventArgs::EventId, failure);
    s_SubscribedEvent = event;
    return true;
}

} // namespace

void UIUtils::GetNetImage(const std::string& url, const engine::Ref<engine::Image>& uiImage,
                          const SpriteAction& onSucceed, const FailAction& onFail, bool isCenterPivot) {
    if (engine::Image* image = uiImage.Get())
        image->SetEnabled(false);
    NetImageRequest request{uiImage, onSucceed, onFail, isCenterPivot};
    if (url.empty()) {
        Fail(request);
        return;
    }
    const auto& webRequest = VexaGameEntryBase::WebRequest();
    if (!webRequest || !Subscribe()) {
        FrameworkError("GetNetImage: no web-request or event component to get '" + url + "'");
        Fail(request);
        return;
    }
    int serialId = 0;
    try {
        engine::appfw::WebRequestInfo info;
        info.Url = url;
        info.MaxBodyBytes = NetImageMaxBytes;
        serialId = webRequest->AddWebRequest(std::move(info));
    } catch (const std::exception& error) {
        FrameworkError("GetNetImage: '" + url + "' can not be requested: " + error.what());
        Fail(request);
        return;
    }
    s_Requests[serialId] = std::move(request);
}

void UIUtils::GetNetImage(const std::string& url, const engine::Ref<engine::Image>& uiImage,
                          const std::string& defaultImage, const SpriteAction& onSucceed, const FailAction& onFail,
                          bool isCenterPivot) {
    const FailAction fallback = [uiImage, defaultImage, onFail] {
        if (onFail)
            onFail();
        ReplaceUIImage(uiImage, defaultImage, false, 1, nullptr);
    };
    GetNetImage(url, uiImage, onSucceed, fallback, isCenterPivot);
}

void UIUtils::GetNetImage(const std::string& url, const engine::Ref<engine::Image>& uiImage,
                          const std::string& defaultAltas, const std::string& defaultImage,
                          const SpriteAction& onSucceed, const FailAction& onFail, const std::string& rootName,
                          bool isCenterPivot) {
    const FailAction fallback = [uiImage, defaultAltas, defaultImage, rootName, onFail] {
        if (onFail)
            onFail();
        ReplaceImageInAtlas(uiImage, defaultAltas, defaultImage, false, rootName);
    };
    GetNetImage(url, uiImage, onSucceed, fallback, isCenterPivot);
}
