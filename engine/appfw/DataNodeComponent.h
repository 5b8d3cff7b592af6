#pragma once

#include "engine/appfw/FrameworkComponent.h"
#include "engine/base/Exception.h"

#include <any>
#include <memory>
#include <string>
#include <vector>

namespace engine::appfw {

// One node of the data-node tree: a name, a value of any type and ordered children.
class DataNode {
public:
    DataNode(std::string name, DataNode* parent);

    const std::string& Name() const { return m_Name; }
    // The dotted path from below the root, e.g. "play.needOffLine"; the root's full name is "".
    std::string FullName() const;
    DataNode* Parent() const { return m_Parent; }

    bool HasData() const { return m_Data.has_value(); }
    const std::any& GetData() const { return m_Data; }
    void SetData(std::any data) { m_Data = std::move(data); }

    // The value as T; InvalidCastException when it holds another type or nothing.
    template <typename T> T GetData() const {
        if (const T* value = std::any_cast<T>(&m_Data))
            return *value;
        throw InvalidCastException("Data node '" + FullName() + "' does not hold a value of the asked type.");
    }

    std::size_t ChildCount() const { return m_Children.size(); }
    DataNode* GetChild(std::size_t index) const;
    DataNode* GetChild(const std::string& name) const;
    DataNode* GetOrAddChild(const std::string& name);
    std::vector<DataNode*> GetAllChild() const;
    bool RemoveChild(const std::string& name);
    void Clear();

private:
    std::string m_Name;
    DataNode* m_Parent;
    std::any m_Data;
    std::vector<std::unique_ptr<DataNode>> m_Children;
};

// The data-node component: a tree of values addressed by paths. A path is a list of node names separated by
// '.', '/' or '\' ("play.needOffLine"), taken below the given node or the root; empty parts are skipped, so ""
// is the node itself. A node name cannot contain a separator.
class DataNodeComponent : public FrameworkComponent {
public:
    DataNodeComponent();

    DataNode& Root() { return *m_Root; }

    // Throws KeyNotFoundException when no node has this path.
    const std::any& GetData(const std::string& path, DataNode* node = nullptr) const;
    // Throws KeyNotFoundException when the node is absent and InvalidCastException when it holds another type.
    template <typename T> T GetData(const std::string& path, DataNode* node = nullptr) const {
        DataNode* found = GetNode(path, node);
        if (!found)
            throw KeyNotFoundException("Data node '" + path + "' does not exist.");
        return found->GetData<T>();
    }
    // The value, or defaultValue when the node is absent or holds another type.
    template <typename T> T GetData(const std::string& path, const T& defaultValue, DataNode* node = nullptr) const {
        DataNode* found = GetNode(path, node);
        if (!found)
            return defaultValue;
        if (const T* value = std::any_cast<T>(&found->GetData()))
            return *value;
        return defaultValue;
    }

    // Creates the nodes of the path as needed.
    void SetData(const std::string& path, std::any data, DataNode* node = nullptr);

    bool GetBool(const std::string& path, bool defaultValue = false) const { return GetData(path, defaultValue); }
    int GetInt(const std::string& path, int defaultValue = 0) const { return GetData(path, defaultValue); }
    float GetFloat(const std::string& path, float defaultValue = 0.0f) const { return GetData(path, defaultValue); }
    std::string GetString(const std::string& path, const std::string& defaultValue = "") const {
        return GetData(path, defaultValue);
    }
    void SetBool(const std::string& path, bool value) { SetData(path, value); }
    void SetInt(const std::string& path, int value) { SetData(path, value); }
    void SetFloat(const std::string& path, float value) { SetData(path, value); }
    void SetString(const std::string& path, const std::string& value) { SetData(path, value); }

    DataNode* GetNode(const std::string& path, DataNode* node = nullptr) const;
    DataNode* GetOrAddNode(const std::string& path, DataNode* node = nullptr);
    // Removes the node and its subtree; false when absent. The root itself is cleared, not removed.
    bool RemoveNode(const std::string& path, DataNode* node = nullptr);
    void Clear();

    void Shutdown() override { Clear(); }

private:
    std::unique_ptr<DataNode> m_Root;
};

} // namespace engine::appfw
