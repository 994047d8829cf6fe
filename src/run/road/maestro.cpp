/*
 * Builds the ladder of steps and nodes the road consists of, starts enemies on it and takes the
 * run from play to game over. Init must come first: it fetches the runner, factory and dispenser
 * and creates the steps. The first Process call then wires the nodes, and later calls update the
 * metres and answer road block requests until the runner is about to die. Process also drives the
 * steps in each state, since they are disabled as components.
 */
#include "run/road/maestro.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/game_refs.h"
#include "core/generic_holder.h"
#include "engine/gui_text.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/resources.h"
#include "engine/world_text.h"
#include "progression/mission_system.h"
#include "run/enemies/enemy_base.h"
#include "run/enemies/enemy_dispenser.h"
#include "run/enemies/enemy_factory.h"
#include "run/engine.h"
#include "run/jumper.h"
#include "run/road/node.h"
#include "run/road/road_manager.h"
#include "run/road/step.h"
#include "ui/menu_position_component.h"

std::array<engine::Vec3, clMaestro::STEPS_COUNT> clMaestro::stepPositions{};
bool clMaestro::roadBlockSpawnFlag = false;

int clMaestro::GetLaneOfX(float x) {
    // Rounds to the nearest lane and shifts so that cLANE_CENTRE_X falls on the middle index; one
    // spacing more in x is one lane more. Positions beyond the road end up in the outermost lane.
    const int lane = static_cast<int>(std::lround((x - cLANE_CENTRE_X) / cLANE_SPACING)) + NODES_PER_STEP / 2;
    return std::clamp(lane, 0, NODES_PER_STEP - 1);
}

engine::Vec3 clMaestro::GetStepPositionForIndex(int idx) {
    // Rows lie 2 units apart, the first 5 past roadBirthZ: row 3 is at roadBirthZ + 11.
    return {0.0f, 0.0f, 2.0f * static_cast<float>(idx) + clRoadManager::roadBirthZ + 5.0f};
}

void clMaestro::Init() {
    if (clEngine* run = clGameRefs::pEngine.pScript.get()) {
        enemyFactory = run->enemyFactory;
        jumper = run->jumper;
        enemyDispenser = run->enemyDispenser;
    }
    GenerateLadder();
    currentState = STATE_INIT;
    // Counter and target start equal, so outside the tutorial the first request passes at once.
    // The counter then restarts at 0, and the next request only raises it to 1: every second
    // request gets through.
    emptyRoadCounter = emptyRoadTarget = clEngine::tutorialModeActive ? 0 : 1;
}

void clMaestro::GenerateLadder() {
    for (int i = 0; i < STEPS_COUNT; ++i) stepPositions[static_cast<std::size_t>(i)] = GetStepPositionForIndex(i);
    stepsArray.fill(nullptr);
    stepsBuilt = 0;
    for (int i = 0; i < STEPS_COUNT; ++i) {
        engine::Node* node = engine::templates().instantiate("Run/Step");
        clStep* step = node ? node->getComponent<clStep>() : nullptr;
        if (!step) {
            engine::log().error("Unable to step at index: " + std::to_string(i));
            // A template without a clStep is of no use to the ladder and is destroyed. Building
            // stops here, so this row and the ones after it stay null.
            if (node) node->destroy();
            return;
        }
        node->setName("Step " + std::to_string(i));
        node->setParent(&this->node());
        node->transform().setLocalPosition(stepPositions[static_cast<std::size_t>(i)]);
        step->id = step->currentIndex = i;
        step->currentState = clStep::eStepState::IDLE;
        stepsArray[static_cast<std::size_t>(i)] = step;
        ++stepsBuilt;
    }
}

void clMaestro::SetupLadderNodes() {
    nodesArray.fill(nullptr);
    // An incomplete ladder leaves the missing rows empty: placements there are skipped.
    for (int i = 0; i < STEPS_COUNT; ++i) {
        clStep* step = stepsArray[static_cast<std::size_t>(i)];
        if (!step) continue;
        for (int j = 0; j < NODES_PER_STEP; ++j) {
            clNode* node = step->nodeArray[static_cast<std::size_t>(j)];
            if (!node) continue;
            node->localId = j;
            // The row and lane together give the index that GetNode and the enemies' target nodes
            // use.
            node->worldId = GetNodeIndex(i, j);
            nodesArray[static_cast<std::size_t>(node->worldId)] = node;
            // Driven by their step from here on: the engine need not schedule 63 idle nodes.
            node->currentState = clNode::STATE_IDLE;
            node->setEnabled(false);
        }
        step->setEnabled(false);
    }
}

// Null also for an index in range whose step or node could not be set up, so callers have to test
// the result.
clNode* clMaestro::GetNode(int index) const {
    if (index < 0 || index >= NODES_COUNT) return nullptr;
    return nodesArray[static_cast<std::size_t>(index)];
}

bool clMaestro::PlaceEnemyAtNode(int enemyID, int targetNode, int param) {
    clEnemyFactory* factory = enemyFactory.get();
    clEnemyBase* enemy = factory ? factory->GetEnemy(enemyID) : nullptr;
    if (!enemy) return false;
    // Tested before StartEnemy, so no enemy is sent to a node that does not exist.
    if (!GetNode(targetNode)) {
        engine::log().warning("Node index out of the ladder: " + std::to_string(targetNode));
        return false;
    }
    enemy->StartEnemy(targetNode, param);
    return true;
}

void clMaestro::RequestLoadNextEnemyBatch() {
    // Only leaves a note for Process, so several requests between two calls count as one.
    if (!clEngine::tutorialModeActive) roadBlockSpawnFlag = true;
}

void clMaestro::HideMetersCounter() {
    metersShown = false;
    // It springs out of view; a counter set up without its pivot just goes.
    if (clMenuPositionComponent* pivot = metersPivot.get()) {
        pivot->SpringToHiddenPosition(0.0f);
        return;
    }
    // The reference may hold either kind of text; the cast that does not fit gives null and is
    // skipped.
    if (auto* text = dynamic_cast<engine::GuiText*>(txtMeters.get())) text->visible = false;
    if (auto* text = dynamic_cast<engine::WorldText*>(txtMeters.get())) text->visible = false;
}

bool clMaestro::SetupAirStrike() {
    clEnemyDispenser* dispenser = enemyDispenser.get();
    clEnemyFactory* factory = enemyFactory.get();
    if (!dispenser || !factory) return false;
    int id = dispenser->SpawnEnemy(clEnemyFactory::cENEMY_G);
    clEnemyBase* strike = factory->GetEnemy(id);
    if (!strike) return false;
    // Reported only once the strike's enemy exists, so a failed call does not count for a mission.
    // The HUD likewise spends a strike only when this method returns true.
    clMissionSystem::NotifyMissionEvent(clMissionDefs::MISSION_EVENT_AIR_STRIKE, 1, nullptr);
    strike->StartEnemy(0, 0);
    return true;
}

void clMaestro::Process() {
    clJumper* runner = jumper.get();
    switch (currentState) {
        case STATE_INIT:
            SetupLadderNodes();
            // The flag is static, so a request left over from an earlier run is dropped here.
            roadBlockSpawnFlag = false;
            currentState = STATE_IDLE;
            break;
        case STATE_IDLE:
            // The text is rebuilt only when the count has changed, not on each call.
            if (clJumper::metersCount != lastMetersCount) {
                lastMetersCount = clJumper::metersCount;
                const std::string meters = std::to_string(lastMetersCount);
                if (auto* text = dynamic_cast<engine::GuiText*>(txtMeters.get())) text->text = meters;
                if (auto* text = dynamic_cast<engine::WorldText*>(txtMeters.get())) text->text = meters;
            }
            if (runner && runner->willDie) {
                if (clEnemyDispenser* dispenser = enemyDispenser.get()) dispenser->Halt();
                HideMetersCounter();
                currentState = STATE_WAIT_PLAYER_GONE;
            } else {
                if (roadBlockSpawnFlag) {
                    if (emptyRoadCounter < emptyRoadTarget) {
                        ++emptyRoadCounter;
                    } else {
                        emptyRoadCounter = 0;
                        // Checked after the counter has been reset, so a request made too early in
                        // the run is used up as well. A count equal to the gate does not load yet.
                        if (clJumper::metersCount > cLOAD_GATE_METERS) {
                            if (clEnemyDispenser* dispenser = enemyDispenser.get()) {
                                dispenser->EvaluateNextPatternReadyToLoad();
                            }
                        }
                    }
                }
                // Cleared whether the request loaded something or was held back; each one is
                // considered once.
                roadBlockSpawnFlag = false;
            }
            break;
        case STATE_WAIT_PLAYER_GONE:
            // Waits for the runner's own state to reach DEAD, as willDie alone only announces it.
            // Without a runner the state stays here.
            if (runner && runner->currentState == clJumper::ePlayerState::DEAD) currentState = STATE_GAME_OVER;
            break;
        default:
            break;
    }
    for (clStep* step : stepsArray) {
        // Rows left out of an incomplete ladder are null and skipped.
        if (step) step->Process();
    }
}
