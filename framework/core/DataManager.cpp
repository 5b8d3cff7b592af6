#include "framework/core/DataManager.h"

#include "framework/core/VexaInstanceRegistry.h"

std::unique_ptr<DataManager> DataManager::mInstance;

DataManager& DataManager::Instance() {
    if (!mInstance) {
        mInstance.reset(new DataManager());
        VexaInstanceRegistry::Register([] { mInstance.reset(); });
    }
    return *mInstance;
}

std::vector<std::shared_ptr<IData>>& DataManager::datas() {
    if (!m_Datas)
        m_Datas = std::make_unique<std::vector<std::shared_ptr<IData>>>();
    return *m_Datas;
}
