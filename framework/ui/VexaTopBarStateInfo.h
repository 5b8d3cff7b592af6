#pragma once

#include "framework/ui/VexaDataRow.h"

#include <any>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// A top-bar table row ("TopBarStateInfo"): what the always-open top bar shows above the form of this id.
//
// Text form: cell 0 unread, then Id, Gold, PetCoin, GardenCoin, ShowAdd (DataRowCells). Binary form: Id 7-bit
// encoded, the four flags one byte each. A missing or bad cell throws, which fails the table's load.
class VexaTopBarStateInfo : public VexaDataRow {
public:
    void SetId(int id) { m_Id = id; }
    // Show the gold counter.
    bool Gold() const { return m_Gold; }
    void SetGold(bool value) { m_Gold = value; }
    // Show the pet-coin counter (only once pets are unlocked).
    bool PetCoin() const { return m_PetCoin; }
    void SetPetCoin(bool value) { m_PetCoin = value; }
    // Show the garden-coin counter.
    bool GardenCoin() const { return m_GardenCoin; }
    void SetGardenCoin(bool value) { m_GardenCoin = value; }
    // Show the add-coins button.
    bool ShowAdd() const { return m_ShowAdd; }
    void SetShowAdd(bool value) { m_ShowAdd = value; }

    using VexaDataRow::ParseDataRow;
    bool ParseDataRow(std::string_view dataRowString, const std::any& userData) override;
    bool ParseDataRow(std::span<const std::uint8_t> dataRowBytes, const std::any& userData) override;

private:
    bool m_Gold = false;
    bool m_PetCoin = false;
    bool m_GardenCoin = false;
    bool m_ShowAdd = false;

public:
    VEXA_MODEL_RECORD(VexaTopBarStateInfo, VEXA_PROPERTY(Id), VEXA_PROPERTY(Gold), VEXA_PROPERTY(PetCoin),
                      VEXA_PROPERTY(GardenCoin), VEXA_PROPERTY(ShowAdd))
};
