/*
 * Checks the property store of a material: what is set under a name can be read back, converted
 * between number kinds, copied to another material or found missing without an exception. Each
 * test builds its own materials. Shaders are the shared part, since materials and lookups that use
 * one shader name get the same object.
 */
#include "engine/render/Material.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(Material, PropertiesReadBackAsTheyWereSetAndAbsentOnesAsDefaults) {
    Material material("UI/Flow");
    auto texture = std::make_shared<Texture2D>(4, 4);
    material.SetFloat("_Speed", 1.5f);
    material.SetInt("_Count", 3);
    material.SetColor("_Tint", Color::red());
    material.SetVector("_Rect", {0.25f, 0.5f, 0.125f, 0.0625f});
    material.SetTexture("_MainTex", texture);

    EXPECT_FLOAT_EQ(material.GetFloat("_Speed"), 1.5f);
    EXPECT_EQ(material.GetInt("_Count"), 3);
    EXPECT_EQ(material.GetColor("_Tint"), Color::red());
    EXPECT_EQ(material.GetVector("_Rect"), Vector4(0.25f, 0.5f, 0.125f, 0.0625f));
    EXPECT_EQ(material.mainTexture(), texture);
    // Names come back in the order in which they were first set, not sorted.
    EXPECT_EQ(material.GetPropertyNames(),
              (std::vector<std::string>{"_Speed", "_Count", "_Tint", "_Rect", "_MainTex"}));
    EXPECT_EQ(material.GetTexturePropertyNames(), std::vector<std::string>{"_MainTex"});

    // Reading an absent property gives zero, a clear colour or null rather than throwing, so
    // HasProperty is the way to tell an absent value from a stored zero.
    EXPECT_FALSE(material.HasProperty("_Missing"));
    EXPECT_FLOAT_EQ(material.GetFloat("_Missing"), 0.0f);
    EXPECT_EQ(material.GetColor("_Missing"), Color::clear());
    EXPECT_EQ(material.GetTexture("_Missing"), nullptr);
    EXPECT_EQ(material.shader()->name(), "UI/Flow");
    // A material without a name of its own takes that of its shader.
    EXPECT_EQ(material.name(), "UI/Flow");
}

TEST(Material, NumbersAndColoursReadAcrossTheirKinds) {
    Material material("Any");
    material.SetInt("_Count", 3);
    material.SetFloat("_Level", 2.75f);
    material.SetVector("_Tint", {1, 0, 0, 1});

    EXPECT_FLOAT_EQ(material.GetFloat("_Count"), 3.0f);
    // Reading a float as an integer drops the fraction, so 2.75 gives 2.
    EXPECT_EQ(material.GetInt("_Level"), 2);
    EXPECT_EQ(material.GetColor("_Tint"), Color::red());
    // The value keeps the kind it was set with. A vector can be read as a colour, but HasColor
    // still answers false for it.
    EXPECT_TRUE(material.HasVector("_Tint"));
    EXPECT_FALSE(material.HasColor("_Tint"));
    EXPECT_EQ(material.GetTexture("_Count"), nullptr);
}

TEST(Material, ACopyIsIndependentOfItsOriginal) {
    Material gray("UI/Gray");
    gray.SetName("GrayImage");
    gray.SetFloat("_Amount", 1.0f);
    gray.EnableKeyword("GRAY_ON");

    // The copy gets its own properties and keywords but points to the same shader. Every change
    // below is made to the copy, and the original is then checked for traces of it.
    Material copy(gray);
    copy.SetFloat("_Amount", 0.5f);
    copy.SetFloat("_Extra", 2.0f);
    copy.DisableKeyword("GRAY_ON");

    EXPECT_EQ(copy.name(), "GrayImage");
    EXPECT_EQ(copy.shader(), gray.shader());
    EXPECT_FLOAT_EQ(gray.GetFloat("_Amount"), 1.0f);
    EXPECT_FALSE(gray.HasProperty("_Extra"));
    EXPECT_TRUE(gray.IsKeywordEnabled("GRAY_ON"));
    EXPECT_FALSE(copy.IsKeywordEnabled("GRAY_ON"));
}

TEST(Material, CopyingPropertiesKeepsTheOwnShaderAndName) {
    Material source("A");
    source.SetColor(Color::green());
    source.SetFloat("_Amount", 1.0f);
    Material target("B");
    target.SetFloat("_Amount", 0.0f);
    target.SetFloat("_Own", 4.0f);

    // The copy merges into the target: _Amount is overwritten from 0 to 1, while _Own, which the
    // source lacks, stays at 4.
    target.CopyPropertiesFromMaterial(source);

    EXPECT_EQ(target.name(), "B");
    EXPECT_EQ(target.color(), Color::green());
    EXPECT_FLOAT_EQ(target.GetFloat("_Amount"), 1.0f);
    EXPECT_FLOAT_EQ(target.GetFloat("_Own"), 4.0f);
}

TEST(Material, ShadersAreSharedByName) {
    // Pointers are compared here, so equal names must give the same object and not just an equal
    // one.
    EXPECT_EQ(Shader::Find("UI/Default"), Shader::Find("UI/Default"));
    EXPECT_NE(Shader::Find("UI/Default"), Shader::Find("UI/Other"));
}

} // namespace
