// Web requests through libcurl against a server of our own on 127.0.0.1: the answer comes on
// the main thread in a later frame, with its status, type and a clear log line.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>

#include "engine/backends/curl/curl_web.h"
#include "engine/backends/curl/local_http_server.h"
#include "engine/runtime.h"

namespace {

struct Case {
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
        engine::RuntimeOptions options;
        options.echoLog = false;
        options.captureLog = true;
        options.web = std::make_unique<engine::backends::curl::CurlWeb>();
        runtime_ = std::make_unique<engine::Runtime>(std::move(options));
    }
    // Frames until the answer arrives (or a deadline passes); returns the frame it came in.
    std::optional<engine::backends::WebResponse> run(const engine::backends::WebRequest& request, int& frameOfAnswer) {
        std::optional<engine::backends::WebResponse> answer;
        std::thread::id mainThread = std::this_thread::get_id();
        bool onMainThread = false;
        std::uint64_t asked = runtime_->time().frameCount();
        runtime_->web().get(request, [&](const engine::backends::WebResponse& r) {
            answer = r;
            onMainThread = std::this_thread::get_id() == mainThread;
        });
        EXPECT_FALSE(answer) << "answered before any frame";
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!answer && std::chrono::steady_clock::now() < deadline) {
            runtime_->step(1.0 / 60.0);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        EXPECT_TRUE(onMainThread);
        frameOfAnswer = static_cast<int>(runtime_->time().frameCount() - asked);
        return answer;
    }
    std::string lastLogLine() const {
        const auto& lines = runtime_->log().lines();
        return lines.empty() ? std::string{} : lines.back();
    }

    webtest::LocalHttpServer server_;
    std::unique_ptr<engine::Runtime> runtime_;
};

TEST_F(CurlWebTest, EachOutcomeIsReportedWithItsOwnLogLine) {
    const std::string refused = "http://127.0.0.1:" + std::to_string(webtest::LocalHttpServer::closedPort());
    for (const Case& c : std::vector<Case>{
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
        EXPECT_EQ(answer->ok, answer->error.empty()) << c.name;
        EXPECT_GE(frame, 1) << c.name;
        EXPECT_EQ(lastLogLine().rfind(c.logLine, 0), 0u) << c.name << ": " << lastLogLine();
        EXPECT_EQ(runtime_->web().pending(), 0);
        if (std::string(c.name) == "slow") {
            // Given up at the timeout, long before the server would have answered.
            EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1500));
        }
    }
}

TEST_F(CurlWebTest, OnlyWebLinksAreFetched) {
    for (const char* url : {"file:///etc/passwd", "ftp://127.0.0.1/x", "gopher://x", "", "http://exa mple.com/"}) {
        engine::backends::WebRequest request;
        request.url = url;
        int frame = 0;
        auto answer = run(request, frame);
        ASSERT_TRUE(answer) << url;
        EXPECT_FALSE(answer->ok) << url;
        EXPECT_EQ(answer->error, "not an http: or https: link") << url;
    }
    EXPECT_EQ(server_.requestsSeen(), 0);
}

TEST_F(CurlWebTest, AnswersWaitingWhenTheBackendGoesAreDropped) {
    engine::backends::WebRequest request;
    request.url = server_.url("/slow");
    bool called = false;
    runtime_->web().get(request, [&](const engine::backends::WebResponse&) { called = true; });
    runtime_.reset();  // mid-transfer: the worker stops without waiting for the server
    EXPECT_FALSE(called);
}

TEST(OfflineWeb, FailsNextFrameAsOffline) {
    engine::RuntimeOptions options;
    options.echoLog = false;
    options.captureLog = true;
    engine::Runtime runtime(std::move(options));
    std::optional<engine::backends::WebResponse> answer;
    engine::backends::WebRequest request;
    request.url = "https://example.invalid/news.jpg";
    runtime.web().get(request, [&](const engine::backends::WebResponse& r) { answer = r; });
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
