#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace engine::testing {

// A Python program run as a child process for a test: a server on the loopback address that prints the port it
// listens on as its first line. The child is ended (by its own process id) when the object goes.
class PythonServer {
public:
    // The first interpreter among `candidates` (paths or names on PATH) that can import every module; nothing when
    // none can.
    static std::optional<std::string> FindPython(const std::vector<std::string>& candidates,
                                                 const std::vector<std::string>& modules) {
        std::string imports = "import sys";
        for (const std::string& module : modules)
            imports += "; import " + module;
        for (const std::string& python : candidates) {
            const std::string command = python + " -c '" + imports + "' >/dev/null 2>&1";
            if (std::system(command.c_str()) == 0)
                return python;
        }
        return std::nullopt;
    }

    // Starts `python script arguments...` and waits up to 15 s for its port; Port() is 0 when none came.
    PythonServer(const std::string& python, const std::string& script, const std::vector<std::string>& arguments) {
        int output[2];
        if (::pipe(output) != 0)
            return;
        m_Pid = ::fork();
        if (m_Pid == 0) {
            ::dup2(output[1], STDOUT_FILENO);
            ::close(output[0]);
            ::close(output[1]);
            std::vector<std::string> words{python, script};
            words.insert(words.end(), arguments.begin(), arguments.end());
            std::vector<char*> argv;
            for (std::string& word : words)
                argv.push_back(word.data());
            argv.push_back(nullptr);
            ::execvp(argv[0], argv.data());
            ::_exit(127);
        }
        ::close(output[1]);
        m_Output = output[0];
        if (m_Pid < 0)
            return;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
        std::string line;
        while (std::chrono::steady_clock::now() < deadline) {
            pollfd ready{m_Output, POLLIN, 0};
            if (::poll(&ready, 1, 100) <= 0)
                continue;
            char c = 0;
            if (::read(m_Output, &c, 1) != 1)
                break;
            if (c == '\n') {
                m_Port = std::atoi(line.c_str());
                break;
            }
            line += c;
        }
    }

    ~PythonServer() {
        if (m_Pid > 0) {
            ::kill(m_Pid, SIGTERM);
            int status = 0;
            ::waitpid(m_Pid, &status, 0);
        }
        if (m_Output >= 0)
            ::close(m_Output);
    }
    PythonServer(const PythonServer&) = delete;
    PythonServer& operator=(const PythonServer&) = delete;

    int Port() const { return m_Port; }

private:
    pid_t m_Pid = -1;
    int m_Output = -1;
    int m_Port = 0;
};

} // namespace engine::testing
