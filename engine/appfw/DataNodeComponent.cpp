#include "engine/appfw/DataNodeComponent.h"

#include <algorithm>

namespace engine::appfw {

namespace {

bool IsSeparator(char c) {
    return c == '.' || c == '/' || c == '\\';
}

std::vector<std::string> SplitPath(const std::string& path) {
    std::vector<std::string> parts;
    std::string current;
    for (char c : path) {
        if (IsSeparator(c)) {
            if (!current.empty())
                parts.push_back(std::move(current));
            current.clear();
        } else {
            current.push_back(c);
        }
    }
    if (!current.empty())
        parts.push_back(std::move(current));
    return parts;
}

} // namespace

DataNode::DataNode(std::string name, DataNode* parent) : m_Name(std::move(name)), m_Parent(parent) {}

std::string DataNode::FullName() const {
    if (!m_Parent)
        return "";
    std::string parentName = m_Parent->FullName();
    return parentName.empty() ? m_Name : parentName + "." + m_Name;
}

DataNode* DataNode::GetChild(std::size_t index) const {
    return index < m_Children.size() ? m_Children[index].get() : nullptr;
}

DataNode* DataNode::GetChild(const std::string& name) const {
    for (const auto& child : m_Children) {
        if (child->m_Name == name)
            return child.get();
    }
    return nullptr;
}

DataNode* DataNode::GetOrAddChild(const std::string& name) {
    if (name.empty() || std::any_of(name.begin(), name.end(), IsSeparator)) {
        throw ArgumentException("Name of data node '" + name + "' is invalid.");
    }
    if (DataNode* child = GetChild(name))
        return child;
    m_Children.push_back(std::make_unique<DataNode>(name, this));
    return m_Children.back().get();
}

std::vector<DataNode*> DataNode::GetAllChild() const {
    std::vector<DataNode*> children;
    children.reserve(m_Children.size());
    for (const auto& child : m_Children)
        children.push_back(child.get());
    return children;
}

bool DataNode::RemoveChild(const std::string& name) {
    auto it = std::find_if(m_Children.begin(), m_Children.end(), [&](const auto& c) { return c->m_Name == name; });
    if (it == m_Children.end())
        return false;
    m_Children.erase(it);
    return true;
}

void DataNode::Clear() {
    m_Data.reset();
    m_Children.clear();
}

DataNodeComponent::DataNodeComponent() : m_Root(std::make_unique<DataNode>("<Root>", nullptr)) {}

const std::any& DataNodeComponent::GetData(const std::string& path, DataNode* node) const {
    DataNode* found = GetNode(path, node);
    if (!found)
        throw KeyNotFoundException("Data node '" + path + "' does not exist.");
    return found->GetData();
}

void DataNodeComponent::SetData(const std::string& path, std::any data, DataNode* node) {
    GetOrAddNode(path, node)->SetData(std::move(data));
}

DataNode* DataNodeComponent::GetNode(const std::string& path, DataNode* node) const {
    DataNode* current = node ? node : m_Root.get();
    for (const auto& part : SplitPath(path)) {
        current = current->GetChild(part);
        if (!current)
            return nullptr;
    }
    return current;
}

DataNode* DataNodeComponent::GetOrAddNode(const std::string& path, DataNode* node) {
    DataNode* current = node ? node : m_Root.get();
    for (const auto& part : SplitPath(path))
        current = current->GetOrAddChild(part);
    return current;
}

bool DataNodeComponent::RemoveNode(const std::string& path, DataNode* node) {
    DataNode* found = GetNode(path, node);
    if (!found)
        return false;
    DataNode* parent = found->Parent();
    if (!parent) {
        found->Clear();
        return true;
    }
    return parent->RemoveChild(found->Name());
}

void DataNodeComponent::Clear() {
    m_Root->Clear();
}

} // namespace engine::appfw
