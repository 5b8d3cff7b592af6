/*
 * Fixes the rules of the generic tree: how deep it may grow, in what order its walks visit nodes,
 * and what a search finds. Walks pass over level-0 nodes, so the root's payload does not show up
 * in them, while FindNode does look at the root. The later tests change child lists directly or
 * from inside a visit, to show that walks follow those lists as they stand.
 */
#include "framework/core/Tree.h"

#include "engine/base/Exception.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Node = TreeNode<std::string>;
using NodePtr = std::shared_ptr<Node>;

// Collects payloads in visit order. The limit and depth arguments reach only the breadth-first
// walk; a depth-first call ignores them.
std::vector<std::string> Walk(Tree<std::string>& tree, bool depthFirst, bool limit = false, int depth = 0) {
    std::vector<std::string> seen;
    const auto visit = [&seen](const NodePtr& node) { seen.push_back(node->Data()); };
    if (depthFirst)
        tree.TraverseDFSSetTarget(tree.Root(), visit);
    else
        tree.TraverseBFS(visit, limit, depth);
    return seen;
}

// R with children A (A1, A2) and B (B1).
class TreeTest : public ::testing::Test {
protected:
    // The nodes reach level 2, so a cap of 4 still leaves room for tests to add more.
    TreeTest() : tree("R", 4) {
        a = tree.AddChild(tree.Root(), "A");
        tree.AddChild(a, "A1");
        tree.AddChild(a, "A2");
        b = tree.AddChild(tree.Root(), "B");
        tree.AddChild(b, "B1");
    }

    Tree<std::string> tree;
    NodePtr a;
    NodePtr b;
};

// The cap counts the root's level: with 4, levels 0 to 3 exist, and a child of a level-3 node is
// refused.
TEST(Tree, AddChildStopsOneLevelAboveMaxDepth) {
    Tree<std::string> tree("", 4);
    const NodePtr level1 = tree.AddChild(tree.Root(), "final");
    const NodePtr level2 = tree.AddChild(level1, "middle");
    const NodePtr level3 = tree.AddChild(level2, "base");
    EXPECT_EQ(level1->Level(), 1);
    EXPECT_EQ(level3->Level(), 3);
    EXPECT_EQ(level3->Parent(), level2);
    EXPECT_EQ(level2->Children(), std::vector<NodePtr>{level3});
    // Caught by hand because the message is checked too. FAIL returns from the test when nothing
    // is thrown.
    try {
        tree.AddChild(level3, "too deep");
        FAIL() << "no depth-cap error";
    } catch (const engine::InvalidOperationException& error) {
        EXPECT_EQ(error.Message(), "The maximum number of depth (4) has been reached, unable to add child nodes");
    }
    // The refusal comes before any change, so no half-added child remains.
    EXPECT_TRUE(level3->Children().empty());
}

TEST(Tree, ATreeOfDepthOneRefusesAnyChild) {
    Tree<std::string> tree("root", 1);
    EXPECT_THROW(tree.AddChild(tree.Root(), "x"), engine::InvalidOperationException);
    EXPECT_TRUE(tree.Root()->Children().empty());
    // A null parent raises its own exception type, not the one for the depth cap.
    EXPECT_THROW(tree.AddChild(nullptr, "x"), engine::NullReferenceException);
}

TEST(Tree, TheRootIsNeverVisited) {
    Tree<std::string> tree("", 4);
    EXPECT_TRUE(Walk(tree, true).empty());
    EXPECT_TRUE(Walk(tree, false).empty());
    EXPECT_EQ(tree.Root()->Level(), 0);
    EXPECT_EQ(tree.Root()->Parent(), nullptr);
}

TEST_F(TreeTest, DepthFirstVisitsParentsBeforeChildren) {
    EXPECT_EQ(Walk(tree, true), (std::vector<std::string>{"A", "A1", "A2", "B", "B1"}));
    std::vector<std::string> fromA;
    // The start node is visited here, unlike the root, because its level is 1 and not 0.
    tree.TraverseDFSSetTarget(a, [&fromA](const NodePtr& node) { fromA.push_back(node->Data()); });
    EXPECT_EQ(fromA, (std::vector<std::string>{"A", "A1", "A2"}));
}

TEST_F(TreeTest, BreadthFirstVisitsLevelByLevel) {
    EXPECT_EQ(Walk(tree, false), (std::vector<std::string>{"A", "B", "A1", "A2", "B1"}));
    // With the limit on, depth is the last level visited: 1 stops after A and B, and 2 takes in
    // their children. With it off, depth has no effect.
    EXPECT_EQ(Walk(tree, false, true, 1), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(Walk(tree, false, true, 2), (std::vector<std::string>{"A", "B", "A1", "A2", "B1"}));
    EXPECT_EQ(Walk(tree, false, false, 1), (std::vector<std::string>{"A", "B", "A1", "A2", "B1"}));
}

TEST_F(TreeTest, ANodeAppendedByHandIsWalkedLikeAnyOther) {
    // Appending by hand sets no parent. The walks go down through child lists, so the null parent
    // does not hide the node.
    auto extra = std::make_shared<Node>("C", 1, nullptr);
    tree.Root()->Children().push_back(extra);
    EXPECT_EQ(Walk(tree, true), (std::vector<std::string>{"A", "A1", "A2", "B", "B1", "C"}));
    EXPECT_EQ(Walk(tree, false), (std::vector<std::string>{"A", "B", "C", "A1", "A2", "B1"}));
    EXPECT_EQ(extra->Parent(), nullptr);
    // A level-0 node below the root is skipped but its subtree is still walked.
    auto hidden = std::make_shared<Node>("hidden", 0, extra);
    hidden->Children().push_back(std::make_shared<Node>("under", 2, hidden));
    extra->Children().push_back(hidden);
    EXPECT_EQ(Walk(tree, true).back(), "under");
}

TEST_F(TreeTest, FindNodeSearchesInPreOrderFromTheRoot) {
    // The search covers the root, although the walks skip it.
    EXPECT_EQ(tree.FindNode("R"), tree.Root());
    EXPECT_EQ(tree.FindNode("A2")->Parent(), a);
    EXPECT_EQ(tree.FindNode("missing"), nullptr);
    // Matching is case-sensitive.
    EXPECT_EQ(tree.FindNode("a"), nullptr);
    const NodePtr twin = tree.AddChild(b, "A1");
    // With two nodes named A1, the one under A comes first in pre-order; a search started at B
    // sees only its own.
    EXPECT_EQ(tree.FindNode("A1")->Parent(), a);
    EXPECT_EQ(b->FindNode("A1"), twin);
}

TEST(Tree, NullPayloadsMatchNothing) {
    // The root's payload is null, yet searching for null below returns no node, not the root.
    Tree<std::shared_ptr<int>> tree(nullptr, 4);
    const auto five = std::make_shared<int>(5);
    const auto node = tree.AddChild(tree.Root(), five);
    EXPECT_EQ(tree.FindNode(nullptr), nullptr);
    EXPECT_EQ(tree.FindNode(five), node);
}

TEST_F(TreeTest, AVisitThatFailsEndsTheWalk) {
    int visits = 0;
    EXPECT_THROW(tree.TraverseDFSSetTarget(tree.Root(),
                                           [&visits](const NodePtr&) {
                                               // Throws on the second visit, at A1. The exception
                                               // leaves the walk, and A2, B and B1 are not visited.
                                               if (++visits == 2)
                                                   throw engine::InvalidOperationException("stop");
                                           }),
                 engine::InvalidOperationException);
    EXPECT_EQ(visits, 2);
}

TEST_F(TreeTest, AVisitMayGrowTheListItWalks) {
    std::vector<std::string> seen;
    // While the children of A are being walked, visiting A1 appends A3 to that same list, and A3
    // is visited right after A2. The walk must therefore tolerate the vector growing and
    // reallocating; iterators held across a visit would be invalidated.
    tree.TraverseDFSSetTarget(tree.Root(), [&](const NodePtr& node) {
        seen.push_back(node->Data());
        if (node->Data() == "A1")
            a->Children().push_back(std::make_shared<Node>("A3", 2, a));
    });
    EXPECT_EQ(seen, (std::vector<std::string>{"A", "A1", "A2", "A3", "B", "B1"}));
}

} // namespace
