// The page's entry: reads the page's query, loads the save folder from the browser's
// IndexedDB, then runs the game one step per animation frame. Exports the hooks the page's
// window.shamble reads (frames stepped, the summary, ready, saves flushed).
#include <emscripten/emscripten.h>
#include <emscripten/em_js.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

#include "app/browser_loop.h"
#include "app/page_query.h"
#include "engine/backends/browser/idb_save_folder.h"

// The page's own steps: the loading bar goes once the game runs, or says why it cannot.
EM_JS(void, shamble_page_started, (), {
    if (Module.onGameStarted) Module.onGameStarted();
})
EM_JS(void, shamble_page_failed, (const char* problem), {
    if (Module.onGameFailed) Module.onGameFailed(UTF8ToString(problem));
})

namespace {

std::unique_ptr<engine::backends::browser::IdbSaveFolder> gSaves;
std::unique_ptr<app::BrowserLoop> gLoop;
app::PageQuery gQuery;

void stepFrame() {
    if (!gLoop || !gLoop->frame()) emscripten_cancel_main_loop();
}

void start(bool savesLoaded, const std::string& loadProblem) {
    gLoop = std::make_unique<app::BrowserLoop>(std::move(gQuery), savesLoaded, loadProblem);
    if (!gLoop->ok()) {
        std::fprintf(stderr, "ERROR: The game cannot run on this page: %s\n", gLoop->problem().c_str());
        shamble_page_failed(gLoop->problem().c_str());
        return;
    }
    shamble_page_started();
    // 0: at the browser's own pace (requestAnimationFrame); main has returned already.
    emscripten_set_main_loop(&stepFrame, 0, 0);
}

}  // namespace

// location.search, at most `size` bytes with its end.
EM_JS(void, shamble_page_query, (char* out, int size), {
    stringToUTF8((typeof location !== "undefined" && location.search) ? location.search : "", out, size);
})

extern "C" {
EMSCRIPTEN_KEEPALIVE double shamble_frame() { return gLoop ? static_cast<double>(gLoop->frames()) : 0.0; }
EMSCRIPTEN_KEEPALIVE const char* shamble_summary() {
    static std::string summary;
    summary = gLoop ? gLoop->summaryJson() : std::string("{}");
    return summary.c_str();
}
EMSCRIPTEN_KEEPALIVE double shamble_runner_x() { return gLoop ? gLoop->runnerX() : std::nan(""); }
EMSCRIPTEN_KEEPALIVE int shamble_ready() { return gLoop && gLoop->ready() ? 1 : 0; }
EMSCRIPTEN_KEEPALIVE double shamble_saved() { return gSaves ? static_cast<double>(gSaves->filesFlushed()) : 0.0; }
}

int main() {
    char query[4096] = {};
    shamble_page_query(query, static_cast<int>(sizeof query));
    gQuery = app::parsePageQuery(query);
    gSaves = std::make_unique<engine::backends::browser::IdbSaveFolder>(
        app::kBrowserSaveFolder, [](const std::string& error) {
            if (gLoop) gLoop->saveFlushFailed(error);
        });
    // The game starts once the saves are in the folder, so its first read finds them.
    gSaves->load([](bool ok, const std::string& error) { start(ok, error); });
    return 0;
}
