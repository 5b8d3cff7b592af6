/*
 * Checks a tree of values addressed by paths such as "play.level". Setting a value creates the
 * nodes on the way, and reads look the path up from the root or from a given node. Getters with a
 * default answer it for absent or differently typed values, while strict reads throw.
 */
#include "engine/appfw/DataNodeComponent.h"
#include "engine/testing/World.h"

#include <gtest/gtest.h>

namespace {

using engine::appfw::DataNodeComponent;

class DataNodeTest : public ::testing::Test {
protected:
    engine::testing::World world;
    DataNodeComponent nodes;
};

TEST_F(DataNodeTest, TypedValuesByDottedPath) {
    nodes.SetBool("play.needOffLine", true);
    nodes.SetInt("play.level", 12);
    nodes.SetFloat("play.speed", 1.5f);
    nodes.SetString("player.name", "Ann");
    EXPECT_TRUE(nodes.GetBool("play.needOffLine"));
    EXPECT_EQ(nodes.GetInt("play.level"), 12);
    EXPECT_EQ(nodes.GetFloat("play.speed"), 1.5f);
    EXPECT_EQ(nodes.GetString("player.name"), "Ann");
    // The children are needOffLine, level and speed. "player" is a separate node beside "play",
    // since whole path parts are compared.
    EXPECT_EQ(nodes.GetNode("play")->ChildCount(), 3u);
    EXPECT_EQ(nodes.GetNode("play.level")->FullName(), "play.level");
}

TEST_F(DataNodeTest, SeparatorsAreInterchangeableAndEmptyPartsSkipped) {
    nodes.SetInt("a.b.c", 1);
    // Node pointers are compared, so the different spellings must lead to the same node and not to
    // equal copies.
    EXPECT_EQ(nodes.GetNode("a/b\\c"), nodes.GetNode("a.b.c"));
    EXPECT_EQ(nodes.GetNode(".a..b.c."), nodes.GetNode("a.b.c"));
    EXPECT_EQ(nodes.GetNode(""), &nodes.Root());
    // The path is taken relative to the node passed last, so "c" under "a.b" finds the value of
    // "a.b.c".
    EXPECT_EQ(nodes.GetData("c", 0, nodes.GetNode("a.b")), 1);
}

TEST_F(DataNodeTest, AbsentNodesAndOtherTypesAnswerTheDefault) {
    nodes.SetInt("n", 3);
    EXPECT_FALSE(nodes.GetBool("missing", false));
    EXPECT_EQ(nodes.GetString("n", "none"), "none");
    // The stored int is not converted to float; a value of another type counts as absent here.
    EXPECT_EQ(nodes.GetFloat("n", 2.0f), 2.0f);
    EXPECT_EQ(nodes.GetNode("missing.deeper"), nullptr);
}

TEST_F(DataNodeTest, StrictReadsThrowForAbsentNodesAndOtherTypes) {
    nodes.SetInt("n", 3);
    EXPECT_THROW(nodes.GetData<int>("missing"), engine::KeyNotFoundException);
    // The node exists but holds an int, so the exception differs from the one for a missing node.
    EXPECT_THROW(nodes.GetData<std::string>("n"), engine::InvalidCastException);
    EXPECT_THROW(nodes.GetData("missing"), engine::KeyNotFoundException);
    EXPECT_EQ(nodes.GetData<int>("n"), 3);
}

TEST_F(DataNodeTest, AnyValueCanBeKept) {
    // A type local to this test, so the component can not know it in advance; it must be read back
    // as exactly this type.
    struct Custom {
        int x;
    };
    nodes.SetData("custom", Custom{5});
    EXPECT_EQ(nodes.GetData<Custom>("custom").x, 5);
}

TEST_F(DataNodeTest, RemoveTakesTheSubtreeAndClearEmptiesTheRoot) {
    nodes.SetInt("a.b", 1);
    nodes.SetInt("a.c", 2);
    nodes.SetInt("d", 3);
    // "a" was never given a value itself; it exists as the parent of "a.b" and "a.c". Removing it
    // takes both along, and a second removal finds nothing.
    EXPECT_TRUE(nodes.RemoveNode("a"));
    EXPECT_FALSE(nodes.RemoveNode("a"));
    EXPECT_EQ(nodes.GetNode("a.b"), nullptr);
    EXPECT_EQ(nodes.GetInt("d"), 3);
    nodes.Clear();
    // The root itself remains usable after Clear and merely has no children.
    EXPECT_EQ(nodes.Root().ChildCount(), 0u);
}

} // namespace
