/*
 * Rescues stored text that GetObject could not parse, logging the reason and the name the text was
 * kept under.
 */
#include "engine/appfw/SettingHelperBase.h"

#include "engine/appfw/KeepAside.h"
#include "engine/base/Log.h"

namespace engine::appfw {

void SettingHelperBase::KeepUnreadableObjectAside(const std::string& settingName, const std::string& text,
                                                  const std::string& reason) {
    // The store reads and writes through this object's own virtual accessors, so the kept text
    // lands in the same back end as the record, whichever one that is.
    const TextStoreAccess store{
        [this](const std::string& key) { return HasSetting(key); },
        [this](const std::string& key) { return GetString(key); },
        [this](const std::string& key, const std::string& value) { SetString(key, value); },
    };
    const std::string aside = KeepUnreadableTextAside(store, settingName, text);
    engine::Log::Error("Saved record '" + settingName + "' can not be read (" + reason + "); its text is kept under '" +
                       aside + "' and a new record is used.");
}

} // namespace engine::appfw
