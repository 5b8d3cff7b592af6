/*
 * Creates the registry on first use and its list on first access; the reset callback destroys
 * both, so references taken before it must not be kept.
 */
#include "framework/core/DataManager.h"

#include "engine/base/ProcessState.h"

std::unique_ptr<DataManager> DataManager::mInstance;

DataManager& DataManager::Instance() {
    if (!mInstance) {
        mInstance.reset(new DataManager());
        engine::RegisterReset([] { mInstance.reset(); });
    }
    return *mInstance;
}

std::vector<std::shared_ptr<IData>>& DataManager::datas() {
    if (!m_Datas)
        m_Datas = std::make_unique<std::vector<std::shared_ptr<IData>>>();
    return *m_Datas;
}
