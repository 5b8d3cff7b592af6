/*
 * Checks the vertex data that a VertexHelper carries and the flags by which a Canvas names its
 * extra shader channels. Vertices are compared with the defaults of UIVertex::simpleVert, then
 * sent from one helper through a flat triangle stream into a second one, which must end up with
 * equal vertices. The tests build their objects directly and use no fixture.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/VertexHelper.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;

namespace {

TEST(VertexStream, AVertexStartsAsTheSimpleVertex) {
    const UIVertex vertex = UIVertex::simpleVert();
    EXPECT_EQ(vertex.color, Color32(255, 255, 255, 255));
    EXPECT_EQ(vertex.normal, Vector3(0, 0, -1));
    EXPECT_EQ(vertex.tangent, Vector4(1, 0, 0, -1));
    EXPECT_EQ(vertex.uv0, Vector4::zero());
    EXPECT_EQ(vertex.uv3, Vector4::zero());
}

TEST(VertexStream, TwoTextureCoordinatesFillTheFirstChannelAndLeaveTheRestSimple) {
    VertexHelper helper;
    helper.AddVert(Vector3(1, 2, 3), Color32(1, 2, 3, 4), Vector2(0.25f, 0.75f));

    UIVertex vertex;
    helper.PopulateUIVertex(vertex, 0);
    EXPECT_EQ(vertex.uv0, Vector4(0.25f, 0.75f, 0, 0));
    EXPECT_EQ(vertex.uv1, Vector4::zero());
    EXPECT_EQ(vertex.normal, UIVertex::simpleVert().normal);
    EXPECT_EQ(vertex.tangent, UIVertex::simpleVert().tangent);
}

TEST(VertexStream, EveryChannelSurvivesTheTriangleStream) {
    VertexHelper helper;
    for (int i = 0; i < 3; ++i) {
        const float f = static_cast<float>(i);
        // The index f sits in a different component of uv0, uv1, uv2 and uv3, so swapped channels,
        // components or vertices show up. Vertex 2, for example, carries uv2 (7, 8, 2, 9).
        helper.AddVert(Vector3(f, f, 0), Color32(10, 20, 30, 40), Vector4(f, 1, 2, 3), Vector4(4, f, 5, 6),
                       Vector4(7, 8, f, 9), Vector4(1, 1, 1, f), Vector3(0, 1, 0), Vector4(0, 0, 1, f));
    }
    helper.AddTriangle(0, 1, 2);
    std::vector<UIVertex> stream;
    helper.GetUIVertexStream(stream);
    VertexHelper copy;
    copy.AddUIVertexTriangleStream(stream);

    // The checks below index vertex 2, so a wrong count has to stop the test here. One triangle
    // puts three vertices into the stream.
    ASSERT_EQ(copy.vertices().size(), 3u);
    EXPECT_EQ(copy.vertices(), helper.vertices());
    EXPECT_EQ(copy.vertices()[2].uv2, Vector4(7, 8, 2, 9));
    EXPECT_EQ(copy.vertices()[2].tangent, Vector4(0, 0, 1, 2));
    // Vertices differing only in a later channel are different.
    UIVertex changed = copy.vertices()[0];
    changed.uv3.x = 5;
    EXPECT_FALSE(changed == copy.vertices()[0]);
}

TEST(VertexStream, CanvasShaderChannelsAreFlags) {
    Canvas canvas;
    EXPECT_EQ(canvas.additionalShaderChannels(), AdditionalCanvasShaderChannels::None);
    canvas.SetAdditionalShaderChannels(AdditionalCanvasShaderChannels::TexCoord1 |
                                       AdditionalCanvasShaderChannels::Normal);
    EXPECT_TRUE(HasChannel(canvas.additionalShaderChannels(), AdditionalCanvasShaderChannels::TexCoord1));
    EXPECT_TRUE(HasChannel(canvas.additionalShaderChannels(), AdditionalCanvasShaderChannels::Normal));
    EXPECT_FALSE(HasChannel(canvas.additionalShaderChannels(), AdditionalCanvasShaderChannels::TexCoord2));
    // Pins the number itself, so renumbering the enumerators fails here even if the flags still
    // combine.
    EXPECT_EQ(static_cast<int>(AdditionalCanvasShaderChannels::Tangent), 16);
}

} // namespace
