// Web requests through libcurl against a server of our own on 127.0.0.1: the answer comes on
// the main thread in a later frame, with its status, type and a clear log line.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>

#include "engine/backends/curl/curl_web.h"
#include "engine/runtime.h"
#include "http_test_server.h"

namespace {

// One request with its limits, followed by the answer and the log line it must produce.
struct Fetch {
    const char* name;
    std::string path;  // on the local server; "refused" uses a closed port
    std::size_t maxBytes;
    long totalTimeoutMs;
    bool ok;
    int status;
    std::string contentType;
    std::size_t bodySize;
    std::string logLine;  // the start of the one line the request leaves in the log
};

class CurlWebTest : public ::testing::Test {
protected:
    void SetUp() override {
        // "/ok" a small JPEG-typed answer, "/big" 1 MiB, "/slow" two seconds late; anything else 404.
        using Route = test::HttpTestServer::Route;
        server_.route("/ok", Route::reply(200, "image/jpeg", std::string(1000, 'j')));
        server_.route("/big", Route::reply(200, "application/octet-stream", std::string(1 << 20, 'b')));
        server_.route("/slow", Route::reply(200, "text/plain", "late").after(2000));
        engine::RuntimeOptions options;
        options.echoLog = false;
        options.captureLog = true;
        options.web = std::make_unique<engine::backends::curl::CurlWeb>();
        runtime_ = std::make_unique<engine::Runtime>(std::move(options));
    }
    // Frames until the answer arrives (or a deadline passes); returns the frame it came in.
    std::optional<engine::backends::WebResponse> run(const engine::backends::WebRequest& request, int& frameOfAnswer) {
        // Sends the request and then steps the runtime until the callback has filled in the
        // answer. The result is empty if ten seconds of real time pass first.
        std::optional<engine::backends::WebResponse> answer;
        std::thread::id mainThread = std::this_thread::get_id();
        bool onMainThread = false;
        std::uint64_t asked = runtime_->time().frameCount();
        runtime_->web().get(request, [&](const engine::backends::WebResponse& r) {
            answer = r;
            onMainThread = std::this_thread::get_id() == mainThread;
        });
        // get() must not call back from inside itself, however quickly the request can be settled.
        EXPECT_FALSE(answer) << "answered before any frame";
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!answer && std::chrono::steady_clock::now() < deadline) {
            runtime_->step(1.0 / 60.0);
            // A step advances game time without waiting, so the sleep gives the transfer real time
            // to move on.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        EXPECT_TRUE(onMainThread);
        // Frames begun since the request was made; the callers expect at least 1.
        frameOfAnswer = static_cast<int>(runtime_->time().frameCount() - asked);
        return answer;
    }
    std::string lastLogLine() const {
        const auto& lines = runtime_->log().lines();
        return lines.empty() ? std::string{} : lines.back();
    }

    // Declared before the runtime and so destroyed after it: the client has stopped before its
    // server goes away.
    test::HttpTestServer server_;
    std::unique_ptr<engine::Runtime> runtime_;
};

TEST_F(CurlWebTest, EachOutcomeIsReportedWithItsOwnLogLine) {
    // A port on which nothing listens, so the connection itself fails.
    const std::string refused = "http://127.0.0.1:" + std::to_string(test::HttpTestServer::closedPort());
    // A failed request reports an empty body, even where the server did send one. The too-large
    // row asks for 1048576 bytes under a limit of 65536 and still keeps its status of 200 and its
    // type, because the headers had arrived. The slow and refused rows have no headers, hence
    // status 0. The refused row's log text stops before the reason, whose wording is left open.
    for (const Fetch& c : std::vector<Fetch>{
             {"success", "/ok", 4096, 5000, true, 200, "image/jpeg", 1000, "Web request: " + server_.url("/ok") + ": 200 image/jpeg, 1000 bytes"},
             {"404", "/missing", 4096, 5000, false, 404, "text/html", 0, "WARNING: Web request failed: " + server_.url("/missing") + ": HTTP status 404"},
             {"too large", "/big", 65536, 5000, false, 200, "application/octet-stream", 0, "WARNING: Web request failed: " + server_.url("/big") + ": answer larger than 65536 bytes"},
             {"slow", "/slow", 4096, 300, false, 0, "", 0, "WARNING: Web request failed: " + server_.url("/slow") + ": no answer within 300 ms"},
             {"refused", "refused", 4096, 5000, false, 0, "", 0, "WARNING: Web request failed: " + refused + "/ok: "},
         }) {
        engine::backends::WebRequest request;
        request.url = c.path == "refused" ? refused + "/ok" : server_.url(c.path);
        request.maxBytes = c.maxBytes;
        request.totalTimeoutMs = c.totalTimeoutMs;
        request.connectTimeoutMs = 1000;
        int frame = 0;
        auto start = std::chrono::steady_clock::now();
        auto answer = run(request, frame);
        ASSERT_TRUE(answer) << c.name;
        EXPECT_EQ(answer->ok, c.ok) << c.name << ": " << answer->error;
        EXPECT_EQ(answer->status, c.status) << c.name;
        EXPECT_EQ(answer->contentType, c.contentType) << c.name;
        EXPECT_EQ(answer->body.size(), c.bodySize) << c.name;
        // The error text is empty exactly when the request succeeded, so callers may go by either.
        EXPECT_EQ(answer->ok, answer->error.empty()) << c.name;
        EXPECT_GE(frame, 1) << c.name;
        // rfind with position 0 matches at the start and nowhere else, which makes this a "starts
        // with" test.
        EXPECT_EQ(lastLogLine().rfind(c.logLine, 0), 0u) << c.name << ": " << lastLogLine();
        EXPECT_EQ(runtime_->web().pending(), 0);
        if (std::string(c.name) == "slow") {
            // Given up at the timeout, long before the server would have answered.
            EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1500));
        }
    }
}

TEST_F(CurlWebTest, OnlyHttpsOrPlainHttpToThisMachineIsFetched) {
    // Plain http: is for tests and a developer's own server: this machine only, however the
    // address is dressed up.
    const std::string port = std::to_string(server_.port());
    for (const std::string& url : std::vector<std::string>{"file:///etc/passwd", "ftp://127.0.0.1/x", "gopher://x", "",
                                  "http://exa mple.com/", "http://example.com/ok",
                                  "http://127.0.0.1@example.com:" + port + "/ok", "http://user:pw@127.0.0.1:" + port + "/ok",
                                  "http://127.0.0.1.example.com:" + port + "/ok", "http://localhost.example.com/ok",
                                  "http://128.0.0.1:" + port + "/ok", "http://127.0.0.1:99999/ok",
                                  "http://127.0.0.1:" + port + "\\@example.com/ok"}) {
        engine::backends::WebRequest request;
        request.url = url;
        int frame = 0;
        auto answer = run(request, frame);
        ASSERT_TRUE(answer) << url;
        EXPECT_FALSE(answer->ok) << url;
        // The same message for all of them shows that they were turned down by the address rule
        // and not by a failed connection.
        EXPECT_EQ(answer->error, "not an https: link (plain http: only to this machine)") << url;
    }
    // Several of the addresses name the live server's port, so an empty request list shows that
    // nothing was sent to it.
    EXPECT_TRUE(server_.requests().empty());
    // The loopback in each of its spellings is fetched.
    for (const std::string& url : std::vector<std::string>{server_.url("/ok"), "http://localhost:" + port + "/ok", "http://LOCALHOST:" + port + "/ok"}) {
        engine::backends::WebRequest request;
        request.url = url;
        int frame = 0;
        auto answer = run(request, frame);
        ASSERT_TRUE(answer) << url;
        EXPECT_TRUE(answer->ok) << url << ": " << answer->error;
    }
}

// Checks the address rule by itself, with no runtime and no network.
TEST(WebAddresses, HttpsOrPlainHttpToThisMachine) {
    struct Case {
        const char* url;
        bool allowed;
    };
    for (const Case& c : {Case{"https://news.example/nf_0.jpg", true}, Case{"HTTPS://NEWS.EXAMPLE:8443/a", true},
                          Case{"https://[2001:db8::1]/a", true}, Case{"http://127.0.0.1:8000/nf_0.jpg", true},
                          Case{"http://localhost/a", true}, Case{"http://[::1]:80/a", true}, Case{"http://127.255.0.9/", true},
                          Case{"http://news.example/a", false}, Case{"http://10.0.0.1/a", false},
                          Case{"http://127.0.0.1.example/a", false}, Case{"http://0127.0.0.1/a", false},
                          Case{"http://127.0.0/a", false}, Case{"http://127.0.0.1.1/a", false},
                          Case{"http://127.0.0.256/a", false}, Case{"http://127.0.0.1@news.example/", false},
                          Case{"https://user@news.example/", false}, Case{"https://news.example:0/", false},
                          Case{"https://news.example:65536/", false}, Case{"https://news.example:/", false},
                          Case{"https:///a", false}, Case{"https://[::1/a", false}, Case{"https://a b/", false},
                          Case{"https://news.example\\@x/", false}, Case{"ftp://127.0.0.1/", false},
                          Case{"javascript:alert(1)", false}, Case{"", false}}) {
        EXPECT_EQ(engine::backends::isAllowedWebAddress(c.url), c.allowed) << c.url;
    }
    // The same host passes above; here the length of 3021 characters is what gets the address
    // refused.
    EXPECT_FALSE(engine::backends::isAllowedWebAddress("https://news.example/" + std::string(3000, 'a')));
}

TEST_F(CurlWebTest, AnswersWaitingWhenTheBackendGoesAreDropped) {
    engine::backends::WebRequest request;
    request.url = server_.url("/slow");
    bool called = false;
    // No frame is stepped after this, so a call could come only from tearing the runtime down.
    runtime_->web().get(request, [&](const engine::backends::WebResponse&) { called = true; });
    runtime_.reset();  // mid-transfer: the worker stops without waiting for the server
    EXPECT_FALSE(called);
}

TEST(OfflineWeb, FailsNextFrameAsOffline) {
    engine::RuntimeOptions options;
    options.echoLog = false;
    options.captureLog = true;
    // No web backend was put into the options, so this tests what the runtime uses by default.
    engine::Runtime runtime(std::move(options));
    std::optional<engine::backends::WebResponse> answer;
    engine::backends::WebRequest request;
    // An https address of allowed form, so the failure comes from being offline and not from the
    // address rule.
    request.url = "https://example.invalid/news.jpg";
    runtime.web().get(request, [&](const engine::backends::WebResponse& r) { answer = r; });
    // The request counts as pending until a frame delivers its answer, even though the outcome
    // needs no network.
    EXPECT_EQ(runtime.web().pending(), 1);
    EXPECT_FALSE(answer);
    runtime.step(1.0 / 60.0);
    ASSERT_TRUE(answer);
    EXPECT_FALSE(answer->ok);
    EXPECT_EQ(answer->error, "offline");
    EXPECT_EQ(runtime.web().pending(), 0);
    EXPECT_EQ(runtime.log().warningCount(), 1);
}

}  // namespace
