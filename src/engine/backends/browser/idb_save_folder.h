// The save folder in the browser's persistent storage: an IDBFS folder of emscripten's file
// system, loaded from IndexedDB before the game starts and copied back after every save
// (engine::atomicWrite tells it of each). Copies are coalesced: while one is under way, the
// saves that come meanwhile go in one more copy after it.
// Limits: one folder per page; IndexedDB is per site, so two tabs of the game share it (the
// later copy wins); a browser in private mode may keep it only for the session.
// Depends on: emscripten's file system with IDBFS (-lidbfs.js), the engine's storage hook.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace engine::backends::browser {

class IdbSaveFolder {
public:
    // `failed` hears a copy to IndexedDB that failed, with the browser's reason (on the main
    // thread, between frames): the first of each run of failures.
    using Failure = std::function<void(const std::string& error)>;
    using Loaded = std::function<void(bool ok, const std::string& error)>;

    // Mounts `folder` (made if missing), loads what IndexedDB holds of it and calls `loaded`
    // once that is done (a failure leaves the folder empty: the game starts as a first launch).
    // From then on every save is copied back. One instance for the page.
    IdbSaveFolder(std::string folder, Failure failed);
    ~IdbSaveFolder();
    IdbSaveFolder(const IdbSaveFolder&) = delete;
    IdbSaveFolder& operator=(const IdbSaveFolder&) = delete;
    void load(Loaded loaded);

    // A save file was written: copy the folder out (now, or after the copy under way).
    void saved(const std::string& path);
    // Save files whose copy to IndexedDB has completed.
    std::uint64_t filesFlushed() const { return flushed_; }
    std::uint64_t failures() const { return failures_; }
    bool flushing() const { return inFlight_; }

    // The page's answers (from the file system's callbacks).
    void loadDone(bool ok, const std::string& error);
    void flushDone(bool ok, const std::string& error);

private:
    void startFlush();

    std::string folder_;
    Failure failed_;
    Loaded loaded_;
    bool inFlight_ = false;
    std::uint64_t waiting_ = 0;     // saves written since the copy under way started
    std::uint64_t inThisCopy_ = 0;  // saves the copy under way carries
    std::uint64_t flushed_ = 0;
    std::uint64_t failures_ = 0;
    bool failing_ = false;  // the last copy failed
};

}  // namespace engine::backends::browser
