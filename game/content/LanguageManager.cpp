#include "game/content/LanguageManager.h"

// Placeholders until the language service lands: no levels, no icons, no key texts.
void LanguageManager::InitData() {}
void LanguageManager::SetLanguage(engine::appfw::Language) {}
std::string LanguageManager::GetDictionaryAsset(const std::string&, VexaLoadType) {
    return {};
}
void LanguageManager::OnLoadDictionarySuccess(std::any, const engine::appfw::GameEventArgs&) {}
void LanguageManager::OnLoadDictionaryFailure(std::any, const engine::appfw::GameEventArgs&) {}
void LanguageManager::LanguageCallBack() {}
int LanguageManager::GetMaxLevel() {
    return 0;
}
VexaBaseLevelInfo LanguageManager::GetLevelInfo(int) {
    return {};
}
std::vector<RelationshipData> LanguageManager::GetRelationshipInfo(int, std::optional<engine::appfw::Language>) {
    return {};
}
std::vector<VexaBaseLevelInfo> LanguageManager::GetRandomLevelInfo() {
    return {};
}
bool LanguageManager::CheckIsDifficultLevel(int) {
    return false;
}
const std::unordered_map<std::string, VexaBaseMiddleMappingInfo>& LanguageManager::MiddleMappingInfos() {
    return middleMappingInfosDic;
}
const std::unordered_map<std::string, VexaBaseMiddleMappingInfo>& LanguageManager::GetMiddleMappingInfo() {
    return middleMappingInfosDic;
}
void LanguageManager::RefreshLanguageMiddleMappingInfos() {}
const std::unordered_map<std::string, std::shared_ptr<VexaWordLanguageMappingInfo>>&
LanguageManager::WordLanguageMappingInfo() {
    return wordLanguageMappingInfo;
}
std::string LanguageManager::GetStringByKey(const std::string& key) {
    return key;
}
