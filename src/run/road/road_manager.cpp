/*
 * Builds the ring of road blocks, moves it each frame and switches it between running, stopped and
 * hidden. onCreate() lays the blocks one length apart and derives the two limits at which a block
 * is recycled. onUpdate() then has each block move itself, which does nothing until
 * StartScrolling() has set the shared speed and the blocks' states. Speed, limits and dressing
 * flags are static, and the blocks read them directly.
 */
#include "run/road/road_manager.h"

#include "core/game_refs.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/resources.h"
#include "run/road/curved_manager.h"
#include "run/road/road_block.h"

float clRoadManager::roadBlockLength = 30.0f;
float clRoadManager::roadBirthZ = 105.0f;
float clRoadManager::roadDeathZ = -45.0f;
float clRoadManager::scrollSpeed = 0.0f;
int clRoadManager::spawningRoadBlockIndex = 0;
int clRoadManager::roadIndexAheadOfPlayer = 0;
bool clRoadManager::noPropsMode = false;
bool clRoadManager::noFencesMode = false;
engine::ComponentRef<clRoadManager> clRoadManager::instance;

void clRoadManager::onCreate() {
    instance = this;
    for (int i = 0; i < ROAD_BLOCK_COUNT; ++i) roadBlockPositions[static_cast<std::size_t>(i)] = GetRoadBlockPositionForIndex(i);
    // Five blocks of 30 give 120 - 15 = 105, and the death line is -45. The 150 units between them
    // equal the whole ring, so a recycled block lands exactly one length behind the last one; both
    // limits must change together.
    roadBirthZ = roadBlockPositions.back().z - 0.5f * roadBlockLength;
    roadDeathZ = -1.5f * roadBlockLength;
    for (int i = 0; i < ROAD_BLOCK_COUNT; ++i) {
        engine::Node* node = engine::templates().instantiate("Run/RoadBlock");
        clRoadBlock* block = node ? node->getComponent<clRoadBlock>() : nullptr;
        float z = roadBlockPositions[static_cast<std::size_t>(i)].z;
        if (z > 0.0f && z < 6.0f) roadIndexAheadOfPlayer = i;
        if (!block) {
            engine::log().error("Unable to generate road at index: " + std::to_string(i));
            if (node) node->destroy();
            // The remaining places stay null after a failure, which is why the loops over
            // roadBlocks test their entries.
            break;
        }
        node->setName("Road " + std::to_string(i));
        node->setParent(&this->node());
        node->transform().setLocalPosition(roadBlockPositions[static_cast<std::size_t>(i)]);
        block->id = i;
        roadBlocks[static_cast<std::size_t>(i)] = block;
    }
    currentState = eRoadState::IDLE;
}

void clRoadManager::onDestroy() {
    // A newer road may have taken over the reference, so only its current holder clears it.
    if (instance.get() == this) instance.reset();
}

clRoadBlock* clRoadManager::GetBlock(int id) const {
    if (id < 0 || id >= ROAD_BLOCK_COUNT) return nullptr;
    return roadBlocks[static_cast<std::size_t>(id)];
}

void clRoadManager::onUpdate() {
    for (clRoadBlock* block : roadBlocks) {
        if (block) block->Process();
    }
}

void clRoadManager::StartScrolling() {
    currentState = eRoadState::SCROLLING;
    scrollSpeed = cDEFAULT_ROAD_SCROLL_SPEED;
    if (clCurvedManager* curved = clGameRefs::pCurvedManager.get()) curved->pRunning = true;
    for (clRoadBlock* block : roadBlocks) {
        if (block) block->StartScrolling();
    }
}

void clRoadManager::StopScrolling() {
    currentState = eRoadState::IDLE;
    scrollSpeed = 0.0f;
    if (clCurvedManager* curved = clGameRefs::pCurvedManager.get()) curved->pRunning = false;
    for (clRoadBlock* block : roadBlocks) {
        if (block) block->StopScrolling();
    }
}

void clRoadManager::GameOverEvent() {
    for (clRoadBlock* block : roadBlocks) {
        // The objects are dropped without ParentRoadIsGone(), so those of the ended run hear
        // nothing when their block is recycled.
        if (block) block->ClearEnemyList();
    }
}

void clRoadManager::SetDefaultRoadMode() {
    StartScrolling();
    // The flags are read when a block is re-dressed, so blocks already laid keep their look until
    // they are recycled.
    noPropsMode = false;
    noFencesMode = false;
}

// Speed and block states are left alone: a road hidden while scrolling is still set to scroll when
// shown.
void clRoadManager::Hide() {
    clRoadManager* road = GetInstance();
    if (road) road->node().setActive(false);
    if (clCurvedManager* curved = clGameRefs::pCurvedManager.get()) {
        curved->pRunning = false;
        curved->mReset();
    }
}

void clRoadManager::Show() {
    clRoadManager* road = GetInstance();
    if (road) road->node().setActive(true);
    if (clCurvedManager* curved = clGameRefs::pCurvedManager.get()) curved->pRunning = true;
}

void clRoadManager::mResetStatics() {
    roadBlockLength = 30.0f;
    roadBirthZ = 105.0f;
    roadDeathZ = -45.0f;
    scrollSpeed = 0.0f;
    spawningRoadBlockIndex = 0;
    roadIndexAheadOfPlayer = 0;
    noPropsMode = false;
    noFencesMode = false;
    instance.reset();
}
