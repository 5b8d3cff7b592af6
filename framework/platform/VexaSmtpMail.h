#pragma once

#include <cstdint>
#include <deque>
#include <string>

// One plain-text mail and where to submit it. The password goes to the server only; it is never part of the URL
// or of any text this class writes.
struct VexaSmtpMail {
    // "smtp://host:port".
    std::string ServerUrl;
    std::string UserName;
    std::string Password;
    std::string From;
    std::string To;
    std::string Subject;
    std::string Body;
    // A certificate bundle to trust instead of the system's; empty takes the system's.
    std::string CaFile;
    long TimeoutSeconds = 30;
};

// Mail submission over SMTP with STARTTLS (required, never falling back to plain text) and the server's
// certificate and name verified.
class VexaSmtpClient {
public:
    // Sends and waits for the server's answer: "" on success, else the reason. Blocking: run it off the frame loop.
    static std::string Send(const VexaSmtpMail& mail);
    // The message as sent: headers (the subject encoded as UTF-8 words), a blank line, and the body in Base64
    // lines, with CRLF line ends.
    static std::string Compose(const VexaSmtpMail& mail, const std::string& date);
    // "smtp://host:port" of a host and port, or the text itself when it already names a scheme.
    static std::string ServerUrlOf(const std::string& server, int defaultPort);
};

// At most `limit` events in any `windowMilliseconds`: a sliding window over the times of the accepted ones.
class VexaSendLimiter {
public:
    VexaSendLimiter(int limit, std::int64_t windowMilliseconds) : m_Limit(limit), m_Window(windowMilliseconds) {}
    // True (and counted) when one more fits at `nowMilliseconds`.
    bool TryTake(std::int64_t nowMilliseconds);
    void Reset() { m_Times.clear(); }

private:
    int m_Limit;
    std::int64_t m_Window;
    std::deque<std::int64_t> m_Times;
};
