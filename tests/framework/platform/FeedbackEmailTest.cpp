#include "engine/appfw/Framework.h"
#include "engine/appfw/SettingComponent.h"
#include "engine/base/Application.h"
#include "engine/base/Clock.h"
#include "engine/base/ProcessState.h"
#include "engine/testing/World.h"
#include "framework/core/VexaGameEntryBase.h"
#include "framework/platform/PlatformComponentBase.h"
#include "framework/platform/VexaPlatformInterface.h"
#include "framework/platform/VexaSmtpMail.h"
#include "tests/support/CaseName.h"
#include "tests/support/PythonServer.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr const char* kAddress = "mailbox@example.org";
constexpr const char* kPassword = "pa55-word-never-logged";
constexpr const char* kPlayer = "player@example.net";

// An SMTP server on 127.0.0.1 for a minute at most: STARTTLS with the given certificate (when given) and
// authentication by one login and password. Every message it accepts is appended to the output file as one JSON
// line: envelope, headers, decoded body, and whether TLS and login were in force.
constexpr const char* kSmtpServer = R"(import asyncio, email, json, ssl, sys
from email import policy
from aiosmtpd.smtp import SMTP, AuthResult, LoginPassword
out, login, password, cert, key = sys.argv[1:6]

class Handler:
    async def handle_DATA(self, server, session, envelope):
        message = email.message_from_bytes(envelope.content, policy=policy.default)
        record = {"mail_from": envelope.mail_from, "rcpt_tos": list(envelope.rcpt_tos),
                  "from": str(message["From"]), "to": str(message["To"]), "subject": str(message["Subject"]),
                  "body": message.get_content(), "tls": getattr(session, "ssl", None) is not None,
                  "authenticated": bool(getattr(session, "authenticated", False))}
        with open(out, "a") as file:
            file.write(json.dumps(record) + "\n")
        return "250 OK"

def authenticate(server, session, envelope, mechanism, data):
    ok = isinstance(data, LoginPassword) and data.login.decode() == login and data.password.decode() == password
    return AuthResult(success=ok, handled=False)

def make():
    if cert:
        context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
        context.load_cert_chain(cert, key)
        return SMTP(Handler(), tls_context=context, require_starttls=True, authenticator=authenticate,
                    auth_require_tls=True)
    return SMTP(Handler(), authenticator=authenticate, auth_require_tls=False)

async def main():
    server = await asyncio.get_running_loop().create_server(make, "127.0.0.1", 0)
    print(server.sockets[0].getsockname()[1], flush=True)
    await asyncio.sleep(60)

asyncio.run(main())
)";

// Answers the two mailbox actions as the native side would; empty answers leave the settings to speak.
class MailBridge : public VexaPlatformInterface {
public:
    std::string CustomMethodByString(const std::string& eventName, const std::string& param) override {
        (void)param;
        if (eventName == "FeedbackEmail")
            return Address;
        if (eventName == "FeedbackEmailPassword")
            return Password;
        return std::string();
    }
    std::string Address;
    std::string Password;
};

class MailPlatform : public PlatformComponentBase {
public:
    std::string UniqueIdentifier() override { return "gaid-1"; }
    bool IsDebug() override { return false; }
};

class FeedbackEmail : public ::testing::Test {
protected:
    FeedbackEmail() : world(engine::testing::WorldOptions{.CreateComponents = true}) {
        engine::ResetProcessState();
        engine::Application::SetProductName("Wordy");
        setting = engine::appfw::Framework::Get<engine::appfw::SettingComponent>();
        VexaGameEntryBase::SetSetting(setting);
        platform = std::make_shared<MailPlatform>();
        bridge = std::make_shared<MailBridge>();
        platform->mPlatform = bridge;
    }
    ~FeedbackEmail() override {
        VexaGameEntryBase::SetSetting(nullptr);
        engine::ResetProcessState();
    }

    void Credentials(const std::string& address, const std::string& password) {
        setting->SetString("FeedbackEmail", address);
        setting->SetString("FeedbackEmailPassword", password);
    }
    // A server that refuses every connection.
    void ClosedServer() { setting->SetString(PlatformComponentBase::EmailServerSetting, "127.0.0.1:1"); }

    // Steps frames in real time until `count` send outcomes were logged.
    bool WaitForOutcomes(std::size_t count) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (Outcomes() < count && std::chrono::steady_clock::now() < deadline) {
            world.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return Outcomes() >= count;
    }
    std::size_t Outcomes() {
        return world.Logs().CountContaining(">>> send email  success") +
               world.Logs().CountContaining(">>> send email  fail");
    }
    bool PasswordLogged() { return world.Logs().Contains(kPassword); }

    engine::testing::World world;
    std::shared_ptr<engine::appfw::SettingComponent> setting;
    std::shared_ptr<MailPlatform> platform;
    std::shared_ptr<MailBridge> bridge;
};

TEST_F(FeedbackEmail, WithoutCredentialsOneLineSaysWhyAndNothingIsBuilt) {
    platform->contentBuilder = "previous";
    setting->SetString("FeedbackEmail", kAddress);

    platform->SendEmail("Feedback", "hello", "", kPlayer);

    EXPECT_EQ(world.Logs().CountContaining("Email or Password is null"), 1u);
    EXPECT_EQ(platform->contentBuilder, "previous");
    world.RunFor(1.0f);
    EXPECT_EQ(Outcomes(), 0u);
}

TEST_F(FeedbackEmail, BodyHasTheLabelledLinesThenTheTagsTheRuleAndTheText) {
    Credentials(kAddress, kPassword);
    ClosedServer();

    platform->SendEmail("Feedback", "", "", kPlayer);

    std::vector<std::string> lines;
    std::stringstream body(platform->contentBuilder + "\n");
    for (std::string line; std::getline(body, line);)
        lines.push_back(line);
    ASSERT_EQ(lines.size(), 10u) << platform->contentBuilder;
    const std::vector<std::string> labels{
        "MAILTYPE:Feedback", "VERSION:",    "PACKAGE:", "EMAIL:" + std::string(kPlayer), "TIME:",
        "GAID:gaid-1",       "DataTowerId:"};
    for (std::size_t i = 0; i < labels.size(); ++i)
        EXPECT_EQ(lines[i].rfind(labels[i], 0), 0u) << lines[i];
    EXPECT_EQ(lines[7], "");
    EXPECT_EQ(lines[8], std::string(100, '-'));
    EXPECT_EQ(lines[9], "");
    EXPECT_TRUE(platform->contentBuilder.ends_with(std::string(100, '-') + "\n"));
    ASSERT_TRUE(WaitForOutcomes(1));
    EXPECT_FALSE(PasswordLogged());
}

TEST_F(FeedbackEmail, AFewSendsAMinuteAtMost) {
    Credentials(kAddress, kPassword);
    ClosedServer();
    for (int i = 0; i < PlatformComponentBase::EmailSendLimit + 1; ++i)
        platform->SendEmail("Feedback", "try " + std::to_string(i), "", kPlayer);
    EXPECT_EQ(world.Logs().CountContaining("refused"), 1u);
    EXPECT_EQ(platform->contentBuilder.find("try 3"), std::string::npos) << "the refused send builds nothing";

    engine::Clock::Advance(engine::TimeSpan::FromSeconds(59));
    platform->SendEmail("Feedback", "early", "", kPlayer);
    EXPECT_EQ(world.Logs().CountContaining("refused"), 2u);
    engine::Clock::Advance(engine::TimeSpan::FromSeconds(1));
    platform->SendEmail("Feedback", "later", "", kPlayer);
    EXPECT_EQ(world.Logs().CountContaining("refused"), 2u);
    ASSERT_TRUE(WaitForOutcomes(4));
}

struct LimitCase {
    std::string name;
    std::vector<std::int64_t> times;
    std::vector<bool> taken;
};

class SendLimiter : public ::testing::TestWithParam<LimitCase> {};

TEST_P(SendLimiter, KeepsASlidingWindow) {
    VexaSendLimiter limiter(2, 1000);
    std::vector<bool> taken;
    for (std::int64_t time : GetParam().times)
        taken.push_back(limiter.TryTake(time));
    EXPECT_EQ(taken, GetParam().taken);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SendLimiter,
    ::testing::Values(LimitCase{"UpToTheLimit", {0, 10, 20}, {true, true, false}},
                      LimitCase{"WindowPassed", {0, 10, 1000}, {true, true, true}},
                      LimitCase{"RefusalsDoNotCount", {0, 10, 500, 999, 1010}, {true, true, false, false, true}},
                      LimitCase{"JustInsideTheWindow", {0, 10, 999}, {true, true, false}}),
    engine::testing::NameField());

// A real submission to a loopback SMTP server.
class FeedbackEmailServer : public FeedbackEmail {
protected:
    static void SetUpTestSuite() {
        s_Python = engine::testing::PythonServer::FindPython({"/usr/bin/python3", "python3"}, {"aiosmtpd"});
        if (!s_Python || std::system("openssl version >/dev/null 2>&1") != 0)
            return;
        s_Folder = std::filesystem::temp_directory_path() / ("vexa-smtp-" + std::to_string(::getpid()));
        std::filesystem::create_directories(s_Folder);
        std::ofstream(s_Folder / "smtp.py") << kSmtpServer;
        const std::string command = "openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj /CN=127.0.0.1 -addext "
                                    "subjectAltName=IP:127.0.0.1,DNS:localhost -keyout '" +
                                    (s_Folder / "key.pem").string() + "' -out '" + (s_Folder / "cert.pem").string() +
                                    "' >/dev/null 2>&1";
        s_Ready = std::system(command.c_str()) == 0;
    }
    static void TearDownTestSuite() {
        if (!s_Folder.empty())
            std::filesystem::remove_all(s_Folder);
    }

    void SetUp() override {
        if (!s_Python)
            GTEST_SKIP() << "no python3 with aiosmtpd (Debian package python3-aiosmtpd)";
        if (!s_Ready)
            GTEST_SKIP() << "openssl could not make the test certificate";
    }

    // Starts the server (with STARTTLS unless plain) and points the settings at it.
    void StartServer(bool tls = true) {
        inbox = s_Folder / ("inbox-" + std::to_string(++s_Servers) + ".jsonl");
        const std::string cert = tls ? (s_Folder / "cert.pem").string() : std::string();
        const std::string key = tls ? (s_Folder / "key.pem").string() : std::string();
        server = std::make_unique<engine::testing::PythonServer>(
            *s_Python, (s_Folder / "smtp.py").string(),
            std::vector<std::string>{inbox.string(), kAddress, kPassword, cert, key});
        ASSERT_GT(server->Port(), 0) << "the SMTP server did not start";
        setting->SetString(PlatformComponentBase::EmailServerSetting, "127.0.0.1:" + std::to_string(server->Port()));
        setting->SetString(PlatformComponentBase::EmailCaFileSetting, (s_Folder / "cert.pem").string());
    }

    std::vector<nlohmann::json> Received() const {
        std::vector<nlohmann::json> messages;
        std::ifstream file(inbox);
        for (std::string line; std::getline(file, line);)
            messages.push_back(nlohmann::json::parse(line));
        return messages;
    }

    static inline std::optional<std::string> s_Python;
    static inline std::filesystem::path s_Folder;
    static inline bool s_Ready = false;
    static inline int s_Servers = 0;
    std::unique_ptr<engine::testing::PythonServer> server;
    std::filesystem::path inbox;
};

TEST_F(FeedbackEmailServer, MailGoesFromTheMailboxToItselfOverTls) {
    StartServer();
    Credentials(kAddress, kPassword);

    platform->SendEmail("Plinthora", "The game is fun.\nMore levels, please.", "CHANNEL:test", kPlayer);
    ASSERT_TRUE(WaitForOutcomes(1));

    EXPECT_EQ(world.Logs().CountContaining(">>> send email  success"), 1u);
    const std::vector<nlohmann::json> received = Received();
    ASSERT_EQ(received.size(), 1u);
    const nlohmann::json& mail = received[0];
    EXPECT_EQ(mail["subject"], "【Wordy】Plinthora");
    EXPECT_EQ(mail["mail_from"], kAddress);
    EXPECT_EQ(mail["rcpt_tos"], nlohmann::json::array({kAddress}));
    EXPECT_EQ(mail["from"], kAddress);
    EXPECT_EQ(mail["to"], kAddress);
    EXPECT_TRUE(mail["tls"].get<bool>());
    EXPECT_TRUE(mail["authenticated"].get<bool>());
    std::vector<std::string> lines;
    std::stringstream body(mail["body"].get<std::string>());
    for (std::string line; std::getline(body, line);)
        lines.push_back(line);
    ASSERT_EQ(lines.size(), 11u) << mail["body"];
    EXPECT_EQ(lines[0], "MAILTYPE:Feedback");
    EXPECT_EQ(lines[1], "VERSION:" + engine::Application::Version());
    EXPECT_EQ(lines[3], "EMAIL:" + std::string(kPlayer));
    EXPECT_EQ(lines[7], "CHANNEL:test");
    EXPECT_EQ(lines[8], std::string(100, '-'));
    EXPECT_EQ(lines[9], "The game is fun.");
    EXPECT_EQ(lines[10], "More levels, please.");
    EXPECT_FALSE(PasswordLogged());
}

TEST_F(FeedbackEmailServer, NativeAnswersComeBeforeTheSettings) {
    StartServer();
    Credentials("other@example.org", "other-password");
    bridge->Address = kAddress;
    bridge->Password = kPassword;

    platform->SendEmail("Plinthora", "hi", "", kPlayer);
    ASSERT_TRUE(WaitForOutcomes(1));

    const std::vector<nlohmann::json> received = Received();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0]["mail_from"], kAddress);
}

struct RefusedServerCase {
    std::string name;
    bool tls;
    std::string password;
    bool trusted;
};

class FeedbackEmailRefused : public FeedbackEmailServer, public ::testing::WithParamInterface<RefusedServerCase> {};

TEST_P(FeedbackEmailRefused, NothingIsDeliveredAndTheFailureIsLogged) {
    StartServer(GetParam().tls);
    if (!GetParam().trusted)
        setting->SetString(PlatformComponentBase::EmailCaFileSetting, "");
    Credentials(kAddress, GetParam().password);

    platform->SendEmail("Plinthora", "hi", "", kPlayer);
    ASSERT_TRUE(WaitForOutcomes(1));

    EXPECT_EQ(world.Logs().CountContaining(">>> send email  fail"), 1u);
    EXPECT_TRUE(Received().empty());
    EXPECT_FALSE(world.Logs().Contains(GetParam().password));
}

INSTANTIATE_TEST_SUITE_P(Cases, FeedbackEmailRefused,
                         ::testing::Values(RefusedServerCase{"WrongPassword", true, "wrong-password-123", true},
                                           RefusedServerCase{"ServerWithoutTls", false, kPassword, true},
                                           RefusedServerCase{"UntrustedCertificate", true, kPassword, false}),
                         engine::testing::NameField());

} // namespace
