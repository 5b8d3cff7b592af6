#pragma once

#include "framework/core/IData.h"

#include <memory>
#include <vector>

// Registry of the live saved singleton records, saved together when the app pauses or quits.
// Main thread only.
class DataManager {
public:
    static DataManager& Instance();

    // The registry in registration order; a record registered twice appears twice.
    std::vector<std::shared_ptr<IData>>& datas();

private:
    DataManager() = default;

    static std::unique_ptr<DataManager> mInstance;
    std::unique_ptr<std::vector<std::shared_ptr<IData>>> m_Datas;
};
