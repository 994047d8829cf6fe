/*
 * Scrolls one road block towards the runner and, once it passes the death line, turns it into a
 * fresh block at the far end. Process() does both: it tells the objects still attached that their
 * road is gone, calls Randomize() for a new look, publishes the block as the spawning one and
 * requests the next batch. AttachEnemy() fills the list which that pass empties, so an attachment
 * lasts at most until the next recycling.
 */
#include "run/road/road_block.h"

#include <algorithm>

#include "core/game_data.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/random.h"
#include "engine/time.h"
#include "run/enemies/enemy_base.h"
#include "run/engine.h"
#include "run/road/maestro.h"
#include "run/road/road_manager.h"
#include "run/tutorial.h"
#include "ui/quality_manager.h"

clEnemyBase* clRoadBlock::AttachedAt(int index) const {
    if (index < 0 || index >= enemyCount) return nullptr;
    const Attached& a = enemyList[static_cast<std::size_t>(index)];
    clEnemyBase* enemy = a.enemy.get();
    return enemy && enemy->GUID == a.guid ? enemy : nullptr;
}

bool clRoadBlock::AttachEnemy(clEnemyBase* theEnemy) {
    if (!theEnemy) return false;
    if (enemyCount >= cENEMY_LIST_CAPACITY) {
        engine::log().warning("Road block enemy list is full; object not attached: " + theEnemy->node().name());
        return false;
    }
    // The GUID is read now, so the object must already carry the one of its current activation, or
    // later checks take it for another.
    enemyList[static_cast<std::size_t>(enemyCount++)] = {theEnemy, theEnemy->GUID};
    return true;
}

void clRoadBlock::Process() {
    if (currentState != eRoadBlockState::SCROLLING) return;
    // A stall never throws a block (and what rides on it) across the whole ring.
    const float dt = std::min(engine::time().frameTime(), engine::Time::kMaxFrameStep);
    engine::Transform& t = transform();
    engine::Vec3 p = t.localPosition();
    float z = p.z + clEngine::scrollFactor * clRoadManager::scrollSpeed * dt;
    // The window is 6 units deep and blocks stand 30 apart, so at most one block claims the index;
    // between claims the last one stays.
    if (z > 0.0f && z < 6.0f) clRoadManager::roadIndexAheadOfPlayer = id;
    if (z <= clRoadManager::roadDeathZ) {
        // Walk a copy: an object told its road is gone may attach itself or others anew.
        std::array<Attached, cENEMY_LIST_CAPACITY> gone;
        const int count = enemyCount;
        std::copy_n(enemyList.begin(), count, gone.begin());
        // Emptied before the calls, so whatever they attach goes in from place 0 and stays for the
        // next trip.
        enemyCount = 0;
        for (int i = 0; i < count; ++i) {
            clEnemyBase* enemy = gone[static_cast<std::size_t>(i)].enemy.get();
            if (enemy && !enemy->isAvailable && enemy->GUID == gone[static_cast<std::size_t>(i)].guid) {
                enemy->ParentRoadIsGone();
            }
        }
        Randomize();
        clRoadManager::spawningRoadBlockIndex = id;
        clMaestro::RequestLoadNextEnemyBatch();
        // The tutorial places its lessons' patterns on fresh blocks itself.
        if (clEngine::tutorialModeActive) clTutorial::roadIsReadyForNewEnemyBatch = true;
        // The overshoot is carried over so the spacing stays 30: with limits 105 and -45, z =
        // -45.2 becomes 104.8.
        z = clRoadManager::roadBirthZ + (z - clRoadManager::roadDeathZ);
    }
    t.setLocalPosition({p.x, p.y, z});
}

namespace {
void turnY(engine::Node* node, int degrees) {
    node->transform().setLocalRotation(engine::Quat::fromEulerDegrees(0.0f, static_cast<float>(degrees), 0.0f));
}
// The upper bound is left out, so two pieces give 0 or 1. The list must not be empty, which the
// callers check first.
int pick(const std::vector<engine::Node*>& list) { return engine::random().range(0, static_cast<int>(list.size())); }
}  // namespace

void clRoadBlock::Randomize() {
    engine::Random& rng = engine::random();
    for (engine::Node* n : fencesArray) n->setActive(false);
    if (!clRoadManager::noFencesMode && !fencesArray.empty()) fencesArray[static_cast<std::size_t>(pick(fencesArray))]->setActive(true);
    for (engine::Node* n : roadsArray) n->setActive(false);
    if (!roadsArray.empty()) roadsArray[static_cast<std::size_t>(pick(roadsArray))]->setActive(true);
    for (engine::Node* n : sidePropsArray) {
        n->setActive(rng.range(0, 3) == 0);
        turnY(n, rng.range(0, 90));
    }
    for (engine::Node* n : buildingsArray) n->setActive(false);
    // In low quality the dressing ends here: buildings stay hidden and rubble keeps the state it
    // had.
    if (!clQualityManager::GetHighQuality()) return;
    if (!clRoadManager::noPropsMode && !sidePropsArray.empty()) {
        sidePropsArray[static_cast<std::size_t>(pick(sidePropsArray))]->setActive(true);
    }
    if (!clRoadManager::noPropsMode && !buildingsArray.empty() && rng.range(0, 3) == 0) {
        engine::Node* building = buildingsArray[static_cast<std::size_t>(pick(buildingsArray))];
        building->setActive(true);
        turnY(building, 90 * rng.range(0, 4));
    }
    for (engine::Node* n : rubbleArray) {
        n->setActive(rng.range(0, 4) != 0);
        turnY(n, 90 * rng.range(0, 4));
    }
}
