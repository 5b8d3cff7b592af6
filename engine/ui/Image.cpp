#include "engine/ui/Image.h"

#include "engine/scene/ScreenConversions.h"
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

namespace {

// Keeps the `amount` share of the span [start, start + size): its start side, or its end side when `fromEnd`.
void CutToFill(float& start, float& size, float amount, bool fromEnd) {
    const float cut = size * (1.0f - amount);
    if (fromEnd)
        start += cut;
    size -= cut;
}

constexpr float Pi = 3.14159265358979f;

// A quad from its bottom-left and top-right corners, in the order bottom-left, top-left, top-right, bottom-right.
void AddQuad(VertexHelper& vertices, const Vector2& min, const Vector2& max, const Vector2& uvMin, const Vector2& uvMax,
             const Color32& tint) {
    vertices.AddUIVertexQuad({UIVertex::Simple({min.x, min.y}, tint, {uvMin.x, uvMin.y}),
                              UIVertex::Simple({min.x, max.y}, tint, {uvMin.x, uvMax.y}),
                              UIVertex::Simple({max.x, max.y}, tint, {uvMax.x, uvMax.y}),
                              UIVertex::Simple({max.x, min.y}, tint, {uvMax.x, uvMin.y})});
}

// Border widths (left, bottom, right, top) shrunk in proportion where two of them do not fit the rectangle.
Vector4 FitBorder(Vector4 border, const Rect& r) {
    const float width = border.x + border.z;
    if (width > r.width && width > 0.0f) {
        const float scale = r.width / width;
        border.x *= scale;
        border.z *= scale;
    }
    const float height = border.y + border.w;
    if (height > r.height && height > 0.0f) {
        const float scale = r.height / height;
        border.y *= scale;
        border.w *= scale;
    }
    return border;
}

// The three columns and rows a sprite's border cuts a rectangle into: their edges in UI units (the border drawn at
// `scale` pixels per unit, shrunk where it does not fit) and in texture coordinates.
struct BorderCells {
    float xs[4];
    float ys[4];
    float us[4];
    float vs[4];
};

BorderCells CutByBorder(const Sprite& sprite, float scale, const Rect& r, const Rect& uv) {
    const Vector4& pixels = sprite.border();
    const Vector2 texture{static_cast<float>(sprite.texture()->width()),
                          static_cast<float>(sprite.texture()->height())};
    const Vector4 border = FitBorder({pixels.x / scale, pixels.y / scale, pixels.z / scale, pixels.w / scale}, r);
    return {{r.xMin(), r.xMin() + border.x, r.xMax() - border.z, r.xMax()},
            {r.yMin(), r.yMin() + border.y, r.yMax() - border.w, r.yMax()},
            {uv.xMin(), uv.xMin() + pixels.x / texture.x, uv.xMax() - pixels.z / texture.x, uv.xMax()},
            {uv.yMin(), uv.yMin() + pixels.y / texture.y, uv.yMax() - pixels.w / texture.y, uv.yMax()}};
}

// The point where a ray from `centre` (inside or on the edge of the unit square) at `angle` (radians, counter-
// clockwise from +x) leaves the square.
Vector2 ExitOfUnitSquare(const Vector2& centre, float angle) {
    float dx = std::cos(angle);
    float dy = std::sin(angle);
    // Rays along an edge must not see the edge they run on as their exit.
    if (std::fabs(dx) < 1e-6f)
        dx = 0.0f;
    if (std::fabs(dy) < 1e-6f)
        dy = 0.0f;
    float t = 1e9f;
    if (dx > 0.0f)
        t = std::min(t, (1.0f - centre.x) / dx);
    else if (dx < 0.0f)
        t = std::min(t, -centre.x / dx);
    if (dy > 0.0f)
        t = std::min(t, (1.0f - centre.y) / dy);
    else if (dy < 0.0f)
        t = std::min(t, -centre.y / dy);
    return {Clamp01(centre.x + dx * t), Clamp01(centre.y + dy * t)};
}

// The outline of the unit square swept from `start` by `sweep` radians around `centre` (clockwise when
// negative), as a fan: the centre first, then the boundary points in sweep order.
std::vector<Vector2> RadialFan(const Vector2& centre, float start, float sweep) {
    struct Corner {
        float Along;
        Vector2 Point;
    };
    std::vector<Corner> corners;
    const float span = std::fabs(sweep);
    for (const Vector2 corner : {Vector2{0, 0}, Vector2{1, 0}, Vector2{1, 1}, Vector2{0, 1}}) {
        const Vector2 d = corner - centre;
        if (std::fabs(d.x) < 1e-6f && std::fabs(d.y) < 1e-6f)
            continue;
        float along = (std::atan2(d.y, d.x) - start) * (sweep < 0.0f ? -1.0f : 1.0f);
        along = std::fmod(along, 2.0f * Pi);
        if (along < 0.0f)
            along += 2.0f * Pi;
        if (along > 1e-5f && along < span - 1e-5f)
            corners.push_back({along, corner});
    }
    std::sort(corners.begin(), corners.end(), [](const Corner& a, const Corner& b) { return a.Along < b.Along; });
    std::vector<Vector2> fan{centre, ExitOfUnitSquare(centre, start)};
    for (const Corner& corner : corners)
        fan.push_back(corner.Point);
    fan.push_back(ExitOfUnitSquare(centre, start + sweep));
    return fan;
}

// Where a radial fill turns around, where its clockwise sweep starts (radians) and how far it goes, by method and
// origin: Radial90 from a corner (bottom-left, top-left, top-right, bottom-right), Radial180 from the middle of an
// edge (bottom, left, top, right) and Radial360 from the centre, starting towards an edge (bottom, right, top,
// left). A counter-clockwise fill of 90 or 180 degrees starts at the other side of its range.
struct RadialShape {
    Vector2 Centre;
    float Start;
    float Span;
};

RadialShape RadialShapeOf(Image::FillMethod method, int origin, bool clockwise) {
    const int o = ((origin % 4) + 4) % 4;
    const float quarter = Pi / 2.0f;
    RadialShape shape{};
    if (method == Image::FillMethod::Radial90) {
        constexpr Vector2 corners[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        shape = {corners[o], quarter * static_cast<float>(1 - o), quarter};
    } else if (method == Image::FillMethod::Radial180) {
        constexpr Vector2 edges[] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
        shape = {edges[o], quarter * static_cast<float>(2 - o), 2.0f * quarter};
    } else {
        return {{0.5f, 0.5f}, quarter * static_cast<float>(o - 1), 4.0f * quarter};
    }
    if (!clockwise)
        shape.Start -= shape.Span;
    return shape;
}

// Covers `area` with copies of one tile (`tileSize` units, `tileUv` of the texture) from its bottom-left corner, the
// last column and row cut short with their texture coordinates. A tile size of 0 or less on an axis stretches
// along that axis; tiles that would take more than MaxTiles copies grow, keeping their shape, until they do not.
void AddTiles(VertexHelper& vertices, const Rect& area, const Rect& tileUv, Vector2 tileSize, const Color32& tint) {
    constexpr float MaxTiles = 16000.0f;
    if (area.width <= 0.0f || area.height <= 0.0f)
        return;
    if (tileSize.x <= 0.0f)
        tileSize.x = area.width;
    if (tileSize.y <= 0.0f)
        tileSize.y = area.height;
    const float copies = std::ceil(area.width / tileSize.x) * std::ceil(area.height / tileSize.y);
    if (copies > MaxTiles) {
        const float grow = std::sqrt(copies / MaxTiles) * 1.01f;
        tileSize = {tileSize.x * grow, tileSize.y * grow};
    }
    for (float y = area.yMin(); y < area.yMax() - 1e-4f; y += tileSize.y) {
        const float y1 = std::min(y + tileSize.y, area.yMax());
        const float v1 = tileUv.yMin() + tileUv.height * (y1 - y) / tileSize.y;
        for (float x = area.xMin(); x < area.xMax() - 1e-4f; x += tileSize.x) {
            const float x1 = std::min(x + tileSize.x, area.xMax());
            const float u1 = tileUv.xMin() + tileUv.width * (x1 - x) / tileSize.x;
            AddQuad(vertices, {x, y}, {x1, y1}, tileUv.min(), {u1, v1}, tint);
        }
    }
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
    const Color32 tint(color());

    if (m_Type == Type::Sliced && hasBorder()) {
        PopulateSliced(vertices, r, uv, tint);
        return;
    }
    if (m_Type == Type::Tiled && shown && shown->texture()) {
        PopulateTiled(vertices, r, uv, tint);
        return;
    }
    if (m_PreserveAspect && shown && (m_Type == Type::Simple || m_Type == Type::Filled))
        r = PreserveAspect(r, shown->rect().size());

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
        } else {
            PopulateRadial(vertices, r, uv, tint);
            return;
        }
    }
    AddQuad(vertices, r.min(), r.max(), uv.min(), uv.max(), tint);
}

Rect Image::PreserveAspect(Rect r, const Vector2& spriteSize) const {
    if (spriteSize.x <= 0.0f || spriteSize.y <= 0.0f || r.width <= 0.0f || r.height <= 0.0f)
        return r;
    const Ref<RectTransform> rect = rectTransform();
    const Vector2 pivot = rect ? rect->pivot() : Vector2{0.5f, 0.5f};
    const float spriteRatio = spriteSize.x / spriteSize.y;
    if (spriteRatio > r.width / r.height) {
        const float height = r.width / spriteRatio;
        r.y += (r.height - height) * pivot.y;
        r.height = height;
    } else {
        const float width = r.height * spriteRatio;
        r.x += (r.width - width) * pivot.x;
        r.width = width;
    }
    return r;
}

void Image::PopulateSliced(VertexHelper& vertices, const Rect& r, const Rect& uv, const Color32& tint) const {
    // The border as drawn at the image's pixels per unit.
    const auto [xs, ys, us, vs] = CutByBorder(*activeSprite(), pixelsPerUnit() * m_PixelsPerUnitMultiplier, r, uv);
    for (int column = 0; column < 3; ++column) {
        for (int row = 0; row < 3; ++row) {
            if (!m_FillCenter && column == 1 && row == 1)
                continue;
            if (xs[column + 1] - xs[column] <= 0.0f || ys[row + 1] - ys[row] <= 0.0f)
                continue;
            AddQuad(vertices, {xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}, {us[column], vs[row]},
                    {us[column + 1], vs[row + 1]}, tint);
        }
    }
}

void Image::PopulateTiled(VertexHelper& vertices, const Rect& r, const Rect& uv, const Color32& tint) const {
    const std::shared_ptr<Sprite>& shown = activeSprite();
    const Vector4& pixels = shown->border();
    const float scale = pixelsPerUnit() * m_PixelsPerUnitMultiplier;
    // The border's corners keep their size, its edges repeat along their length and the centre repeats both ways.
    const auto [xs, ys, us, vs] = CutByBorder(*shown, scale, r, uv);
    const Vector2 centre{(shown->rect().width - pixels.x - pixels.z) / scale,
                         (shown->rect().height - pixels.y - pixels.w) / scale};
    for (int column = 0; column < 3; ++column) {
        for (int row = 0; row < 3; ++row) {
            if (!m_FillCenter && hasBorder() && column == 1 && row == 1)
                continue;
            const Rect area(xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]);
            const Rect tileUv(us[column], vs[row], us[column + 1] - us[column], vs[row + 1] - vs[row]);
            AddTiles(vertices, area, tileUv, {column == 1 ? centre.x : area.width, row == 1 ? centre.y : area.height},
                     tint);
        }
    }
}

void Image::PopulateRadial(VertexHelper& vertices, const Rect& r, const Rect& uv, const Color32& tint) const {
    const RadialShape shape = RadialShapeOf(m_FillMethod, m_FillOrigin, m_FillClockwise);
    const float sweep = shape.Span * m_FillAmount * (m_FillClockwise ? -1.0f : 1.0f);
    const std::vector<Vector2> fan = RadialFan(shape.Centre, shape.Start, sweep);
    const int first = vertices.currentVertCount();
    for (const Vector2& p : fan)
        vertices.AddVert({r.x + p.x * r.width, r.y + p.y * r.height, 0.0f}, tint,
                         {uv.x + p.x * uv.width, uv.y + p.y * uv.height});
    for (int i = 1; i + 1 < static_cast<int>(fan.size()); ++i)
        vertices.AddTriangle(first, first + i, first + i + 1);
}

} // namespace engine
