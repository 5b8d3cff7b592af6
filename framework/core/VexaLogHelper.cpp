/*
 * Feeds engine log messages to the platform's crash reporter and, when the config switch is on, to
 * a text file. LogMessageReceived opens the file and adds OnLogMessage to the engine's log event;
 * from then on each message arrives there. Reset, registered at the same moment, undoes all of it,
 * so that a later LogMessageReceived can install afresh. The state is static and has no lock.
 */
#include "framework/core/VexaLogHelper.h"

#include "engine/base/Application.h"
#include "engine/base/Clock.h"
#include "engine/base/Culture.h"
#include "engine/base/DateTime.h"
#include "engine/base/ProcessState.h"
#include "framework/core/IVexaPlatformServices.h"
#include "framework/core/VexaConfigComponent.h"
#include "framework/core/VexaDebug.h"
#include "framework/core/VexaEnginePathExtension.h"
#include "framework/core/VexaGameEntryBase.h"
#include "framework/core/VexaString.h"

#include <filesystem>
#include <system_error>
#include <utility>

std::unique_ptr<std::ofstream> VexaLogHelper::mLocalWriter;

namespace {

std::string& Folder() {
    static std::string& folder = engine::NeverDestroyed<std::string>("Logs");
    return folder;
}
bool g_installed = false;
// Set while a report is on its way to the crash reporter: what the reporter itself logs is not reported again.
bool g_forwarding = false;

// Clears the flag on every way out, an exception from the reporter included. It does not nest: the
// destructor sets false outright, which is right because a scope is opened only while the flag is
// false.
struct ForwardingScope {
    ForwardingScope() { g_forwarding = true; }
    ~ForwardingScope() { g_forwarding = false; }
};

} // namespace

const std::string& VexaLogHelper::LogFolder() {
    return Folder();
}

void VexaLogHelper::SetLogFolder(std::string folder) {
    Folder() = std::move(folder);
}

void VexaLogHelper::LogMessageReceived() {
    const auto& config = VexaGameEntryBase::VexaConfig();
    // Runs before the installed check, so a repeated call starts a new file but does not add the
    // handler again, which would report and write each message twice.
    if (config && config->IsLogLocalWriter())
        InitFileStream();
    if (g_installed)
        return;
    g_installed = true;
    engine::Log::MessageReceived().Add(engine::Log::MessageHandler(&VexaLogHelper::OnLogMessage));
    engine::RegisterReset(&VexaLogHelper::Reset);
}

void VexaLogHelper::InitFileStream() {
    // The invariant culture keeps the time stamp the same under every device language.
    const std::string name = engine::Application::ProductName() + "_Log_" +
                             engine::Clock::Now().ToString("yyyy-MM-dd-HH-mm-ss", engine::Culture::Invariant()) +
                             ".txt";
    const std::string folder = VexaEnginePathExtension::Combine(engine::Application::PersistentDataPath(), Folder());
    const std::string path = VexaEnginePathExtension::Combine(folder, name);
    if (path.empty())
        return;

    // Closes the old file before the new one is opened, as two calls within one second give the
    // same path. It also means that a warning about a failed open finds no writer in OnLogMessage.
    mLocalWriter.reset();
    std::error_code error;
    // The error code form does not throw on a file system error; a folder that is missing shows up
    // as a failed open below.
    std::filesystem::create_directories(folder, error);
    auto writer = std::make_unique<std::ofstream>(path, std::ios::out | std::ios::trunc);
    if (!writer->is_open()) {
        VexaDebug::LogW0("Can not create the device log file '{0}'; logging goes on without it.", path);
        return;
    }
    mLocalWriter = std::move(writer);
}

void VexaLogHelper::OnLogMessage(const std::string& text, const std::string& stack, engine::LogLevel level) {
    if ((level == engine::LogLevel::Error || level == engine::LogLevel::Exception) && !g_forwarding) {
        if (const auto platform = VexaGameEntryBase::PlatformServices()) {
            ForwardingScope scope;
            const auto [name, reason] = VexaString::GetMessageParts(text);
            platform->RecordCustomException(name, reason, stack);
        }
    }

    const auto& config = VexaGameEntryBase::VexaConfig();
    if (mLocalWriter && config && config->IsLogLocalWriter()) {
        *mLocalWriter << text << "\n" << stack << "\n";
        // Flushed per message, so that the lines before a crash have left the stream's buffer.
        mLocalWriter->flush();
        // A failed write is skipped; the next message tries again.
        if (!*mLocalWriter)
            mLocalWriter->clear();
    }
}

void VexaLogHelper::Reset() {
    engine::Log::MessageReceived().Remove(engine::Log::MessageHandler(&VexaLogHelper::OnLogMessage));
    g_installed = false;
    g_forwarding = false;
    mLocalWriter.reset();
    Folder() = "Logs";
}
