#include "app/bot.h"

#include <algorithm>
#include <cmath>

#include "art/road_models.h"
#include "enemies/enemy_base.h"
#include "enemies/enemy_factory.h"
#include "frame/game_refs.h"
#include "platform/time.h"
#include "run/engine.h"
#include "run/jumper.h"
#include "run/road_manager.h"

namespace app {

namespace {
bool isHazard(int slot) {
    return slot == clEnemyFactory::cENEMY_B || slot == clEnemyFactory::cENEMY_C || slot == clEnemyFactory::cENEMY_D ||
           slot == clEnemyFactory::cENEMY_F || slot == clEnemyFactory::cENEMY_J || slot == clEnemyFactory::cENEMY_I ||
           slot == clEnemyFactory::cENEMY_N;
}
bool isZombie(int slot) {
    return slot == clEnemyFactory::cENEMY_A || slot == clEnemyFactory::cENEMY_E || slot == clEnemyFactory::cENEMY_K ||
           slot == clEnemyFactory::cENEMY_L;
}
bool isPickup(int slot) { return slot == clEnemyFactory::cCOIN || slot == clEnemyFactory::cPOWERUP; }
constexpr float kRunnerHalfWidth = 0.7f;
constexpr float kSidewaysSpeed = clJumper::cMAX_DELTA_X * 60.0f;  // units per second at full finger
}  // namespace

float Bot::chooseTarget(float runnerX) const {
    clEngine* run = clGameRefs::pEngine.pScript.get();
    clEnemyFactory* factory = run ? run->enemyFactory.get() : nullptr;
    if (!factory) return runnerX;
    const float roadSpeed = std::max(1.0f, -clRoadManager::cDEFAULT_ROAD_SCROLL_SPEED * clEngine::scrollFactor);
    float best = runnerX;
    float bestCost = 1e9f;
    // Candidate places across the road, half a unit apart.
    for (float x = clJumper::cPLAYER_MIN_X; x <= clJumper::cPLAYER_MAX_X + 1e-3f; x += 0.5f) {
        const float travel = std::fabs(x - runnerX) / kSidewaysSpeed;  // seconds to get there
        float cost = 0.02f * std::fabs(x - runnerX);
        for (int i = 0; i < factory->mEnemyCount(); ++i) {
            const clEnemyBase* e = factory->GetEnemy(i);
            if (!e || e->isAvailable || e->currentState == clEnemyBase::STATE_LIMBO) continue;
            const platform::Vec3 p = e->node().transform().position();
            if (p.z < -1.5f || p.z > kLookAhead) continue;
            const int slot = e->factoryType;
            const float halfWidth = art::roadObjectSize(slot).x * 0.5f + kRunnerHalfWidth + 0.4f;
            const float arrival = std::max(0.0f, p.z) / roadSpeed;
            // Near things matter most; far ones only tip the choice.
            const float weight = 1.0f / (1.0f + 0.15f * std::max(0.0f, p.z));
            const bool atTarget = std::fabs(p.x - x) < halfWidth;
            // On the way there: between here and the target when it arrives before we are past it.
            const bool onTheWay = arrival < travel && ((p.x > std::min(runnerX, x) - halfWidth) && (p.x < std::max(runnerX, x) + halfWidth));
            if (isHazard(slot)) {
                if (atTarget) cost += 100.0f * weight;
                if (onTheWay) cost += 60.0f * weight;
            } else if (isZombie(slot)) {
                if (atTarget) cost += 40.0f * weight;
                if (onTheWay) cost += 20.0f * weight;
            } else if (isPickup(slot) && atTarget) {
                cost -= 3.0f * weight;
            }
        }
        // Prefer staying put on ties: the current place is the first one compared exactly.
        if (cost < bestCost - 1e-4f || (std::fabs(cost - bestCost) <= 1e-4f && std::fabs(x - runnerX) < std::fabs(best - runnerX))) {
            bestCost = cost;
            best = x;
        }
    }
    return best;
}

void Bot::operator()(platform::Input& input) {
    clEngine* run = clGameRefs::pEngine.pScript.get();
    clJumper* runner = run ? run->jumper.get() : nullptr;
    if (!runner || runner->currentState != clJumper::ePlayerState::RUN) {
        finger_.release();
        finger_.write(input);
        return;
    }
    const float x = runner->transform().localPosition().x;
    target_ = chooseTarget(x);
    const float gap = target_ - x;
    if (std::fabs(gap) < 0.05f) {
        finger_.release();
    } else {
        // The runner moves by the finger's offset from where it touched down, times the frame
        // time and a tenth: aim the offset at exactly the step still needed.
        const float dt = std::max(engine::time().unscaledFrameTime(), 1.0f / 240.0f);
        const float step = std::clamp(gap, -clJumper::cMAX_DELTA_X, clJumper::cMAX_DELTA_X);
        const float offset = step / (dt * clJumper::cDELTA_MULTIPLIER);
        if (!finger_.isDown()) {
            // Touch down first; the offset follows from the next frame on.
            down_ = {kFingerX, kFingerY};
            finger_.press(down_);
        } else {
            finger_.press({down_.x + offset, down_.y});
        }
    }
    finger_.write(input);
}

}  // namespace app
