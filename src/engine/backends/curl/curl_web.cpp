/*
 * Checks an address, runs one blocking curl transfer for it and turns the outcome into a
 * WebResponse. CurlWeb wraps that in a queue: get() adds a job under the mutex, the worker takes
 * the oldest, calls fetch() with no lock held, and posts the answer to the queue recorded in the
 * job. The stop flag doubles as the transfer's cancel flag, so the destructor can end a running
 * download as well as an idle wait. The pending count and the alive flag are shared with posted
 * answers, which may outlive the object.
 */
#include "engine/backends/curl/curl_web.h"

#include <curl/curl.h>


namespace engine::backends::curl {

namespace {
// State the two curl callbacks reach through their user pointer. It sits on fetch()'s stack, which
// is enough because curl_easy_perform blocks until the callbacks are finished.
struct Transfer {
    engine::backends::WebResponse* response;
    std::size_t maxBytes;
    bool tooLarge = false;
    // Null means the transfer cannot be cancelled.
    const std::atomic<bool>* cancel;
};

// Returning a count other than the one curl handed over makes it fail the transfer. With a cap of
// 1000 and 900 bytes held, a chunk of 200 would make 1100, so none of it is kept; a chunk of 100
// lands exactly on the cap and passes.
std::size_t onBytes(char* data, std::size_t size, std::size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    std::size_t n = size * count;
    if (t->response->body.size() + n > t->maxBytes) {
        t->tooLarge = true;
        return 0;  // stops the transfer
    }
    t->response->body.insert(t->response->body.end(), data, data + n);
    return n;
}

// Nonzero makes curl end with CURLE_ABORTED_BY_CALLBACK, which fetch() reports as "cancelled".
int onProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    auto* t = static_cast<Transfer*>(user);
    return t->cancel && t->cancel->load() ? 1 : 0;
}

// The game's rule first, then curl's own reading of the host: the address fetched is the one
// that was checked, whatever odd form it takes.
bool allowedUrl(const std::string& url) {
    if (!engine::backends::isAllowedWebAddress(url)) return false;
    CURLU* parsed = curl_url();
    if (!parsed) return false;
    bool ok = false;
    if (curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK) {
        char* scheme = nullptr;
        char* host = nullptr;
        char* user = nullptr;
        const bool hasUser = curl_url_get(parsed, CURLUPART_USER, &user, 0) == CURLUE_OK;
        if (!hasUser && curl_url_get(parsed, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
            curl_url_get(parsed, CURLUPART_HOST, &host, 0) == CURLUE_OK) {
            const std::string s(scheme);
            ok = s == "https" || (s == "http" && engine::backends::isLoopbackHost(host));
        }
        // curl_free accepts null, so the parts that were not read need no check.
        curl_free(scheme);
        curl_free(host);
        curl_free(user);
    }
    curl_url_cleanup(parsed);
    return ok;
}

// curl_global_init is not thread-safe: done once, before the first worker starts.
void initCurlOnce() {
    // The language runs a local static's initializer once, even when several threads arrive
    // together; later calls do nothing.
    static const bool done = [] { return curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK; }();
    (void)done;
}
}  // namespace

engine::backends::WebResponse CurlWeb::fetch(const engine::backends::WebRequest& request, const std::atomic<bool>* cancel) {
    engine::backends::WebResponse response;
    if (!allowedUrl(request.url)) {
        response.error = "not an https: link (plain http: only to this machine)";
        return response;
    }
    initCurlOnce();
    CURL* curl = curl_easy_init();
    if (!curl) {
        response.error = "no transfer handle";
        return response;
    }
    Transfer transfer{&response, request.maxBytes, false, cancel};
    // Starts empty, so a first character of zero later means curl wrote no detail.
    char errorText[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // A redirect never leaves https: (nor reaches another host by plain http:).
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 3L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);  // no signals on a worker thread
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, request.connectTimeoutMs);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, request.totalTimeoutMs);
    // Lets curl refuse early when the server declares its size; onBytes catches answers that
    // declare none.
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxBytes));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, onBytes);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
    // Curl skips the progress callback unless this is switched off, and then cancel would go
    // unnoticed.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(curl, CURLOPT_USERAGENT, "shamble-road");
    CURLcode code = curl_easy_perform(curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    char* type = nullptr;
    // The text belongs to the handle, so it is copied before the cleanup below.
    if (curl_easy_getinfo(curl, CURLINFO_CONTENT_TYPE, &type) == CURLE_OK && type) response.contentType = type;
    curl_easy_cleanup(curl);

    // Tested first because a stop from onBytes reaches here as a plain write error, which the
    // general branch would otherwise describe.
    if (transfer.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        response.error = "answer larger than " + std::to_string(request.maxBytes) + " bytes";
    } else if (code == CURLE_OPERATION_TIMEDOUT) {
        response.error = "no answer within " + std::to_string(request.totalTimeoutMs) + " ms";
    } else if (code == CURLE_ABORTED_BY_CALLBACK) {
        response.error = "cancelled";
    } else if (code != CURLE_OK) {
        response.error = errorText[0] ? std::string(errorText) : std::string(curl_easy_strerror(code));
    } else if (status < 200 || status > 299) {
        response.error = "HTTP status " + std::to_string(status);
    }
    response.ok = response.error.empty();
    // A failed answer carries no partial body or error page; its status and content type stay.
    if (!response.ok) response.body.clear();
    return response;
}

CurlWeb::CurlWeb() {
    initCurlOnce();
    worker_ = std::thread([this] { work(); });
}

CurlWeb::~CurlWeb() {
    // Answers already posted look at this flag when they run, so their callbacks are dropped.
    alive_->store(false);
    {
        // Set under the lock so the worker cannot miss it between testing its condition and going
        // to sleep.
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
        jobs_.clear();
    }
    wake_.notify_all();
    worker_.join();
}

void CurlWeb::get(const engine::backends::WebRequest& request, engine::backends::WebCallback done) {
    ++*pending_;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // The queue is looked up here, on the caller's thread, and travels with the job to the
        // worker.
        jobs_.push_back({request, std::move(done), &engine::mainThreadQueue()});
    }
    wake_.notify_one();
}

void CurlWeb::work() {
    while (true) {
        Job job;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (stopping_) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        engine::backends::WebResponse response = fetch(job.request, &stopping_);
        // A stop during the transfer drops the answer instead of posting it.
        if (stopping_) return;
        // The game sees it on the main thread, at the start of the next frame.
        job.queue->post([alive = alive_, pending = pending_, url = job.request.url, done = std::move(job.done),
                         response = std::move(response)] {
            if (!alive->load()) return;
            // Lowered before the callback, so a callback that reads pending() no longer counts its
            // own request.
            --*pending;
            logWebResponse(url, response);
            if (done) done(response);
        });
    }
}

}  // namespace engine::backends::curl
