#pragma once

#include "engine/base/OrderedMap.h"
#include "framework/core/VexaInstance.h"
#include "game/shop/ShopCatalogueRecords.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

// The store catalogue: products, gift packs and endless-treasure steps from the variant A or B tables, chosen by
// the remote "shopItemTag". The lists and maps are made once and refilled in place at every Init, so a caller
// that keeps a reference to a list sees each rebuild.
class ShopItemManager : public VexaInstance<ShopItemManager> {
public:
    template <class T> using RecordList = std::vector<std::shared_ptr<T>>;
    template <class T> using RecordMap = engine::OrderedMap<int, std::shared_ptr<T>>;

    static constexpr int RemoveAdsPayIdA = 1001;
    static constexpr int RemoveAdsPayIdB = 1003;

    // Takes the tag from the remote configuration and rebuilds the catalogue.
    void Init();
    // Rebuilds every list and map from the tables of the current tag's variant.
    void FillInfosByTag();

    // Only "B", compared exactly, selects variant B.
    static bool IsVariantB(const std::string& tag) { return tag == "B"; }

    std::shared_ptr<ShopItemInfo> GetShopItemInfo(int id) const;
    std::shared_ptr<GiftInfo> GetGiftInfo(int id) const;
    std::shared_ptr<EndlessTreasureInfo> GetEndlessTreasureInfo(int id) const;
    // The map's records that satisfy the predicate, in the map's order.
    RecordList<ShopItemInfo> GetShopItemInfos(const std::function<bool(const ShopItemInfo&)>& predicate) const;
    RecordList<GiftInfo> GetGiftInfos(const std::function<bool(const GiftInfo&)>& predicate) const;
    RecordList<EndlessTreasureInfo>
    GetEndlessTreasureInfos(const std::function<bool(const EndlessTreasureInfo&)>& predicate) const;

    const std::string& ShopItemTag() const { return shopItemTag; }
    int RemoveAdsPayId() const { return m_RemoveAdsPayId; }
    // In table row order, duplicates included.
    const RecordList<GiftInfo>& GiftInfos() const { return m_GiftInfos; }
    const RecordList<ShopItemInfo>& ShopItemInfos() const { return m_ShopItemInfos; }
    const RecordList<EndlessTreasureInfo>& EndlessTreasureInfos() const { return m_EndlessTreasureInfos; }
    // By Id; a later row with the same Id replaces the earlier one.
    const RecordMap<GiftInfo>& GiftInfoDic() const { return m_GiftInfoDic; }
    const RecordMap<ShopItemInfo>& ShopItemInfoDic() const { return m_ShopItemInfoDic; }
    const RecordMap<EndlessTreasureInfo>& EndlessTreasureInfoDic() const { return m_EndlessTreasureInfoDic; }

    std::string shopItemTag;

private:
    friend class VexaInstance<ShopItemManager>;
    ShopItemManager() = default;

    void ConvertRemoveAdsPayId();
    void ConvertGiftInfo();
    void ConvertShopItemInfo();
    void ConvertEndlessTreasureInfo();

    int m_RemoveAdsPayId = RemoveAdsPayIdA;
    RecordList<GiftInfo> m_GiftInfos;
    RecordList<ShopItemInfo> m_ShopItemInfos;
    RecordList<EndlessTreasureInfo> m_EndlessTreasureInfos;
    RecordMap<GiftInfo> m_GiftInfoDic;
    RecordMap<ShopItemInfo> m_ShopItemInfoDic;
    RecordMap<EndlessTreasureInfo> m_EndlessTreasureInfoDic;
};
