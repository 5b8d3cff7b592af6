#pragma once

#include "engine/base/Log.h"

#include <fstream>
#include <memory>
#include <string>

// Hooks the engine log once at start: errors and exceptions logged anywhere are forwarded to the native crash
// reporter through the platform component, and with the switch "LogLocalWriter" every message is appended to
// a log file under the app's own data folder. Main thread only.
class VexaLogHelper {
public:
    // Opens the device log file when the switch is on, then installs the log handler (once).
    static void LogMessageReceived();
    // Creates the device log file <product>_Log_<local now>.txt in the log folder. A file that cannot be
    // created leaves mLocalWriter empty with a warning; logging goes on without it.
    static void InitFileStream();

    // Sub-folder of the persistent data folder that holds the device log files ("Logs" by default).
    static const std::string& LogFolder();
    static void SetLogFolder(std::string folder);

    // The open device log file, or null.
    static std::unique_ptr<std::ofstream> mLocalWriter;

private:
    static void OnLogMessage(const std::string& text, const std::string& stack, engine::LogLevel level);
    static void Reset();
};
