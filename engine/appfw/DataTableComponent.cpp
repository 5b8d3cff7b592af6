/*
 * Keeps the tables in two containers that must change together: a map for lookup by row type and
 * name, and a vector in creation order. Add fills both, Remove clears a table out of both and then
 * resets it, and Shutdown runs Remove until none is left, newest first.
 */
#include "engine/appfw/DataTableComponent.h"

#include "engine/base/Exception.h"

#include <algorithm>

namespace engine::appfw {

std::shared_ptr<IDataTable> DataTableComponent::Find(std::type_index type, const std::string& name) const {
    auto it = m_DataTables.find(Key(type, name));
    return it == m_DataTables.end() ? nullptr : it->second;
}

void DataTableComponent::Add(const std::shared_ptr<IDataTable>& dataTable) {
    Key key(dataTable->Type(), dataTable->Name());
    if (m_DataTables.find(key) != m_DataTables.end())
        throw InvalidOperationException("Already exist data table '" + dataTable->FullName() + "'.");
    dataTable->m_Owner = std::static_pointer_cast<DataTableComponent>(weak_from_this().lock());
    m_DataTables.emplace(std::move(key), dataTable);
    m_Order.push_back(dataTable);
}

bool DataTableComponent::Remove(std::type_index type, const std::string& name) {
    auto it = m_DataTables.find(Key(type, name));
    if (it == m_DataTables.end())
        return false;
    // This copy keeps the table alive once both containers have dropped it, because the steps
    // below still use it.
    auto dataTable = it->second;
    m_DataTables.erase(it);
    m_Order.erase(std::find(m_Order.begin(), m_Order.end(), dataTable));
    dataTable->m_Destroyed = true;
    dataTable->m_Owner.reset();
    dataTable->RemoveAllDataRows();
    return true;
}

bool DataTableComponent::DestroyDataTable(const std::shared_ptr<IDataTable>& dataTable) {
    // Compares the pointer as well as the key, so a table destroyed earlier does not take down a
    // newer one with the same type and name.
    if (!dataTable || Find(dataTable->Type(), dataTable->Name()) != dataTable)
        return false;
    return Remove(dataTable->Type(), dataTable->Name());
}

void DataTableComponent::Shutdown() {
    while (!m_Order.empty()) {
        auto last = m_Order.back();
        Remove(last->Type(), last->Name());
    }
}

} // namespace engine::appfw
