#include "engine/backends/browser/idb_save_folder.h"

#include <emscripten/emscripten.h>
#include <emscripten/em_js.h>

#include "engine/storage.h"

namespace {
engine::backends::browser::IdbSaveFolder* gFolder = nullptr;
}  // namespace

// The file system's callbacks reach the folder through these.
extern "C" {
EMSCRIPTEN_KEEPALIVE void shamble_idb_loaded(int ok, const char* error) {
    if (gFolder) gFolder->loadDone(ok != 0, error ? error : "");
}
EMSCRIPTEN_KEEPALIVE void shamble_idb_flushed(int ok, const char* error) {
    if (gFolder) gFolder->flushDone(ok != 0, error ? error : "");
}
}

EM_JS(void, shamble_idb_mount_and_load, (const char* folder), {
    var path = UTF8ToString(folder);
    var report = function(error) {
        var text = error ? String(error.message || error) : "";
        var bytes = lengthBytesUTF8(text) + 1;
        var top = stackSave();
        var buffer = stackAlloc(bytes);
        stringToUTF8(text, buffer, bytes);
        _shamble_idb_loaded(error ? 0 : 1, buffer);
        stackRestore(top);
    };
    try {
        try { FS.mkdir(path); } catch (e) { /* there already */ }
        FS.mount(IDBFS, {}, path);
        FS.syncfs(true, report);
    } catch (e) {
        report(e);
    }
})

EM_JS(void, shamble_idb_flush, (), {
    FS.syncfs(false, function(error) {
        var text = error ? String(error.message || error) : "";
        var bytes = lengthBytesUTF8(text) + 1;
        var top = stackSave();
        var buffer = stackAlloc(bytes);
        stringToUTF8(text, buffer, bytes);
        _shamble_idb_flushed(error ? 0 : 1, buffer);
        stackRestore(top);
    });
})

namespace engine::backends::browser {

IdbSaveFolder::IdbSaveFolder(std::string folder, Failure failed) : folder_(std::move(folder)), failed_(std::move(failed)) {
    gFolder = this;
    engine::setSaveListener([this](const std::string& path) { saved(path); });
}

IdbSaveFolder::~IdbSaveFolder() {
    engine::setSaveListener(nullptr);
    if (gFolder == this) gFolder = nullptr;
}

void IdbSaveFolder::load(Loaded loaded) {
    loaded_ = std::move(loaded);
    shamble_idb_mount_and_load(folder_.c_str());
}

void IdbSaveFolder::loadDone(bool ok, const std::string& error) {
    Loaded loaded = std::move(loaded_);
    loaded_ = nullptr;
    if (loaded) loaded(ok, error);
}

void IdbSaveFolder::saved(const std::string& path) {
    // Only what lives in the folder goes to IndexedDB.
    if (path.rfind(folder_, 0) != 0) return;
    ++waiting_;
    if (!inFlight_) startFlush();
}

void IdbSaveFolder::startFlush() {
    inFlight_ = true;
    inThisCopy_ = waiting_;
    waiting_ = 0;
    shamble_idb_flush();
}

void IdbSaveFolder::flushDone(bool ok, const std::string& error) {
    inFlight_ = false;
    if (ok) {
        flushed_ += inThisCopy_;
        failing_ = false;
    } else {
        ++failures_;
        // Those saves go again with the next copy: the next save retries them all.
        waiting_ += inThisCopy_;
        // Said once for a run of failures, not at every save while the storage stays refused.
        if (failed_ && !failing_) failed_(error.empty() ? std::string("IndexedDB refused the copy") : error);
        failing_ = true;
    }
    inThisCopy_ = 0;
    // Saves written while this copy ran need one more; after a failure, wait for the next save.
    if (ok && waiting_ > 0) startFlush();
}

}  // namespace engine::backends::browser
