/*
 * Gives the command hook its default behaviour, which a derived delegate can override piece by
 * piece. Replies are sorted by command name into typed records, and added requests go straight on
 * to the command service.
 */
#include "framework/platform/VexaCommandDelegate.h"

#include "framework/core/VexaDictionary.h"
#include "framework/platform/VexaCommandService.h"
#include "framework/platform/VexaMail.h"
#include "framework/platform/VexaNetKey.h"
#include "framework/platform/VexaNetRecords.h"
#include "framework/platform/VexaValue.h"

void VexaCommandDelegate::UpdateDataToServer(std::any mode, bool toServer) {
    (void)mode;
    (void)toServer;
}

// VexaCommandHandler overrides this without calling it, so these records are not built while that
// handler is the delegate. An exception thrown here is caught in
// VexaCommandService::GetNetDateFromList, which drops the reply and leaves the request waiting for
// its time-out.
void VexaCommandDelegate::ExecuteCommand(const std::shared_ptr<VexaNetData>& nd, const std::string& data) {
    using Key = VexaConstant::NetKey;
    const std::string& command = nd->Command();
    if (command == Key::FindCondition)
        nd->DeSerialize<VexaArray<VexaCondition>>(data);
    else if (command == Key::FindDictionaryApi)
        nd->DeSerialize<VexaArray<VexaDictionary>>(data);
    else if (command == Key::Time)
        nd->DeSerialize<VexaStringValue>(data);
    else if (command == Key::FindNotice)
        nd->DeSerialize<VexaArray<VexaNoticeData>>(data);
    else if (command == Key::FindMail)
        nd->DeSerialize<VexaArray<VexaMail>>(data);
    else if (command == Key::CheckMail)
        nd->DeSerialize<VexaIntValue>(data);
}

std::shared_ptr<VexaNetData> VexaCommandDelegate::CreateVexaNetData(const std::string& eventName,
                                                                    const std::string& data) {
    (void)eventName;
    (void)data;
    return nullptr;
}

void VexaCommandDelegate::AddCommand(const std::shared_ptr<VexaNetData>& nd) {
    VexaCommandService::Instance()->AddExecuteCommand(nd);
}

void VexaCommandDelegate::ErrorCommand(const std::shared_ptr<VexaNetData>& netData) {
    (void)netData;
}
