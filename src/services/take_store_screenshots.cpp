/*
 * On the frame the key is released, builds a numbered path under the save folder and asks the
 * renderer for an enlarged capture there. A missing or read-only save folder, or one where the
 * subfolder can't be made, ends the attempt with a warning.
 */
#include "services/take_store_screenshots.h"

#include "core/aux_functions.h"
#include "engine/backends/renderer.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/storage.h"

int clTakeStoreScreenshots::pCounter = 0;

std::string clTakeStoreScreenshots::mFileName(int aNumber) {
    return "screen_" + std::string(aNumber < 10 ? "0" : "") + std::to_string(aNumber) + ".png";
}

void clTakeStoreScreenshots::onLateUpdate() {
    if (!engine::input().keyReleased(engine::Key::StoreShot)) return;
    const std::string save = clAuxFunctions::mGetApplicationSavePath();
    if (save.empty() || !engine::storage().canWrite()) {
        engine::log().warning("Store picture not taken: no save folder");
        return;
    }
    const std::string folder = save + "screenshots/";
    std::string error;
    if (!engine::makeFolders(folder, &error)) {
        engine::log().warning("Store picture not taken: " + error);
        return;
    }
    // Raised only after the folder is there, so a refused attempt uses up no number. It starts at
    // 0 in each run, which makes the first name screen_01.png.
    ++pCounter;
    const std::string path = folder + mFileName(pCounter);
    if (engine::backends::renderer().captureLarge(path, cSUPERSIZE)) engine::log().info("Store picture: " + path);
}
