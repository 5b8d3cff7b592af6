/*
 * Holds the small steps shared by the code that puts pictures on widgets: splitting an image path,
 * turning a loaded asset into a sprite, assigning it, and wording the errors. An image path is an
 * atlas path and a picture name joined by a slash; FormatImagePath builds it, and AtlasPart and
 * NamePart take it apart. The two PutSprite overloads differ in how they size the widget, and the
 * one for images goes through UIUtils::SetNativeSize.
 */
#include "framework/ui/UIUtils.h"

#include "engine/base/Log.h"
#include "engine/render/Texture.h"
#include "engine/scene/RectTransform.h"
#include "framework/core/VexaGameEntryBase.h"
#include "framework/core/VexaString.h"
#include "framework/ui/UIUtilsInternal.h"

// What both families of the picture binder use; the families are in UIUtilsCache.cpp and UIUtilsBinding.cpp.

namespace {

// The size of one axis of the rectangle; a root rectangle stands for a canvas, so only its size delta is its own.
float CurrentSize(const engine::RectTransform& rect, bool vertical) {
    if (rect.IsRoot())
        return vertical ? rect.sizeDelta().y : rect.sizeDelta().x;
    return vertical ? rect.rect().height : rect.rect().width;
}

// Sets the size of one axis keeping the anchors: only the size delta takes up the change.
void SetSizeWithCurrentAnchors(engine::RectTransform& rect, bool vertical, float size) {
    engine::Vector2 sizeDelta = rect.sizeDelta();
    float& own = vertical ? sizeDelta.y : sizeDelta.x;
    // Adding the difference works for stretched anchors too: a width of 300 with a size delta of
    // -20, set to 330, gets a delta of 10.
    own += size - CurrentSize(rect, vertical);
    rect.SetSizeDelta(sizeDelta);
}

} // namespace

namespace uiutils_detail {

std::shared_ptr<engine::appfw::ResourceComponent> Resources() {
    return VexaGameEntryBase::Resource();
}

void FrameworkError(const std::string& text) {
    engine::Log::Write(engine::LogLevel::Error, text);
}

void LogAtlasFailure(const std::string& atlasPath, const std::string& assetName, const std::string& message) {
    FrameworkError(VexaString::Format("Can not load Atlas '{0}' from '{1}' with error message '{2}'.", atlasPath,
                                      assetName, message));
}

std::string NullWidgetMessage(const char* operation, const std::string& first, const std::string& second) {
    return VexaString::Format("{0} obj is null,{1}-{2}", operation, first, second);
}

// Cuts at the last slash, so atlas paths may contain slashes themselves: "A/B/icon" gives "A/B".
// Without a slash there is no atlas part.
std::string AtlasPart(const std::string& imagePath) {
    const std::size_t slash = imagePath.rfind('/');
    return slash == std::string::npos ? std::string() : imagePath.substr(0, slash);
}

// The counterpart of AtlasPart: "A/B/icon" gives "icon", and text without a slash is taken whole
// as the name.
std::string NamePart(const std::string& imagePath) {
    const std::size_t slash = imagePath.rfind('/');
    return slash == std::string::npos ? imagePath : imagePath.substr(slash + 1);
}

std::shared_ptr<engine::Sprite> SpriteFromAsset(const engine::appfw::Asset& asset) {
    if (std::shared_ptr<engine::Sprite> sprite = asset.As<engine::Sprite>())
        return sprite;
    // A plain texture is wrapped in a new sprite with its pivot in the centre. An asset that is
    // neither kind gives null, which callers must expect.
    if (std::shared_ptr<engine::Texture2D> texture = asset.As<engine::Texture2D>())
        return engine::Sprite::Create(texture, engine::Vector2(0.5f, 0.5f));
    return nullptr;
}

void Enable(engine::Behaviour& widget) {
    if (!widget.enabled())
        widget.SetEnabled(true);
}

void PutSprite(engine::Image& image, const std::shared_ptr<engine::Sprite>& sprite, bool setNativeSize) {
    image.SetSprite(sprite);
    if (setNativeSize)
        UIUtils::SetNativeSize(engine::Ref<engine::Image>(&image));
}

void PutSprite(engine::SpriteRenderer& renderer, const std::shared_ptr<engine::Sprite>& sprite, bool setNativeSize) {
    // Read before the sprite changes, so that the old size can be put back when no native size is
    // wanted or the sprite is null. Otherwise pixels become units: 200 by 100 pixels at 100 pixels
    // per unit give 2 by 1.
    const engine::Vector2 size = renderer.size();
    renderer.SetSprite(sprite);
    if (setNativeSize && sprite)
        renderer.SetSize(engine::Vector2(sprite->rect().width / sprite->pixelsPerUnit(),
                                         sprite->rect().height / sprite->pixelsPerUnit()));
    else
        renderer.SetSize(size);
}

} // namespace uiutils_detail

std::string UIUtils::FormatImagePath(const std::string& atlasPath, const std::string& imageName) {
    return VexaString::Format("{0}/{1}", atlasPath, imageName);
}

void UIUtils::SetNativeSize(const engine::Ref<engine::Image>& img) {
    engine::Image* image = img.Get();
    if (!image)
        return;
    // Must run before the correction below, which scales the size this call has just set.
    image->SetNativeSize();
    const std::shared_ptr<engine::Sprite>& sprite = image->sprite();
    // At exactly 100 pixels per unit the factor would be 1, so nothing is left to do.
    if (!sprite || sprite->pixelsPerUnit() == 100.0f)
        return;
    engine::Ref<engine::RectTransform> rect = image->rectTransform();
    if (!rect)
        return;
    // A sprite with 200 pixels per unit gives a factor of 2, so a rectangle of 50 by 30 becomes
    // 100 by 60. Each axis is measured and set on its own, and the anchors stay as they are.
    const float scale = sprite->pixelsPerUnit() / 100.0f;
    SetSizeWithCurrentAnchors(*rect, false, CurrentSize(*rect, false) * scale);
    SetSizeWithCurrentAnchors(*rect, true, CurrentSize(*rect, true) * scale);
}
