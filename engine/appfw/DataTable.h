#pragma once

#include "engine/appfw/DataRowBase.h"

#include <algorithm>
#include <any>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace engine::appfw {

class DataTableComponent;

// The readable name of a row type ("VexaLevelInfoEnA", "game::Row"), for messages and table names.
std::string DataRowTypeName(const std::type_info& type);

// A data table without its row type: what the data-table component holds and what reading needs.
//
// Asset forms, chosen by the asset name: a name ending in ".bytes" is the binary form, any other the text form.
// - Text: UTF-8 (a leading byte-order mark is skipped). Lines end at CR, LF or CR LF. Empty lines and lines whose
//   first character is '#' are skipped; every other line, in file order, is one row for the text parser.
// - Binary: a sequence of rows up to the end of the asset, each its byte count as a 7-bit encoded integer
//   followed by that many bytes for the binary parser. The next row starts right after the declared bytes,
//   however many the parser read.
//
// A row whose parser returns false or throws, or whose id the table already holds, stops the parse: the load
// fails with a message naming the table, the row (its number among the rows, and for text its line) and the
// cause. The rows parsed before it stay in the table, so a caller that reacts to the failure sees what was read;
// the failure is what tells it the table is incomplete.
class IDataTable : public std::enable_shared_from_this<IDataTable> {
public:
    virtual ~IDataTable() = default;
    IDataTable(const IDataTable&) = delete;
    IDataTable& operator=(const IDataTable&) = delete;

    // The instance name; empty for the usual one table per row type.
    const std::string& Name() const { return m_Name; }
    // The row type's name, followed by "." and the instance name when there is one.
    const std::string& FullName() const { return m_FullName; }
    std::type_index Type() const { return m_Type; }

    virtual int Count() const = 0;
    virtual bool HasDataRow(int id) const = 0;
    virtual void RemoveAllDataRows() = 0;

    // Reads the asset through engine::appfw::AssetReader (the answer comes on a later frame), parses it in the
    // form its name gives and fires, queued on the event component, LoadDataTableSuccessEventArgs or
    // LoadDataTableFailureEventArgs with userData. The sender is the data-table component that created the table,
    // or the table itself when no component did. The asset reader serves requests in order, so the priority is
    // accepted for the callers' sake and not used. An empty asset name throws ArgumentException.
    void ReadData(const std::string& dataTableAssetName, std::any userData = {});
    void ReadData(const std::string& dataTableAssetName, int priority, std::any userData);

    // Parses content at once (text form / binary form). False with *errorMessage on a failed row.
    bool ParseData(std::string_view dataTableString, const std::any& userData = {},
                   std::string* errorMessage = nullptr);
    bool ParseData(std::span<const std::uint8_t> dataTableBytes, const std::any& userData = {},
                   std::string* errorMessage = nullptr);

    // True for asset names of the binary form.
    static bool IsBinaryAssetName(std::string_view dataTableAssetName);

protected:
    IDataTable(std::type_index type, const std::string& typeName, std::string name);

    virtual std::shared_ptr<DataRowBase> NewDataRow() = 0;
    // Makes room for about rowCount more rows before a parse; EndParse drops what was made and not used.
    virtual void Reserve(std::size_t rowCount) = 0;
    virtual void EndParse() = 0;
    // Stores a parsed row whose id the table does not hold yet.
    virtual void InternalAddDataRow(std::shared_ptr<DataRowBase> dataRow) = 0;

private:
    friend class DataTableComponent;

    // Ends a parse however it leaves.
    struct ParseScope {
        explicit ParseScope(IDataTable& table) : Table(table) {}
        ~ParseScope() { Table.EndParse(); }
        ParseScope(const ParseScope&) = delete;
        ParseScope& operator=(const ParseScope&) = delete;
        IDataTable& Table;
    };

    bool AddParsedRow(const std::shared_ptr<DataRowBase>& dataRow, std::string& error);

    std::type_index m_Type;
    std::string m_Name;
    std::string m_FullName;
    std::weak_ptr<DataTableComponent> m_Owner;
    bool m_Destroyed = false;
};

// The rows of one row type, by id and in file order.
template <typename TRow> class DataTable final : public IDataTable {
    static_assert(std::is_base_of_v<DataRowBase, TRow>, "TRow must derive from DataRowBase");
    static_assert(std::is_default_constructible_v<TRow>, "TRow needs a parameterless constructor");

public:
    explicit DataTable(std::string name = {})
        : IDataTable(typeid(TRow), DataRowTypeName(typeid(TRow)), std::move(name)) {}

    int Count() const override { return static_cast<int>(m_Rows.size()); }
    bool HasDataRow(int id) const override { return Find(id) != nullptr; }

    // The row with this id, or null.
    std::shared_ptr<TRow> GetDataRow(int id) const {
        const auto* row = Find(id);
        return row ? *row : nullptr;
    }
    // Every row, in the order of the asset.
    const std::vector<std::shared_ptr<TRow>>& GetAllDataRows() const { return m_Rows; }
    // The rows with the least and the greatest id; null when the table is empty.
    std::shared_ptr<TRow> MinIdDataRow() const { return m_MinIdDataRow; }
    std::shared_ptr<TRow> MaxIdDataRow() const { return m_MaxIdDataRow; }

    void RemoveAllDataRows() override {
        m_Rows.clear();
        m_Ids.clear();
        m_ById.clear();
        m_Ascending = true;
        m_MinIdDataRow.reset();
        m_MaxIdDataRow.reset();
    }

protected:
    // Rows come from the block made by the last Reserve while it lasts, each row sharing the block's ownership, so
    // a long table costs one allocation for its rows instead of one per row.
    std::shared_ptr<DataRowBase> NewDataRow() override {
        if (m_BlockUsed < m_BlockSize)
            return std::shared_ptr<TRow>(m_Block, &m_Block[m_BlockUsed++]);
        return std::make_shared<TRow>();
    }

    void Reserve(std::size_t rowCount) override {
        m_Rows.reserve(m_Rows.size() + rowCount);
        if (m_Ascending)
            m_Ids.reserve(m_Ids.size() + rowCount);
        m_Block = rowCount > 1 ? std::make_shared<TRow[]>(rowCount) : nullptr;
        m_BlockSize = m_Block ? rowCount : 0;
        m_BlockUsed = 0;
    }

    void EndParse() override {
        m_Block.reset();
        m_BlockSize = 0;
        m_BlockUsed = 0;
    }

    void InternalAddDataRow(std::shared_ptr<DataRowBase> dataRow) override {
        auto row = std::static_pointer_cast<TRow>(std::move(dataRow));
        const int id = row->Id();
        if (m_Ascending && !m_Ids.empty() && id < m_Ids.back()) {
            m_Ascending = false;
            m_ById.reserve(m_Rows.capacity());
            for (std::size_t i = 0; i < m_Rows.size(); ++i)
                m_ById.emplace(m_Ids[i], m_Rows[i]);
            m_Ids = {};
        }
        if (m_Ascending)
            m_Ids.push_back(id);
        else
            m_ById.emplace(id, row);
        if (!m_MinIdDataRow || id < m_MinIdDataRow->Id())
            m_MinIdDataRow = row;
        if (!m_MaxIdDataRow || id > m_MaxIdDataRow->Id())
            m_MaxIdDataRow = row;
        m_Rows.push_back(std::move(row));
    }

private:
    const std::shared_ptr<TRow>* Find(int id) const {
        if (m_Ascending) {
            if (m_Ids.empty() || id > m_Ids.back())
                return nullptr;
            const auto it = std::lower_bound(m_Ids.begin(), m_Ids.end(), id);
            return it == m_Ids.end() || *it != id ? nullptr : &m_Rows[static_cast<std::size_t>(it - m_Ids.begin())];
        }
        const auto it = m_ById.find(id);
        return it == m_ById.end() ? nullptr : &it->second;
    }

    std::shared_ptr<TRow[]> m_Block;
    std::size_t m_BlockSize = 0;
    std::size_t m_BlockUsed = 0;
    std::vector<std::shared_ptr<TRow>> m_Rows;
    // While the ids arrive in ascending order, as in most tables, m_Ids holds them in row order and a lookup is a
    // binary search; the first id out of order moves every row into m_ById, which serves the lookups from then on.
    bool m_Ascending = true;
    std::vector<int> m_Ids;
    std::unordered_map<int, std::shared_ptr<TRow>> m_ById;
    std::shared_ptr<TRow> m_MinIdDataRow;
    std::shared_ptr<TRow> m_MaxIdDataRow;
};

} // namespace engine::appfw
