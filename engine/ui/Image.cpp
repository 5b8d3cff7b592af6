#include "engine/ui/Image.h"

#include "engine/scene/ScreenConversions.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {

// Keeps the `amount` share of the span [start, start + size): its start side, or its end side when `fromEnd`.
void CutToFill(float& start, float& size, float amount, bool fromEnd) {
    const float cut = size * (1.0f - amount);
    if (fromEnd)
        start += cut;
    size -= cut;
}

} // namespace

void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
    if (sprite == m_Sprite)
        return;
    m_Sprite = std::move(sprite);
    SetAllDirty();
}

void Image::SetOverrideSprite(std::shared_ptr<Sprite> sprite) {
    if (sprite == m_OverrideSprite)
        return;
    m_OverrideSprite = std::move(sprite);
    SetAllDirty();
}

void Image::SetType(Type type) {
    if (type == m_Type)
        return;
    m_Type = type;
    SetVerticesDirty();
}

void Image::SetPreserveAspect(bool value) {
    if (value == m_PreserveAspect)
        return;
    m_PreserveAspect = value;
    SetVerticesDirty();
}

void Image::SetFillCenter(bool value) {
    if (value == m_FillCenter)
        return;
    m_FillCenter = value;
    SetVerticesDirty();
}

void Image::SetFillMethod(FillMethod method) {
    if (method == m_FillMethod)
        return;
    m_FillMethod = method;
    m_FillOrigin = 0;
    SetVerticesDirty();
}

void Image::SetFillAmount(float amount) {
    const float clamped = Clamp01(amount);
    if (clamped == m_FillAmount)
        return;
    m_FillAmount = clamped;
    SetVerticesDirty();
}

void Image::SetFillClockwise(bool value) {
    if (value == m_FillClockwise)
        return;
    m_FillClockwise = value;
    SetVerticesDirty();
}

void Image::SetFillOrigin(int origin) {
    if (origin == m_FillOrigin)
        return;
    m_FillOrigin = origin;
    SetVerticesDirty();
}

bool Image::hasBorder() const {
    const std::shared_ptr<Sprite>& shown = activeSprite();
    if (!shown)
        return false;
    const Vector4& border = shown->border();
    return border.x != 0.0f || border.y != 0.0f || border.z != 0.0f || border.w != 0.0f;
}

float Image::pixelsPerUnit() const {
    float spritePixelsPerUnit = Sprite::DefaultPixelsPerUnit;
    if (const std::shared_ptr<Sprite>& shown = activeSprite())
        spritePixelsPerUnit = shown->pixelsPerUnit();
    float reference = Sprite::DefaultPixelsPerUnit;
    if (const Ref<Canvas> own = canvas())
        reference = own->referencePixelsPerUnit();
    return spritePixelsPerUnit / reference;
}

float Image::preferredWidth() const {
    const std::shared_ptr<Sprite>& shown = activeSprite();
    return shown ? shown->rect().width / pixelsPerUnit() : 0.0f;
}

float Image::preferredHeight() const {
    const std::shared_ptr<Sprite>& shown = activeSprite();
    return shown ? shown->rect().height / pixelsPerUnit() : 0.0f;
}

void Image::SetNativeSize() {
    const std::shared_ptr<Sprite>& shown = activeSprite();
    const Ref<RectTransform> rect = rectTransform();
    if (!shown || !rect)
        return;
    const float scale = pixelsPerUnit();
    rect->SetAnchorMax(rect->anchorMin());
    rect->SetSizeDelta({shown->rect().width / scale, shown->rect().height / scale});
    SetAllDirty();
}

std::shared_ptr<Texture> Image::mainTexture() const {
    const std::shared_ptr<Sprite>& shown = activeSprite();
    return shown ? shown->texture() : nullptr;
}

bool Image::IsRaycastLocationValid(const Vector2& screenPoint, const Ref<Camera>& eventCamera) {
    if (m_AlphaHitTestMinimumThreshold <= 0.0f)
        return true;
    if (m_AlphaHitTestMinimumThreshold > 1.0f)
        return false;
    const std::shared_ptr<Sprite>& shown = activeSprite();
    if (!shown || !shown->texture())
        return true;
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rectTransform(), screenPoint, eventCamera, local))
        return false;
    const Rect r = GetPixelAdjustedRect();
    if (r.width == 0.0f || r.height == 0.0f)
        return false;
    const Rect& pixels = shown->textureRect();
    const Texture2D& texture = *shown->texture();
    const float u = (pixels.x + (local.x - r.x) / r.width * pixels.width) / static_cast<float>(texture.width());
    const float v = (pixels.y + (local.y - r.y) / r.height * pixels.height) / static_cast<float>(texture.height());
    return texture.GetPixelNearest(u, v).a >= m_AlphaHitTestMinimumThreshold;
}

void Image::OnPopulateMesh(VertexHelper& vertices) {
    vertices.Clear();
    Rect r = GetPixelAdjustedRect();
    Rect uv(0.0f, 0.0f, 1.0f, 1.0f);
    const std::shared_ptr<Sprite>& shown = activeSprite();
    if (shown && shown->texture()) {
        const Rect& pixels = shown->textureRect();
        const float width = static_cast<float>(shown->texture()->width());
        const float height = static_cast<float>(shown->texture()->height());
        uv = {pixels.x / width, pixels.y / height, pixels.width / width, pixels.height / height};
    }
    if (m_Type == Type::Filled && m_FillAmount < 1.0f) {
        if (m_FillAmount <= 0.0f)
            return;
        if (m_FillMethod == FillMethod::Horizontal) {
            const bool fromRight = m_FillOrigin == static_cast<int>(OriginHorizontal::Right);
            CutToFill(r.x, r.width, m_FillAmount, fromRight);
            CutToFill(uv.x, uv.width, m_FillAmount, fromRight);
        } else if (m_FillMethod == FillMethod::Vertical) {
            const bool fromTop = m_FillOrigin == static_cast<int>(OriginVertical::Top);
            CutToFill(r.y, r.height, m_FillAmount, fromTop);
            CutToFill(uv.y, uv.height, m_FillAmount, fromTop);
        }
    }
    const Color32 tint(color());
    vertices.AddUIVertexQuad({UIVertex::Simple({r.xMin(), r.yMin()}, tint, {uv.xMin(), uv.yMin()}),
                              UIVertex::Simple({r.xMin(), r.yMax()}, tint, {uv.xMin(), uv.yMax()}),
                              UIVertex::Simple({r.xMax(), r.yMax()}, tint, {uv.xMax(), uv.yMax()}),
                              UIVertex::Simple({r.xMax(), r.yMin()}, tint, {uv.xMax(), uv.yMin()})});
}

} // namespace engine
