/*
 * Mails player feedback from the configured mailbox to that same mailbox. SendEmail gathers the
 * credentials, asks the rate limiter, picks the SMTP host and builds the body in the caller's
 * thread; SendOffLoop then hands the finished mail to a separate thread and waits for the result
 * on the frame loop. SendState is what the two sides share. A missing credential, a refused slot
 * or an unknown host ends the call with a logged warning.
 */
#include "framework/platform/PlatformComponentBase.h"

#include "engine/appfw/SettingComponent.h"
#include "engine/base/Application.h"
#include "engine/base/Clock.h"
#include "engine/runtime/Task.h"
#include "engine/runtime/Waits.h"
#include "framework/core/VexaDebug.h"
#include "framework/core/VexaGameEntryBase.h"
#include "framework/core/VexaTimeUtils.h"
#include "framework/platform/VexaActionName.h"

#include <atomic>
#include <memory>
#include <thread>
#include <utility>

namespace {

using Action = VexaConstant::ActionName;

// Owned jointly by the sending thread and the waiting coroutine, so it lives until the later of
// the two lets go.
struct SendState {
    std::atomic<bool> Done{false};
    std::string Error;
};

// The send runs on a thread of its own; the frame loop waits for it and logs the outcome. Nothing of the
// component is touched after the start, so the component may go meanwhile.
engine::Task<void> SendOffLoop(VexaSmtpMail mail) {
    auto state = std::make_shared<SendState>();
    std::thread([state, mail = std::move(mail)] {
        // Error must be complete before Done turns true: the atomic store publishes it, so the
        // loop can read Error without a lock once it has seen Done.
        state->Error = VexaSmtpClient::Send(mail);
        state->Done.store(true);
    }).detach();
    auto done = [state] { return state->Done.load(); };
    co_await engine::WaitUntil(done);
    if (state->Error.empty())
        VexaDebug::Log0(">>> send email  success");
    else
        VexaDebug::LogWarning0(">>> send email  fail " + state->Error);
}

std::string SettingText(const char* name) {
    const auto& setting = VexaGameEntryBase::Setting();
    return setting ? setting->GetString(name, "") : std::string();
}

} // namespace

void PlatformComponentBase::SendEmail(const std::string& title, const std::string& content,
                                      const std::string& customTags, const std::string& playerEmail) {
    // Filled only while the table is empty, so hosts put in beforehand are kept and these defaults
    // stay out.
    if (SMTP.Count() == 0) {
        SMTP.Set("@gmail.com", "smtp.gmail.com");
        SMTP.Set("@outlook.com", "smtp-mail.outlook.com");
        SMTP.Set("@yahoo.com", "smtp.mail.yahoo.com");
        SMTP.Set("@zoho.com", "smtp.zoho.com");
    }
    std::string address = CustomMethodByString(Action::FeedbackEmail, "");
    std::string password = CustomMethodByString(Action::FeedbackEmailPassword, "");
    if (address.empty())
        address = SettingText(Action::FeedbackEmail);
    if (password.empty())
        password = SettingText(Action::FeedbackEmailPassword);
    if (address.empty() || password.empty()) {
        VexaDebug::LogWarning0(">>> send email  Email or Password is null: no mail is sent until the settings \"" +
                               std::string(Action::FeedbackEmail) + "\" and \"" + Action::FeedbackEmailPassword +
                               "\" are set");
        return;
    }
    // Asked only after the credentials are known, so a call without a configured mailbox takes no
    // slot.
    if (!mEmailLimiter.TryTake(engine::Clock::UnixTimeMilliseconds())) {
        VexaDebug::LogWarning0(">>> send email  refused: " + std::to_string(EmailSendLimit) +
                               " mails were sent in the last minute");
        return;
    }
    // A server named in the settings wins; otherwise mSmtp must equal a key of the table, as
    // "@zoho.com" gives "smtp.zoho.com".
    std::string server = SettingText(EmailServerSetting);
    if (server.empty()) {
        const std::string* host = SMTP.Find(mSmtp);
        if (!host) {
            VexaDebug::LogWarning0(">>> send email  fail: no SMTP host for \"" + mSmtp + "\"");
            return;
        }
        server = *host;
    }

    // The builder is a member and still holds the text of the previous mail.
    contentBuilder.clear();
    contentBuilder += "MAILTYPE:Feedback\n";
    contentBuilder += "VERSION:" + engine::Application::Version() + "\n";
    contentBuilder += "PACKAGE:" + PackageName() + "\n";
    contentBuilder += "EMAIL:" + playerEmail + "\n";
    contentBuilder += "TIME:" + VexaTimeUtils::CurrentTime(true) + "\n";
    contentBuilder += "GAID:" + UniqueIdentifier() + "\n";
    contentBuilder += "DataTowerId:" + DataTowerId() + "\n";
    contentBuilder += customTags + "\n";
    contentBuilder += std::string(100, '-') + "\n";
    contentBuilder += content;

    VexaSmtpMail mail;
    mail.ServerUrl = VexaSmtpClient::ServerUrlOf(server, EmailPort);
    mail.UserName = address;
    mail.Password = std::move(password);
    mail.From = address;
    // The player's address is not a recipient; it appears only in the EMAIL line of the body.
    mail.To = address;
    mail.Subject = "【" + engine::Application::ProductName() + "】" + title;
    mail.Body = contentBuilder;
    mail.CaFile = SettingText(EmailCaFileSetting);
    SendOffLoop(std::move(mail)).Forget();
}
