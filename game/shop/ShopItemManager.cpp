/*
 * Builds the store catalogue in memory from the data tables and answers lookups on it. Init reads
 * the remote tag, and FillInfosByTag then refills every list and map from the matching variant's
 * tables through the shared Fill template. The lists keep each usable row, while lookups and
 * filtered queries go through the maps, which hold one record per id. The tag must be set before
 * the Convert methods run, since each of them reads it.
 */
#include "game/shop/ShopItemManager.h"

#include "engine/appfw/DataTableComponent.h"
#include "framework/core/VexaDebug.h"
#include "framework/core/VexaGameEntryBase.h"
#include "game/state/RemoteConfigManager.h"
#include "game/tables/VexaGameTables.h"

namespace {

template <class T> using RecordList = ShopItemManager::RecordList<T>;
template <class T> using RecordMap = ShopItemManager::RecordMap<T>;

// The values are matched to the record's fields by position. BuyType, Discount and DiscountType
// are all int, so a changed field order in ShopItemInfo would still compile and mix them up.
ShopItemInfo MakeRecord(const VexaShopItemInfoColumns& row, int id) {
    return {id, row.BuyType(), row.HideAfterBuy(), row.Reward(), row.Discount(), row.DiscountType()};
}

GiftInfo MakeRecord(const VexaGiftInfoColumns& row, int id) {
    return {id, row.Rewards(), row.PayId()};
}

EndlessTreasureInfo MakeRecord(const VexaEndlessTreasureInfoColumns& row, int id) {
    return {id, row.RewardType(), row.Rewards(), row.PayId()};
}

// Empties the list and the map and fills them again with one new record per row of the table, in row order.
template <class Row, class Record> void Fill(const char* tableName, RecordList<Record>& list, RecordMap<Record>& map) {
    // Emptied before the table is looked up, so a table that is not loaded leaves an empty
    // catalogue rather than rows of the previous variant.
    list.clear();
    map.Clear();
    const auto& tables = VexaGameEntryBase::DataTable();
    const auto table = tables ? tables->GetDataTable<Row>() : nullptr;
    if (!table) {
        VexaDebug::Error(std::string("ShopItemManager: the table ") + tableName +
                         " is not loaded; the catalogue holds none of its rows");
        return;
    }
    for (const auto& row : table->GetAllDataRows()) {
        if (!row)
            continue;
        auto record = std::make_shared<Record>(MakeRecord(*row, row->Id()));
        // Has to come before the map is written, or every row would look like a duplicate. With
        // two rows of id 5, the list ends up with both and the map with the second.
        if (map.Find(record->Id))
            VexaDebug::Error(std::string("ShopItemManager: the table ") + tableName + " holds the id " +
                             std::to_string(record->Id) + " twice; the later row is the one looked up");
        // The map takes its copy first, because the move on the next line leaves record empty.
        map[record->Id] = record;
        list.push_back(std::move(record));
    }
}

template <class Record> std::shared_ptr<Record> Lookup(const RecordMap<Record>& map, int id) {
    std::shared_ptr<Record> record;
    return map.TryGetValue(id, record) ? record : nullptr;
}

// An empty predicate selects every record. The result is a new list that shares the records, so a
// later rebuild does not change it.
template <class Record>
RecordList<Record> Select(const RecordMap<Record>& map, const std::function<bool(const Record&)>& predicate) {
    RecordList<Record> records;
    for (const auto& [id, record] : map)
        if (record && (!predicate || predicate(*record)))
            records.push_back(record);
    return records;
}

} // namespace

void ShopItemManager::Init() {
    shopItemTag = RemoteConfigManager::Instance()->GetShopItemTag();
    FillInfosByTag();
}

// Can also run alone to rebuild with the tag already held. The four steps do not depend on each
// other's results.
void ShopItemManager::FillInfosByTag() {
    ConvertRemoveAdsPayId();
    ConvertGiftInfo();
    ConvertShopItemInfo();
    ConvertEndlessTreasureInfo();
}

// The tag "B" gives 1003; any other, such as "b" or "A", gives 1001.
void ShopItemManager::ConvertRemoveAdsPayId() {
    m_RemoveAdsPayId = IsVariantB(shopItemTag) ? RemoveAdsPayIdB : RemoveAdsPayIdA;
}

// Both variants fill the same containers with the same record type, so readers need not know which
// table is in use.
void ShopItemManager::ConvertGiftInfo() {
    if (IsVariantB(shopItemTag))
        Fill<VexaGiftInfoB>("GiftInfoB", m_GiftInfos, m_GiftInfoDic);
    else
        Fill<VexaGiftInfo>("GiftInfo", m_GiftInfos, m_GiftInfoDic);
}

void ShopItemManager::ConvertShopItemInfo() {
    if (IsVariantB(shopItemTag))
        Fill<VexaShopItemInfoB>("ShopItemInfoB", m_ShopItemInfos, m_ShopItemInfoDic);
    else
        Fill<VexaShopItemInfo>("ShopItemInfo", m_ShopItemInfos, m_ShopItemInfoDic);
}

void ShopItemManager::ConvertEndlessTreasureInfo() {
    if (IsVariantB(shopItemTag))
        Fill<VexaEndlessTreasureInfoB>("EndlessTreasureInfoB", m_EndlessTreasureInfos, m_EndlessTreasureInfoDic);
    else
        Fill<VexaEndlessTreasureInfo>("EndlessTreasureInfo", m_EndlessTreasureInfos, m_EndlessTreasureInfoDic);
}

std::shared_ptr<ShopItemInfo> ShopItemManager::GetShopItemInfo(int id) const {
    return Lookup(m_ShopItemInfoDic, id);
}

// The id is the gift row's own Id, not its PayId; a pay id needs GetGiftInfos with a predicate on
// PayId.
std::shared_ptr<GiftInfo> ShopItemManager::GetGiftInfo(int id) const {
    return Lookup(m_GiftInfoDic, id);
}

std::shared_ptr<EndlessTreasureInfo> ShopItemManager::GetEndlessTreasureInfo(int id) const {
    return Lookup(m_EndlessTreasureInfoDic, id);
}

ShopItemManager::RecordList<ShopItemInfo>
ShopItemManager::GetShopItemInfos(const std::function<bool(const ShopItemInfo&)>& predicate) const {
    return Select(m_ShopItemInfoDic, predicate);
}

ShopItemManager::RecordList<GiftInfo>
ShopItemManager::GetGiftInfos(const std::function<bool(const GiftInfo&)>& predicate) const {
    return Select(m_GiftInfoDic, predicate);
}

ShopItemManager::RecordList<EndlessTreasureInfo>
ShopItemManager::GetEndlessTreasureInfos(const std::function<bool(const EndlessTreasureInfo&)>& predicate) const {
    return Select(m_EndlessTreasureInfoDic, predicate);
}
