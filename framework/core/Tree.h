#pragma once

#include "engine/base/Exception.h"
#include "engine/base/Format.h"

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace vexa_tree_detail {

template <class T> struct IsNullable : std::false_type {};
template <class T> struct IsNullable<std::optional<T>> : std::true_type {};
template <class T> struct IsNullable<std::shared_ptr<T>> : std::true_type {};
template <class T> struct IsNullable<T*> : std::true_type {};

// A payload that can be null matches nothing.
template <class T> bool HasValue(const T& data) {
    if constexpr (IsNullable<T>::value)
        return static_cast<bool>(data);
    else
        return true;
}

} // namespace vexa_tree_detail

// One node of a Tree: a payload, its depth and its parent. The children list is the node's own and may be
// changed by its users; linking a node into a tree is its creator's business (the constructor does not add the
// node to its parent's children). A node keeps its children alive; the parent link does not keep the parent.
template <class T> class TreeNode : public std::enable_shared_from_this<TreeNode<T>> {
public:
    using NodePtr = std::shared_ptr<TreeNode<T>>;

    TreeNode(T data, int level, const NodePtr& parent) : m_data(std::move(data)), m_level(level), m_parent(parent) {}

    const T& Data() const { return m_data; }
    void SetData(T data) { m_data = std::move(data); }
    std::vector<NodePtr>& Children() { return m_children; }
    const std::vector<NodePtr>& Children() const { return m_children; }
    int Level() const { return m_level; }
    void SetLevel(int level) { m_level = level; }
    NodePtr Parent() const { return m_parent.lock(); }
    void SetParent(const NodePtr& parent) { m_parent = parent; }

    // Depth-first pre-order search from this node: the first node whose payload is not null and equals
    // `target`, or null.
    NodePtr FindNode(const T& target) {
        if (vexa_tree_detail::HasValue(m_data) && m_data == target)
            return this->shared_from_this();
        for (std::size_t i = 0; i < m_children.size(); ++i) {
            const NodePtr child = m_children[i];
            if (child == nullptr)
                throw engine::NullReferenceException();
            if (NodePtr found = child->FindNode(target))
                return found;
        }
        return nullptr;
    }

private:
    T m_data;
    std::vector<NodePtr> m_children;
    int m_level;
    std::weak_ptr<TreeNode<T>> m_parent;
};

// An ordered tree with a cap on depth. The root is at level 0; AddChild refuses children below level
// MaxDepth - 1. The walks skip level-0 nodes but still walk below them. They read the live children lists
// index by index, so a visit that changes a list never invalidates the walk.
template <class T> class Tree {
public:
    using Node = TreeNode<T>;
    using NodePtr = std::shared_ptr<Node>;
    using Visit = std::function<void(const NodePtr& node)>;

    int MaxDepth = 4;

    Tree(T rootData, int maxDepth)
        : MaxDepth(maxDepth), m_root(std::make_shared<Node>(std::move(rootData), 0, nullptr)) {}

    const NodePtr& Root() const { return m_root; }

    // A new last child of `parent`, one level below it. InvalidOperationException at the depth cap (nothing is
    // added); NullReferenceException for a null parent.
    NodePtr AddChild(const NodePtr& parent, T childData) {
        if (parent == nullptr)
            throw engine::NullReferenceException();
        if (parent->Level() >= MaxDepth - 1)
            throw engine::InvalidOperationException(engine::Format(
                engine::Culture::Invariant(),
                "The maximum number of depth ({0}) has been reached, unable to add child nodes", MaxDepth));
        auto child = std::make_shared<Node>(std::move(childData), parent->Level() + 1, parent);
        parent->Children().push_back(child);
        return child;
    }

    // Pre-order from `node`: parents before children, siblings in list order.
    void TraverseDFSSetTarget(const NodePtr& node, const Visit& visit) {
        if (node == nullptr)
            throw engine::NullReferenceException();
        if (node->Level() != 0)
            visit(node);
        auto& children = node->Children();
        for (std::size_t i = 0; i < children.size(); ++i) {
            const NodePtr child = children[i];
            TraverseDFSSetTarget(child, visit);
        }
    }

    // Level by level from the root. With the limit active, nodes at level `depth` are visited but not walked
    // below.
    void TraverseBFS(const Visit& visit, bool activeDepthLimit = false, int depth = 0) {
        std::deque<NodePtr> queue{m_root};
        while (!queue.empty()) {
            const NodePtr node = queue.front();
            queue.pop_front();
            if (node == nullptr)
                throw engine::NullReferenceException();
            if (node->Level() != 0)
                visit(node);
            if (activeDepthLimit && node->Level() >= depth)
                continue;
            for (const NodePtr& child : node->Children())
                queue.push_back(child);
        }
    }

    NodePtr FindNode(const T& target) {
        if (m_root == nullptr)
            return nullptr;
        return m_root->FindNode(target);
    }

private:
    NodePtr m_root;
};
