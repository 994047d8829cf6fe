#include "engine/backends/browser/fetch_web.h"

#include <emscripten/emscripten.h>
#include <emscripten/em_js.h>
#include <emscripten/fetch.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>

#include "engine/main_thread_queue.h"

// Stops the page's request behind a fetch before the fetch is closed: closing alone forgets the
// request but lets it run on, and its later events would write into the closed fetch.
EM_JS(void, shamble_fetch_abort, (unsigned int id), {
    var xhr = Fetch.xhrs[id - 1];
    if (!xhr) return;
    xhr.onload = xhr.onerror = xhr.ontimeout = xhr.onprogress = xhr.onreadystatechange = null;
    xhr.abort();
})

namespace engine::backends::browser {

struct FetchWeb::Transfer {
    FetchWeb* owner = nullptr;
    engine::backends::WebRequest request;
    engine::backends::WebCallback done;
    emscripten_fetch_t* fetch = nullptr;
    bool closing = false;   // closed by us: the error it reports is ours
    bool tooLarge = false;  // cut off past the size cap
};

namespace {

// "Content-Type" among the answer's headers (the browser shows this one across sites too).
std::string contentTypeOf(emscripten_fetch_t* fetch) {
    const std::size_t length = emscripten_fetch_get_response_headers_length(fetch);
    if (length == 0) return {};
    std::string headers(length + 1, '\0');
    emscripten_fetch_get_response_headers(fetch, headers.data(), headers.size());
    headers.resize(std::strlen(headers.c_str()));
    std::string lower = headers;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const std::size_t at = lower.find("content-type:");
    if (at == std::string::npos) return {};
    std::size_t begin = at + 13;
    std::size_t end = headers.find_first_of("\r\n", begin);
    if (end == std::string::npos) end = headers.size();
    while (begin < end && headers[begin] == ' ') ++begin;
    while (end > begin && headers[end - 1] == ' ') --end;
    return headers.substr(begin, end - begin);
}

std::string tooLargeText(std::size_t maxBytes) { return "answer larger than " + std::to_string(maxBytes) + " bytes"; }

}  // namespace

// The fetch API's callbacks: plain functions, the transfer in the fetch's user data.
struct FetchCallbacks {
    static void succeeded(emscripten_fetch_t* fetch) {
        auto* t = static_cast<FetchWeb::Transfer*>(fetch->userData);
        if (!t) return;  // the backend went away
        engine::backends::WebResponse response;
        response.status = fetch->status;
        response.contentType = contentTypeOf(fetch);
        if (fetch->numBytes > t->request.maxBytes) {
            response.error = tooLargeText(t->request.maxBytes);
        } else if (fetch->status < 200 || fetch->status > 299) {
            response.error = "HTTP status " + std::to_string(fetch->status);
        } else {
            response.ok = true;
            response.body.assign(reinterpret_cast<const std::uint8_t*>(fetch->data),
                                 reinterpret_cast<const std::uint8_t*>(fetch->data) + fetch->numBytes);
        }
        t->closing = true;
        emscripten_fetch_close(fetch);
        t->owner->answer(t, std::move(response));
    }

    static void failed(emscripten_fetch_t* fetch) {
        auto* t = static_cast<FetchWeb::Transfer*>(fetch->userData);
        if (!t) return;  // the backend went away
        engine::backends::WebResponse response;
        if (t->tooLarge) {
            response.error = tooLargeText(t->request.maxBytes);
        } else if (fetch->status > 0 && fetch->status < 600) {
            response.status = fetch->status;
            response.error = "HTTP status " + std::to_string(fetch->status);
        } else {
            // The page is told nothing more: no network, a refused connection, a site without
            // CORS headers for us, or the timeout.
            response.error = "no answer (offline, refused, not allowed across sites, or timed out)";
        }
        const bool ours = t->closing;
        t->closing = true;
        // A close of ours is under way and frees the fetch itself.
        if (!ours) emscripten_fetch_close(fetch);
        t->owner->answer(t, std::move(response));
    }

    static void progressed(emscripten_fetch_t* fetch) {
        auto* t = static_cast<FetchWeb::Transfer*>(fetch->userData);
        if (!t || t->closing) return;
        const std::uint64_t received = fetch->dataOffset + fetch->numBytes;
        if (fetch->totalBytes > t->request.maxBytes || received > t->request.maxBytes) {
            // Cut off now rather than hold an answer we would refuse: the close reports it as
            // failed, which answers "too large".
            t->tooLarge = true;
            t->closing = true;
            shamble_fetch_abort(fetch->id);
            emscripten_fetch_close(fetch);
        }
    }
};

FetchWeb::~FetchWeb() {
    alive_->store(false);
    // Closing reports each as failed, which removes it from the set: take them out first.
    std::set<Transfer*> open;
    open.swap(transfers_);
    for (Transfer* t : open) {
        t->owner = nullptr;
        if (!t->closing) {
            t->closing = true;
            t->fetch->userData = nullptr;
            shamble_fetch_abort(t->fetch->id);
            emscripten_fetch_close(t->fetch);
        }
        delete t;
    }
}

void FetchWeb::answer(Transfer* transfer, engine::backends::WebResponse response) {
    if (!transfer->owner) return;  // the backend is going away
    transfers_.erase(transfer);
    // The game sees it on the main thread, at the start of a frame, never inside get().
    engine::mainThreadQueue().post([alive = alive_, pending = pending_, url = transfer->request.url,
                                    done = std::move(transfer->done), response = std::move(response)] {
        if (!alive->load()) return;
        --*pending;
        logWebResponse(url, response);
        if (done) done(response);
    });
    delete transfer;
}

void FetchWeb::get(const engine::backends::WebRequest& request, engine::backends::WebCallback done) {
    ++*pending_;
    auto* t = new Transfer{this, request, std::move(done)};
    if (!engine::backends::isAllowedWebAddress(request.url)) {
        engine::backends::WebResponse refused;
        refused.error = "address not allowed (https: only, http: only to this machine)";
        transfers_.insert(t);
        answer(t, std::move(refused));
        return;
    }
    emscripten_fetch_attr_t attributes;
    emscripten_fetch_attr_init(&attributes);
    std::strcpy(attributes.requestMethod, "GET");
    attributes.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    attributes.timeoutMSecs = static_cast<unsigned long>(std::max(1L, request.totalTimeoutMs));
    attributes.userData = t;
    attributes.onsuccess = &FetchCallbacks::succeeded;
    attributes.onerror = &FetchCallbacks::failed;
    attributes.onprogress = &FetchCallbacks::progressed;
    transfers_.insert(t);
    t->fetch = emscripten_fetch(&attributes, request.url.c_str());
}

}  // namespace engine::backends::browser
