#pragma once

#include "framework/platform/VexaNetData.h"

#include <any>
#include <memory>
#include <string>

// The application's hook for the command protocol: the command service hands every successful reply to the
// installed Delegate before it calls the request back, and every failed one after.
class VexaCommandDelegate {
public:
    virtual ~VexaCommandDelegate() = default;

    // Does nothing.
    virtual void UpdateDataToServer(std::any mode, bool toServer);
    // Reads `data` (the reply's "mData" text) into nd's ResponseData for the commands with a known reply record
    // ("findCondition", "findDictionaryApi", "time", "findNotice", "findMail", "checkMail"); others are left as
    // they are. Text that does not read as the record fails with engine::json::JsonException.
    virtual void ExecuteCommand(const std::shared_ptr<VexaNetData>& nd, const std::string& data);
    // No request.
    virtual std::shared_ptr<VexaNetData> CreateVexaNetData(const std::string& eventName, const std::string& data);
    // The command service's AddExecuteCommand.
    virtual void AddCommand(const std::shared_ptr<VexaNetData>& nd);
    // Does nothing.
    virtual void ErrorCommand(const std::shared_ptr<VexaNetData>& netData);

    // The instance the command service calls; absent until the game's handler is created.
    inline static std::shared_ptr<VexaCommandDelegate> Delegate;
};
