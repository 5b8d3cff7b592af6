#include "framework/platform/VexaSmtpMail.h"

#include "engine/codec/Base64.h"

#include <curl/curl.h>

#include <algorithm>
#include <cstring>
#include <ctime>
#include <memory>

namespace {

std::string EncodedWord(const std::string& text) {
    const bool ascii = std::all_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte >= 0x20 && byte < 0x7F;
    });
    if (ascii)
        return text;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    return "=?UTF-8?B?" + engine::codec::Base64::Encode({bytes, text.size()}) + "?=";
}

// Address headers keep to one line.
std::string HeaderSafe(std::string text) {
    std::replace(text.begin(), text.end(), '\r', ' ');
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
}

struct Upload {
    const std::string* Text = nullptr;
    std::size_t Offset = 0;
};

std::size_t ReadUpload(char* buffer, std::size_t size, std::size_t count, void* user) {
    auto* upload = static_cast<Upload*>(user);
    const std::size_t left = upload->Text->size() - upload->Offset;
    const std::size_t length = std::min(left, size * count);
    std::memcpy(buffer, upload->Text->data() + upload->Offset, length);
    upload->Offset += length;
    return length;
}

std::string RfcDate() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[64];
    std::strftime(text, sizeof text, "%a, %d %b %Y %H:%M:%S +0000", &utc);
    return text;
}

} // namespace

std::string VexaSmtpClient::Compose(const VexaSmtpMail& mail, const std::string& date) {
    std::string message;
    message += "Date: " + date + "\r\n";
    message += "From: <" + HeaderSafe(mail.From) + ">\r\n";
    message += "To: <" + HeaderSafe(mail.To) + ">\r\n";
    message += "Subject: " + EncodedWord(HeaderSafe(mail.Subject)) + "\r\n";
    message += "MIME-Version: 1.0\r\n";
    message += "Content-Type: text/plain; charset=utf-8\r\n";
    message += "Content-Transfer-Encoding: base64\r\n";
    message += "\r\n";
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(mail.Body.data());
    const std::string body = engine::codec::Base64::Encode({bytes, mail.Body.size()});
    for (std::size_t at = 0; at < body.size(); at += 76)
        message += body.substr(at, 76) + "\r\n";
    return message;
}

std::string VexaSmtpClient::ServerUrlOf(const std::string& server, int defaultPort) {
    if (server.find("://") != std::string::npos)
        return server;
    const bool hasPort = server.find(':') != std::string::npos;
    return "smtp://" + server + (hasPort ? "" : ":" + std::to_string(defaultPort));
}

std::string VexaSmtpClient::Send(const VexaSmtpMail& mail) {
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
    if (!curl)
        return "libcurl could not start";
    const std::string message = Compose(mail, RfcDate());
    Upload upload{&message, 0};
    curl_slist* recipients = curl_slist_append(nullptr, ("<" + HeaderSafe(mail.To) + ">").c_str());
    const std::string from = "<" + HeaderSafe(mail.From) + ">";
    char error[CURL_ERROR_SIZE] = {};
    CURL* handle = curl.get();
    curl_easy_setopt(handle, CURLOPT_URL, mail.ServerUrl.c_str());
    curl_easy_setopt(handle, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!mail.CaFile.empty())
        curl_easy_setopt(handle, CURLOPT_CAINFO, mail.CaFile.c_str());
    curl_easy_setopt(handle, CURLOPT_USERNAME, mail.UserName.c_str());
    curl_easy_setopt(handle, CURLOPT_PASSWORD, mail.Password.c_str());
    curl_easy_setopt(handle, CURLOPT_MAIL_FROM, from.c_str());
    curl_easy_setopt(handle, CURLOPT_MAIL_RCPT, recipients);
    curl_easy_setopt(handle, CURLOPT_READFUNCTION, &ReadUpload);
    curl_easy_setopt(handle, CURLOPT_READDATA, &upload);
    curl_easy_setopt(handle, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, std::min(mail.TimeoutSeconds, 10L));
    curl_easy_setopt(handle, CURLOPT_TIMEOUT, mail.TimeoutSeconds);
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, error);
    const CURLcode result = curl_easy_perform(handle);
    curl_slist_free_all(recipients);
    if (result == CURLE_OK)
        return std::string();
    return error[0] != '\0' ? std::string(error) : std::string(curl_easy_strerror(result));
}

bool VexaSendLimiter::TryTake(std::int64_t nowMilliseconds) {
    while (!m_Times.empty() && nowMilliseconds - m_Times.front() >= m_Window)
        m_Times.pop_front();
    if (static_cast<int>(m_Times.size()) >= m_Limit)
        return false;
    m_Times.push_back(nowMilliseconds);
    return true;
}
