#pragma once

#include "engine/render/Material.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/VertexHelper.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

// Draws an outline around a graphic in one pass of an outline shader: every triangle grows outward by OutlineWidth,
// its texture coordinates shift by the same amount in texture space, and uv1 and uv2 carry the triangle's incoming
// texture-coordinate box so that the shader can tell the glyph from its margin.
//
// Outlines of one colour and width share one material (m_outlineMatDic). A change of colour or width makes a new
// material for the new key when no outline holds one yet. An edge of zero length shifts no texture coordinates
// along its axis.
class VexaTextOutline : public engine::BaseMeshEffect {
public:
    VexaTextOutline() = default;
    // The copy keeps the settings; the material in use is found again when it is enabled.
    VexaTextOutline(const VexaTextOutline& other);

    engine::Color OutlineColor = engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
    int OutlineWidth = 0;
    std::shared_ptr<engine::Material> OutlineMat;
    std::shared_ptr<engine::Material> mOutlineMat;

    // The scratch list of every mesh modification; modifications run one at a time on the main thread.
    static std::vector<engine::UIVertex> m_VetexList;
    // Outline materials by MaterialKey, for the run of the program.
    static std::unordered_map<std::string, std::shared_ptr<engine::Material>> m_outlineMatDic;

    // "RGBA(r, g, b, a)|width", the channels with three decimals.
    static std::string MaterialKey(const engine::Color& color, int width);

    // An HTML colour text; one that does not parse gives transparent black.
    void ChangeColor(const std::string& color);
    void ChangeColor(const engine::Color& color);

    void ModifyMesh(engine::VertexHelper& vh) override;

    void SetShaderChannels();
    void SetParams();
    void _ProcessVertices();
    static engine::UIVertex _SetNewPosAndUV(engine::UIVertex pVertex, int pOutLineWidth,
                                            const engine::Vector2& pPosCenter, const engine::Vector2& pTriangleX,
                                            const engine::Vector2& pTriangleY, const engine::Vector2& pUVX,
                                            const engine::Vector2& pUVY, const engine::Vector2& pUVOriginMin,
                                            const engine::Vector2& pUVOriginMax);
    static float _Min(float a, float b, float c);
    static float _Max(float a, float b, float c);
    static engine::Vector2 _Min(const engine::Vector2& a, const engine::Vector2& b, const engine::Vector2& c);
    static engine::Vector2 _Max(const engine::Vector2& a, const engine::Vector2& b, const engine::Vector2& c);
    void _Refresh();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<engine::Material> MakeMaterial() const;
    static void RegisterReset();

    // The key mOutlineMat was made or found under.
    std::string m_MaterialKey;
};
