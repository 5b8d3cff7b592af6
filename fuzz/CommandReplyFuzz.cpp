// Command replies: the text a server answers to the command protocol, matched by the command service against
// waiting requests and read by the command delegate. One request waits for each command with a reply record,
// under a fixed index (1 for the first, 2 for the next, ...; "time" waits under its bare name). The first byte
// picks the delegate: the game's handler or the framework's default one.

#include "engine/base/ProcessState.h"
#include "engine/testing/World.h"
#include "framework/platform/VexaCommandDelegate.h"
#include "framework/platform/VexaCommandHandler.h"
#include "framework/platform/VexaCommandService.h"
#include "framework/platform/VexaNetData.h"
#include "fuzz/FuzzSupport.h"

#include <any>
#include <memory>
#include <string>

namespace {

constexpr const char* kCommands[] = {"hotter",     "findCondition", "findDictionaryApi", "time",
                                     "findNotice", "findMail",      "checkMail",         "properties"};

// Resets the framework's singletons and the delegate around one input.
struct FreshFramework {
    FreshFramework() { Reset(); }
    ~FreshFramework() { Reset(); }
    static void Reset() {
        engine::ResetProcessState();
        VexaCommandDelegate::Delegate.reset();
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    engine::testing::World world;
    FreshFramework framework;
    if (data[0] % 2 == 0)
        VexaCommandHandler::Instance();
    else
        VexaCommandDelegate::Delegate = std::make_shared<VexaCommandDelegate>();

    const auto service = VexaCommandService::Instance();
    int answers = 0;
    int index = 0;
    for (const char* command : kCommands) {
        auto request = std::make_shared<VexaNetData>(
            command, std::any(), [&answers](CallBackStatus, std::any) { ++answers; }, false, true, true);
        request->SetIndex(++index);
        fuzz::Check(service->CheckCommand(request), "a waiting request was refused");
    }
    const std::size_t waiting = service->mCommandList.Count();

    service->AddExecuteCommand(fuzz::Text(data + 1, size - 1));
    service->ExecuteCommand();
    fuzz::Check(static_cast<std::size_t>(answers) + service->mCommandList.Count() == waiting,
                "a request was answered twice or lost");
    return 0;
}
