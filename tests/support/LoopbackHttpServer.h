#pragma once

#include "tests/support/FormEncoding.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace engine::testing {

// A small HTTP/1.1 server on 127.0.0.1 and an ephemeral port, for tests of code that talks HTTP. Every request
// runs the handler on its own thread, so a handler may hold its answer back (to provoke a time-out) while others
// are served, and gets one answer with "Connection: close". Requests with a Content-Length body are read whole;
// chunked uploads are not supported.
class LoopbackHttpServer {
public:
    struct Request {
        std::string Method;
        std::string Path;                           // without the query
        std::string Query;                          // raw, without '?'
        std::map<std::string, std::string> Headers; // names in lower case
        std::string Body;

        std::string Header(const std::string& lowerName) const {
            auto found = Headers.find(lowerName);
            return found == Headers.end() ? std::string() : found->second;
        }
    };
    struct Response {
        int Status = 200;
        std::string Body;
        std::string ContentType = "text/plain";
        // Further headers, written as given.
        std::vector<std::pair<std::string, std::string>> Headers{};
    };
    // Called on the connection's thread: a handler that records requests guards what it shares.
    using Handler = std::function<Response(const Request&)>;

    // Throws when the socket can not be opened or bound.
    explicit LoopbackHttpServer(Handler handler) : m_Handler(std::move(handler)) {
        m_Listen = ::socket(AF_INET, SOCK_STREAM, 0);
        if (m_Listen < 0)
            throw std::runtime_error("Can not open the test server's socket.");
        int yes = 1;
        ::setsockopt(m_Listen, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        sockaddr_in address = LoopbackAddress(0);
        if (::bind(m_Listen, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(m_Listen, 64) != 0) {
            ::close(m_Listen);
            throw std::runtime_error("Can not bind the test server.");
        }
        m_Port = PortOf(m_Listen);
        m_Acceptor = std::thread([this] { AcceptLoop(); });
    }

    ~LoopbackHttpServer() { Stop(); }
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    int Port() const { return m_Port; }
    std::string Url(const std::string& pathAndQuery = "/") const {
        return "http://127.0.0.1:" + std::to_string(m_Port) + pathAndQuery;
    }
    // Requests whose handler has started.
    int ReceivedCount() const { return m_Received.load(); }
    // Requests whose handler has returned; counted before the answer is written, so a client that has its answer
    // always sees it counted.
    int AnsweredCount() const { return m_Answered.load(); }

    // Stops accepting and waits for the connections; a handler that blocks must be released first.
    void Stop() {
        if (m_Stopping.exchange(true))
            return;
        if (m_Acceptor.joinable())
            m_Acceptor.join();
        ::close(m_Listen);
        std::vector<std::thread> connections;
        {
            std::lock_guard lock(m_Lock);
            connections.swap(m_Connections);
        }
        for (std::thread& connection : connections)
            connection.join();
    }

    // A port on 127.0.0.1 that nothing listens on, for refused connections: bound once by the system's choice,
    // then closed.
    static int ClosedPort() {
        const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address = LoopbackAddress(0);
        ::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
        const int port = PortOf(probe);
        ::close(probe);
        return port;
    }

private:
    static sockaddr_in LoopbackAddress(int port) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        return address;
    }

    static int PortOf(int socket) {
        sockaddr_in bound{};
        socklen_t length = sizeof bound;
        ::getsockname(socket, reinterpret_cast<sockaddr*>(&bound), &length);
        return ntohs(bound.sin_port);
    }

    static const char* Reason(int status) {
        switch (status) {
        case 200:
            return "OK";
        case 404:
            return "Not Found";
        case 500:
            return "Internal Server Error";
        default:
            return "Status";
        }
    }

    void AcceptLoop() {
        while (!m_Stopping.load()) {
            pollfd waiting{m_Listen, POLLIN, 0};
            if (::poll(&waiting, 1, 50) <= 0)
                continue;
            const int connection = ::accept(m_Listen, nullptr, nullptr);
            if (connection < 0)
                continue;
            std::lock_guard lock(m_Lock);
            m_Connections.emplace_back([this, connection] { Serve(connection); });
        }
    }

    // Reads until the headers and the declared body are in, or the peer goes away or stalls.
    static bool ReadRequest(int connection, Request& request) {
        std::string data;
        std::size_t headerEnd = std::string::npos;
        std::size_t bodyLength = 0;
        char buffer[4096];
        for (;;) {
            if (headerEnd != std::string::npos && data.size() >= headerEnd + 4 + bodyLength)
                break;
            pollfd waiting{connection, POLLIN, 0};
            if (::poll(&waiting, 1, 5000) <= 0)
                return false;
            const ssize_t got = ::recv(connection, buffer, sizeof buffer, 0);
            if (got <= 0)
                return false;
            data.append(buffer, static_cast<std::size_t>(got));
            if (headerEnd == std::string::npos) {
                headerEnd = data.find("\r\n\r\n");
                if (headerEnd != std::string::npos && !ParseHead(data.substr(0, headerEnd), request, bodyLength))
                    return false;
            }
        }
        request.Body = data.substr(headerEnd + 4, bodyLength);
        return true;
    }

    static bool ParseHead(const std::string& head, Request& request, std::size_t& bodyLength) {
        std::size_t lineEnd = head.find("\r\n");
        const std::string first = head.substr(0, lineEnd);
        const std::size_t space1 = first.find(' ');
        const std::size_t space2 = first.find(' ', space1 + 1);
        if (space1 == std::string::npos || space2 == std::string::npos)
            return false;
        request.Method = first.substr(0, space1);
        const std::string target = first.substr(space1 + 1, space2 - space1 - 1);
        const std::size_t question = target.find('?');
        request.Path = target.substr(0, question);
        request.Query = question == std::string::npos ? std::string() : target.substr(question + 1);
        while (lineEnd != std::string::npos) {
            const std::size_t start = lineEnd + 2;
            lineEnd = head.find("\r\n", start);
            const std::string line =
                head.substr(start, lineEnd == std::string::npos ? std::string::npos : lineEnd - start);
            const std::size_t colon = line.find(':');
            if (colon == std::string::npos)
                continue;
            std::string name = line.substr(0, colon);
            for (char& c : name)
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            std::size_t valueStart = colon + 1;
            while (valueStart < line.size() && line[valueStart] == ' ')
                ++valueStart;
            request.Headers[name] = line.substr(valueStart);
        }
        const std::string length = request.Header("content-length");
        bodyLength = 0;
        for (char c : length) {
            if (!std::isdigit(static_cast<unsigned char>(c)))
                return false;
            bodyLength = bodyLength * 10 + static_cast<std::size_t>(c - '0');
        }
        return true;
    }

    void Serve(int connection) {
        Request request;
        if (ReadRequest(connection, request)) {
            ++m_Received;
            Response response = m_Handler(request);
            ++m_Answered;
            std::string out = "HTTP/1.1 " + std::to_string(response.Status) + " " + Reason(response.Status) +
                              "\r\nContent-Type: " + response.ContentType +
                              "\r\nContent-Length: " + std::to_string(response.Body.size()) + "\r\n";
            for (const auto& [name, value] : response.Headers)
                out += name + ": " + value + "\r\n";
            // A HEAD answer announces the body's length without sending it.
            out += "Connection: close\r\n\r\n" + (request.Method == "HEAD" ? std::string() : response.Body);
            std::size_t sent = 0;
            while (sent < out.size()) {
                // The client may have given up (cancelled or timed out): no signal, just stop writing.
                const ssize_t wrote = ::send(connection, out.data() + sent, out.size() - sent, MSG_NOSIGNAL);
                if (wrote <= 0)
                    break;
                sent += static_cast<std::size_t>(wrote);
            }
        }
        ::close(connection);
    }

    Handler m_Handler;
    int m_Listen = -1;
    int m_Port = 0;
    std::atomic<bool> m_Stopping{false};
    std::atomic<int> m_Received{0};
    std::atomic<int> m_Answered{0};
    std::thread m_Acceptor;
    std::mutex m_Lock;
    std::vector<std::thread> m_Connections;
};

// Steps the world's frames until the condition holds, sleeping a moment between frames so that the server's and
// the transport's threads can run; false when it still does not hold after maxFrames.
template <class WorldType>
bool StepUntil(WorldType& world, const std::function<bool()>& condition, int maxFrames = 20000) {
    for (int frame = 0; frame < maxFrames; ++frame) {
        if (condition())
            return true;
        world.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return condition();
}

} // namespace engine::testing
