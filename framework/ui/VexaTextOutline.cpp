/*
 * Grows a graphic's triangles and gives it a material, so that one pass of the outline shader can
 * draw the outline. Enabling the effect or changing its colour turns on the canvas channels, picks
 * a material and marks the vertices dirty. The mesh rebuild then comes through ModifyMesh, which
 * works on a vertex list shared by every outline, so only one rebuild may run at a time. Materials
 * are shared too, through a static map that a registered reset hook empties together with the
 * list.
 */
#include "framework/ui/VexaTextOutline.h"

#include "engine/base/Culture.h"
#include "engine/base/NumberFormat.h"
#include "engine/base/ProcessState.h"
#include "engine/ui/Canvas.h"
#include "framework/core/VexaColorUtils.h"

#include <algorithm>
#include <cmath>

using engine::Vector2;

std::vector<engine::UIVertex> VexaTextOutline::m_VetexList;
std::unordered_map<std::string, std::shared_ptr<engine::Material>> VexaTextOutline::m_outlineMatDic;

namespace {

// True while the reset hook is registered. The hook sets it back to false, so the next new
// material registers the hook again.
bool g_resetRegistered = false;

float Length(const Vector2& v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}

// A vector no longer than 1e-5 becomes zero instead of being divided by a tiny length.
Vector2 Normalized(const Vector2& v) {
    const float length = Length(v);
    return length > 1e-5f ? Vector2(v.x / length, v.y / length) : Vector2(0.0f, 0.0f);
}

Vector2 XY(const engine::Vector3& v) {
    return {v.x, v.y};
}

Vector2 XY(const engine::Vector4& v) {
    return {v.x, v.y};
}

} // namespace

// The material and its key stay empty in the copy, so its first SetParams looks in the shared map.
VexaTextOutline::VexaTextOutline(const VexaTextOutline& other)
    : engine::BaseMeshEffect(other), OutlineColor(other.OutlineColor), OutlineWidth(other.OutlineWidth),
      OutlineMat(other.OutlineMat) {}

void VexaTextOutline::RegisterReset() {
    if (g_resetRegistered)
        return;
    g_resetRegistered = true;
    engine::RegisterReset([] {
        m_outlineMatDic.clear();
        m_VetexList.clear();
        g_resetRegistered = false;
    });
}

// Opaque white at width 2 gives "RGBA(1.000, 1.000, 1.000, 1.000)|2". Colours that agree to three
// decimals get the same key and so the same material. The invariant culture keeps the key free of
// local number formats.
std::string VexaTextOutline::MaterialKey(const engine::Color& color, int width) {
    const engine::Culture& invariant = engine::Culture::Invariant();
    const auto f = [&](float channel) { return engine::ToString(channel, "F3", invariant); };
    return "RGBA(" + f(color.r) + ", " + f(color.g) + ", " + f(color.b) + ", " + f(color.a) + ")|" +
           engine::ToString(static_cast<std::int32_t>(width), "D", invariant);
}

void VexaTextOutline::OnEnable() {
    engine::BaseMeshEffect::OnEnable();
    SetShaderChannels();
    SetParams();
    _Refresh();
}

void VexaTextOutline::OnDisable() {
    // Only the graphic lets go of the material; the shared map and mOutlineMat keep it for the
    // next enable.
    if (const auto target = graphic())
        target->SetMaterial(nullptr);
    _Refresh();
    engine::BaseMeshEffect::OnDisable();
}

void VexaTextOutline::ChangeColor(const std::string& color) {
    ChangeColor(VexaColorUtils::TryParseHtmlString(color));
}

void VexaTextOutline::ChangeColor(const engine::Color& color) {
    OutlineColor = color;
    SetShaderChannels();
    SetParams();
    _Refresh();
}

void VexaTextOutline::SetShaderChannels() {
    const auto target = graphic();
    const engine::Ref<engine::Canvas> canvas = target ? target->canvas() : engine::Ref<engine::Canvas>();
    if (!canvas)
        return;
    using Channels = engine::AdditionalCanvasShaderChannels;
    // Starts from the channels already set, so those that other users of the canvas need stay on.
    // The two added ones carry the uv1 and uv2 boxes written by _SetNewPosAndUV.
    Channels channels = canvas->additionalShaderChannels();
    if (!engine::HasChannel(channels, Channels::TexCoord1))
        channels = channels | Channels::TexCoord1;
    if (!engine::HasChannel(channels, Channels::TexCoord2))
        channels = channels | Channels::TexCoord2;
    canvas->SetAdditionalShaderChannels(channels);
}

// Takes only the shader from OutlineMat, not its other properties. OutlineMat must not be null
// here; SetParams checks it before calling.
std::shared_ptr<engine::Material> VexaTextOutline::MakeMaterial() const {
    auto material = std::make_shared<engine::Material>(OutlineMat->shader());
    material->SetColor("_OutlineColor", OutlineColor);
    material->SetFloat("_OutlineWidth", static_cast<float>(OutlineWidth));
    return material;
}

void VexaTextOutline::SetParams() {
    const auto target = graphic();
    if (!target)
        return;
    // A zero width or a disabled effect takes the material off the graphic. mOutlineMat and its
    // key remain.
    if (OutlineWidth == 0 || !enabled()) {
        target->SetMaterial(nullptr);
        return;
    }
    // The program always runs as a played game: outlines share their materials by key.
    const std::string key = MaterialKey(OutlineColor, OutlineWidth);
    // The shared map comes first, so a material another outline made under this key is reused.
    if (const auto found = m_outlineMatDic.find(key); found != m_outlineMatDic.end()) {
        mOutlineMat = found->second;
        m_MaterialKey = key;
    } else if (OutlineMat && (!mOutlineMat || m_MaterialKey != key)) {
        RegisterReset();
        mOutlineMat = MakeMaterial();
        m_MaterialKey = key;
        m_outlineMatDic[key] = mOutlineMat;
    }
    // With nothing in the map and no OutlineMat to build from, the graphic's material may stay as
    // it is.
    if (mOutlineMat)
        target->SetMaterial(mOutlineMat);
}

void VexaTextOutline::ModifyMesh(engine::VertexHelper& vh) {
    if (!IsActive())
        return;
    vh.GetUIVertexStream(m_VetexList);
    _ProcessVertices();
    // The stream is read before this clear, and the clear keeps the original triangles from
    // staying beside the grown ones.
    vh.Clear();
    vh.AddUIVertexTriangleStream(m_VetexList);
}

void VexaTextOutline::_ProcessVertices() {
    // Steps through whole triangles; one or two vertices left at the end would stay unchanged.
    for (std::size_t i = 0; i + 3 <= m_VetexList.size(); i += 3) {
        engine::UIVertex& a = m_VetexList[i];
        engine::UIVertex& b = m_VetexList[i + 1];
        engine::UIVertex& c = m_VetexList[i + 2];
        // Positions and texture coordinates are copied out first, because a, b and c are
        // overwritten below while the later calls still need the original values.
        const Vector2 pA = XY(a.position), pB = XY(b.position), pC = XY(c.position);
        const Vector2 tA = XY(a.uv0), tB = XY(b.uv0), tC = XY(c.uv0);
        // The centre of the bounding box, not the centroid. The two triangles of a rectangular
        // quad have the same box, so both grow about one point and stay joined.
        const Vector2 center((_Min(pA.x, pB.x, pC.x) + _Max(pA.x, pB.x, pC.x)) / 2.0f,
                             (_Min(pA.y, pB.y, pC.y) + _Max(pA.y, pB.y, pC.y)) / 2.0f);
        const Vector2 dAB = Normalized(pB - pA);
        const Vector2 dBC = Normalized(pC - pB);
        Vector2 triX, triY, uvX, uvY;
        // The edge that runs more nearly sideways becomes the X axis, the other the Y axis, and
        // the texture edges follow the same choice. For (0,0), (0,10), (10,10), AB points up and
        // BC to the right, so BC becomes X and AB becomes Y.
        if (std::fabs(dAB.x) > std::fabs(dBC.x)) {
            triX = pB - pA;
            triY = pC - pB;
            uvX = tB - tA;
            uvY = tC - tB;
        } else {
            triX = pC - pB;
            triY = pB - pA;
            uvX = tC - tB;
            uvY = tB - tA;
        }
        const Vector2 uvMin = _Min(tA, tB, tC);
        const Vector2 uvMax = _Max(tA, tB, tC);
        a = _SetNewPosAndUV(a, OutlineWidth, center, triX, triY, uvX, uvY, uvMin, uvMax);
        b = _SetNewPosAndUV(b, OutlineWidth, center, triX, triY, uvX, uvY, uvMin, uvMax);
        c = _SetNewPosAndUV(c, OutlineWidth, center, triX, triY, uvX, uvY, uvMin, uvMax);
    }
}

engine::UIVertex VexaTextOutline::_SetNewPosAndUV(engine::UIVertex pVertex, int pOutLineWidth,
                                                  const Vector2& pPosCenter, const Vector2& pTriangleX,
                                                  const Vector2& pTriangleY, const Vector2& pUVX, const Vector2& pUVY,
                                                  const Vector2& pUVOriginMin, const Vector2& pUVOriginMax) {
    const float width = static_cast<float>(pOutLineWidth);
    // Each vertex moves away from the centre by the width on both axes. With centre (5,5) and
    // width 2, (0,0) goes to (-2,-2) and (10,10) to (12,12). A coordinate equal to the centre's
    // counts as the lower side.
    const float dx = pVertex.position.x > pPosCenter.x ? width : -width;
    const float dy = pVertex.position.y > pPosCenter.y ? width : -width;
    pVertex.position.x += dx;
    pVertex.position.y += dy;
    // The signs cancel the direction in which an edge happens to run, so an edge from right to
    // left shifts the texture the same way as one from left to right.
    const float sx = pTriangleX.x > 0.0f ? 1.0f : -1.0f;
    const float sy = pTriangleY.y > 0.0f ? 1.0f : -1.0f;
    // An edge of zero length spans no texture space: its axis shifts nothing.
    const float lengthX = Length(pTriangleX);
    const float lengthY = Length(pTriangleY);
    const float shiftX = lengthX > 0.0f ? dx * sx / lengthX : 0.0f;
    const float shiftY = lengthY > 0.0f ? dy * sy / lengthY : 0.0f;
    // With a 10 unit edge that spans the texture from 0 to 1, a move of 2 is a shift of 0.2, so
    // the corner at 0 goes to -0.2 and the one at 1 to 1.2.
    pVertex.uv0 = {pVertex.uv0.x + pUVX.x * shiftX + pUVY.x * shiftY, pVertex.uv0.y + pUVX.y * shiftX + pUVY.y * shiftY,
                   0.0f, 0.0f};
    pVertex.uv1 = {pUVOriginMin.x, pUVOriginMin.y, 0.0f, 0.0f};
    pVertex.uv2 = {pUVOriginMax.x, pUVOriginMax.y, 0.0f, 0.0f};
    return pVertex;
}

float VexaTextOutline::_Min(float a, float b, float c) {
    return std::min({a, b, c});
}

float VexaTextOutline::_Max(float a, float b, float c) {
    return std::max({a, b, c});
}

Vector2 VexaTextOutline::_Min(const Vector2& a, const Vector2& b, const Vector2& c) {
    return {_Min(a.x, b.x, c.x), _Min(a.y, b.y, c.y)};
}

Vector2 VexaTextOutline::_Max(const Vector2& a, const Vector2& b, const Vector2& c) {
    return {_Max(a.x, b.x, c.x), _Max(a.y, b.y, c.y)};
}

void VexaTextOutline::_Refresh() {
    if (const auto target = graphic())
        target->SetVerticesDirty();
}
