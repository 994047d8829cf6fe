/*
 * Records the real length of each frame in a ring and, while the debug overlay is visible, logs to
 * it the frame times and how much of the object pool is in use. Recording goes on while the
 * overlay is hidden, so opening it shows figures for frames already past. The pool is reached
 * through the current run; without one, a single line says so.
 */
#include "app/debug_overlay_feed.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "core/game_refs.h"
#include "core/generic_holder.h"
#include "engine/input.h"
#include "engine/time.h"
#include "run/enemies/enemy_base.h"
#include "run/enemies/enemy_factory.h"
#include "run/engine.h"
#include "services/debug.h"

namespace app {

bool DebugOverlayFeed::builtIn() {
#if defined(SHAMBLE_DEBUG_OVERLAY)
    return true;
#else
    return false;
#endif
}

std::string DebugOverlayFeed::frameFigures(std::span<const float> aSeconds) {
    // back() on an empty span is undefined and the mean would divide by zero, so no frames get
    // words instead of figures.
    if (aSeconds.empty()) return "no frames yet";
    float sum = 0.0f, worst = 0.0f;
    for (float s : aSeconds) {
        sum += s;
        worst = std::max(worst, s);
    }
    char text[96];
    std::snprintf(text, sizeof text, "%.1f last, %.1f mean, %.1f worst of %zu", aSeconds.back() * 1000.0f,
                  sum / static_cast<float>(aSeconds.size()) * 1000.0f, worst * 1000.0f, aSeconds.size());
    return text;
}

std::string DebugOverlayFeed::poolFigures(int aInUse, int aTotal) {
    return std::to_string(aInUse) + " of " + std::to_string(aTotal) + " in use";
}

void DebugOverlayFeed::onUpdate() {
    // Real time: the overlay tells how the machine keeps up, paused or not.
    pFrames[pNext] = engine::time().unscaledFrameTime();
    pNext = (pNext + 1) % cFRAMES;
    pFrameCount = std::min(pFrameCount + 1, cFRAMES);
    if (engine::input().keyPressed(engine::Key::DebugOverlay)) {
        if (clDebug* debug = clDebug::pInstance.get()) {
            debug->pVisible = !debug->pVisible;
        } else {
            clDebug::mInstance();
        }
    }
    // Read again after the key is handled, so that a press starts or stops the feeding in the same
    // frame.
    const clDebug* debug = clDebug::pInstance.get();
    if (debug && debug->pVisible) mFeed();
}

void DebugOverlayFeed::mFeed() {
    std::vector<float> ordered;
    ordered.reserve(pFrameCount);
    // Oldest first, as frameFigures expects. Adding cFRAMES before subtracting keeps the unsigned
    // index from wrapping. With 3 frames recorded pNext is 3 and the indices are 0, 1, 2; with a
    // full ring and pNext 5 they run from 5 round to 4.
    for (std::size_t i = 0; i < pFrameCount; ++i) ordered.push_back(pFrames[(pNext + cFRAMES - pFrameCount + i) % cFRAMES]);
    clDebug::mLog("frame ms", frameFigures(ordered));

    const clEngine* run = clGameRefs::pEngine.pScript.get();
    const clEnemyFactory* pool = run ? run->enemyFactory.get() : nullptr;
    if (!pool) {
        clDebug::mLog("pool", "no run");
        return;
    }
    int inUse = 0, zombies = 0, zombieTotal = 0, bullets = 0, bulletTotal = 0;
    for (int i = 0; i < pool->mEnemyCount(); ++i) {
        const clEnemyBase* object = pool->GetEnemy(i);
        // An empty slot is skipped here but still counts in the pool line's total, which is
        // mEnemyCount().
        if (!object) continue;
        const bool used = !object->isAvailable;
        inUse += used;
        const bool zombie = std::find(std::begin(clEnemyFactory::cZOMBIE_SLOTS), std::end(clEnemyFactory::cZOMBIE_SLOTS),
                                      object->factoryType) != std::end(clEnemyFactory::cZOMBIE_SLOTS);
        if (zombie) {
            ++zombieTotal;
            zombies += used;
        }
        if (object->factoryType == clEnemyFactory::cBULLET) {
            ++bulletTotal;
            bullets += used;
        }
    }
    clDebug::mLog("pool", poolFigures(inUse, pool->mEnemyCount()));
    clDebug::mLog("pool zombies", poolFigures(zombies, zombieTotal));
    clDebug::mLog("pool bullets", poolFigures(bullets, bulletTotal));
}

}  // namespace app
