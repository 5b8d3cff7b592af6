/*
 * Checks material effects in two ways. The parameterised sweep draws an image with a flow light
 * material and reads pixels back, while the plain test asks FlowLight and GlyphOutline directly
 * whether a material carries their properties. Setting the move time by hand fixes the band's
 * place, so the drawn result does not hang on a running clock.
 */
#include "VideoTestSupport.h"

#include "engine/video/MaterialPasses.h"

using namespace engine;

namespace {

const Color Black{0, 0, 0, 1};

std::shared_ptr<Material> FlowLightMaterial(float moveTime) {
    auto material = std::make_shared<Material>("Vexa/FlowLight");
    material->SetColor("_FlowlightColor", Color(0, 0, 1, 1));
    material->SetFloat("_Power", 1.0f);
    material->SetFloat("_MoveSpeed", 5.0f);
    material->SetFloat("_Lengthlitandlar", 0.1f);
    material->SetFloat("_SkewRadio", 0.0f);
    material->SetFloat("_MoveTime", moveTime);
    return material;
}

struct SweepCase {
    const char* Name;
    float MoveTime;
    int LitColumn;
};

// The band's centre is -0.1 + 1.2 * the fraction of the time: 0.25 gives 0.2, or 12.8 of 64 units,
// hence column 12. Time 1.25 has the same fraction and must light the same column.
class FlowLightSweep : public video_test::VideoTest, public ::testing::WithParamInterface<SweepCase> {};

// Over a plain red image 64 units wide, the band (half width 0.1 of it) sweeps once a second from -0.1 to 1.1 and
// wraps; its blue is added to the red.
TEST_P(FlowLightSweep, AFlowLightOverAPlainColourAddsItsBandWhereTheTimeHasIt) {
    const SweepCase& c = GetParam();
    Ref<Image> image = MakeImage("Plain", MakeCanvas("Canvas")->gameObject(), {0, 0, 64, 64}, {1, 0, 0, 1});
    image->SetMaterial(FlowLightMaterial(c.MoveTime));

    target->DrawFrame(Black);

    EXPECT_GT(At(c.LitColumn, 32).b, 200);
    EXPECT_EQ(At(c.LitColumn, 32).r, 255);
    // The band reaches 6.4 pixels to each side, so 12 pixels away the red must be exactly
    // unchanged.
    EXPECT_EQ(At(c.LitColumn + 12, 32), Color32(255, 0, 0, 255));
    EXPECT_EQ(At(c.LitColumn - 12, 32), Color32(255, 0, 0, 255));
}

INSTANTIATE_TEST_SUITE_P(MaterialPasses, FlowLightSweep,
                         ::testing::Values(SweepCase{"Halfway", 0.5f, 32}, SweepCase{"Early", 0.25f, 12},
                                           SweepCase{"NextSweep", 1.25f, 12}),
                         [](const ::testing::TestParamInfo<SweepCase>& info) { return std::string(info.param.Name); });

TEST(MaterialPassesTest, OnlyMaterialsWithTheEffectsPropertiesHaveThem) {
    Material plain("UI/Default");
    EXPECT_FALSE(video::FlowLight::Of(plain));
    EXPECT_FALSE(video::GlyphOutline::Of(plain));
    plain.SetColor("_OutlineColor", Color(1, 0, 0, 1));
    plain.SetFloat("_OutlineWidth", 0.0f);
    EXPECT_FALSE(video::GlyphOutline::Of(plain)) << "width 0 is no outline";
    plain.SetFloat("_OutlineWidth", 3.0f);
    // An assertion that stops the test here, since the result is dereferenced next.
    ASSERT_TRUE(video::GlyphOutline::Of(plain));
    // 3 units at 2 pixels a unit: 6 pixels, three rings of eight.
    const std::vector<Vector2> offsets = video::GlyphOutline::Of(plain)->Offsets(2.0f);
    EXPECT_EQ(offsets.size(), 24u);
    // Offsets come back in units, not pixels, with the outermost ring last: 6 pixels / 2 = 3.
    EXPECT_FLOAT_EQ(offsets.back().magnitude(), 3.0f);
}

} // namespace
