#pragma once

#include "engine/appfw/DataTable.h"
#include "engine/appfw/FrameworkComponent.h"

#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

namespace engine::appfw {

// The framework's data-table component: one table per row type and instance name (the name is empty for the
// usual one table per row type). Tables are read with IDataTable::ReadData, which answers through the event
// component with this component as the sender. Main thread only.
class DataTableComponent : public FrameworkComponent {
public:
    int Count() const { return static_cast<int>(m_Order.size()); }

    template <typename TRow> bool HasDataTable(const std::string& name = {}) const {
        return Find(typeid(TRow), name) != nullptr;
    }

    // The table, or null.
    template <typename TRow> std::shared_ptr<DataTable<TRow>> GetDataTable(const std::string& name = {}) const {
        return std::static_pointer_cast<DataTable<TRow>>(Find(typeid(TRow), name));
    }

    // A new empty table. A table of the same row type and name already held throws InvalidOperationException
    // naming it.
    template <typename TRow> std::shared_ptr<DataTable<TRow>> CreateDataTable(const std::string& name = {}) {
        auto table = std::make_shared<DataTable<TRow>>(name);
        Add(table);
        return table;
    }

    // False when no such table is held. A read still pending for a destroyed table is dropped.
    template <typename TRow> bool DestroyDataTable(const std::string& name = {}) { return Remove(typeid(TRow), name); }
    bool DestroyDataTable(const std::shared_ptr<IDataTable>& dataTable);

    // Every table, in creation order.
    std::vector<std::shared_ptr<IDataTable>> GetAllDataTables() const { return m_Order; }

    // Destroys every table.
    void Shutdown() override;

private:
    using Key = std::pair<std::type_index, std::string>;

    std::shared_ptr<IDataTable> Find(std::type_index type, const std::string& name) const;
    void Add(const std::shared_ptr<IDataTable>& dataTable);
    bool Remove(std::type_index type, const std::string& name);

    std::map<Key, std::shared_ptr<IDataTable>> m_DataTables;
    std::vector<std::shared_ptr<IDataTable>> m_Order;
};

} // namespace engine::appfw
