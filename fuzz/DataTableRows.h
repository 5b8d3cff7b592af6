#pragma once

// The game's data-table rows, picked by a byte of the input.

#include "engine/appfw/DataTable.h"
#include "framework/ui/VexaSoundInfo.h"
#include "framework/ui/VexaTopBarStateInfo.h"
#include "framework/ui/VexaUIFormBaseInfo.h"

#include <cstdint>
#include <memory>

namespace fuzz {

inline std::shared_ptr<engine::appfw::IDataTable> NewGameTable(std::uint8_t pick) {
    switch (pick % 3) {
    case 0:
        return std::make_shared<engine::appfw::DataTable<VexaSoundInfo>>();
    case 1:
        return std::make_shared<engine::appfw::DataTable<VexaUIFormBaseInfo>>();
    default:
        return std::make_shared<engine::appfw::DataTable<VexaTopBarStateInfo>>();
    }
}

} // namespace fuzz
