#include "app/bot.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "enemies/templates.h"
#include "enemies/enemy_base.h"
#include "enemies/enemy_factory.h"
#include "frame/game_refs.h"
#include "menus/menu_position_component.h"
#include "menus/menu_touch_component.h"
#include "platform/render.h"
#include "progression/loot_manager.h"
#include "progression/risk_decision_manager.h"
#include "platform/time.h"
#include "run/engine.h"
#include "run/jumper.h"
#include "run/road_manager.h"
#include "run/weapon.h"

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
    // What is on the road ahead, read once a frame (a fixed buffer: the bot allocates nothing).
    struct Seen {
        float x, z, halfWidth, weight, arrival;
        int kind;  // 0 hazard, 1 zombie, 2 pickup
        bool isZombie;
        bool isCrate;
    };
    std::array<Seen, 512> seen;
    std::size_t count = 0;
    for (int i = 0; i < factory->mEnemyCount() && count < seen.size(); ++i) {
        const clEnemyBase* e = factory->GetEnemy(i);
        if (!e || e->isAvailable || e->currentState == clEnemyBase::STATE_LIMBO) continue;
        const int slot = e->factoryType;
        // The dead and the spent are harmless; a zombie a running body pushes aside is too.
        if (e->willDie) continue;
        if (isZombie(slot) && e->currentLife <= 0.0f) continue;
        // A zombie the gun cannot drop before it arrives is as bad as a barrel.
        int kind = isHazard(slot) ? 0 : isZombie(slot) ? 1 : isPickup(slot) ? 2 : -1;
        if (kind == 1 && e->currentLife > 10.0f) kind = 0;
        if (kind < 0) continue;
        const platform::Vec3 p = e->node().transform().position();
        if (p.z < -1.5f || p.z > kLookAhead) continue;
        // Near things matter most; far ones only tip the choice.
        // A zombie walks at the runner: keep well clear of one the gun will not stop in time.
        const float margin = isZombie(slot) && kind == 0 ? 2.5f : 0.4f;
        seen[count++] = {p.x, p.z, enemies::slotSize(slot).x * 0.5f + kRunnerHalfWidth + margin,
                         1.0f / (1.0f + 0.15f * std::max(0.0f, p.z)), std::max(0.0f, p.z) / roadSpeed, kind, isZombie(slot),
                         slot == clEnemyFactory::cCOIN};
    }
    // Opening a crate stands the runner still for a while: only with no zombie coming.
    bool zombieComing = false;
    for (std::size_t i = 0; i < count; ++i) {
        if (seen[i].kind != 2 && seen[i].z > 2.0f && seen[i].isZombie) zombieComing = true;
    }
    float best = runnerX;
    float bestCost = 1e9f;
    // Candidate places across the road, half a unit apart.
    for (float x = clJumper::cPLAYER_MIN_X; x <= clJumper::cPLAYER_MAX_X + 1e-3f; x += 0.5f) {
        const float travel = std::fabs(x - runnerX) / kSidewaysSpeed;  // seconds to get there
        const float lo = std::min(runnerX, x), hi = std::max(runnerX, x);
        float cost = 0.02f * std::fabs(x - runnerX);
        for (std::size_t i = 0; i < count; ++i) {
            const Seen& o = seen[i];
            const bool atTarget = std::fabs(o.x - x) < o.halfWidth;
            // On the way there: between here and the target when it arrives before we are past it.
            const bool onTheWay = o.arrival < travel && o.x > lo - o.halfWidth && o.x < hi + o.halfWidth;
            if (o.kind == 0) {
                if (atTarget) cost += 100.0f * o.weight;
                if (onTheWay) cost += 60.0f * o.weight;
            } else if (o.kind == 1) {
                // A zombie the gun drops in one or two shots: line up with it while it is far,
                // so the gun (which fires only straight ahead) gets it; step aside once close.
                if (o.z > 9.0f) {
                    if (std::fabs(o.x - x) < 1.5f) cost -= 4.0f * o.weight;
                } else {
                    if (atTarget) cost += 60.0f * o.weight;
                    if (onTheWay) cost += 30.0f * o.weight;
                }
            } else if (o.isCrate && zombieComing) {
                if (atTarget) cost += 50.0f * o.weight;
                if (onTheWay) cost += 25.0f * o.weight;
            } else if (atTarget) {
                cost -= 3.0f * o.weight;
            }
        }
        // On ties the nearer place wins: no needless steering.
        if (cost < bestCost - 1e-4f || (std::fabs(cost - bestCost) <= 1e-4f && std::fabs(x - runnerX) < std::fabs(best - runnerX))) {
            bestCost = cost;
            best = x;
        }
    }
    return best;
}

void Bot::pumpCrate(platform::Input& input) {
    clEngine* run = clGameRefs::pEngine.pScript.get();
    const clLootManager* loot = run ? run->lootManager.get() : nullptr;
    // Like a player, it starts tapping once it sees the panel in place.
    const clMenuPositionComponent* panel = loot ? loot->pivotMain.get() : nullptr;
    const bool inPlace = !panel || panel->IsNearEnough();
    if (loot && loot->currentState == clLootManager::cSTATE_ACTIVE && inPlace && !finger_.isDown()) {
        // High on the screen: clear of the panel and its buttons at the bottom.
        finger_.press({kFingerX, static_cast<float>(input.screenHeight()) * 0.8f});
    } else {
        finger_.release();
    }
    finger_.write(input);
}

void Bot::answerPrompt(platform::Input& input) {
    clEngine* run = clGameRefs::pEngine.pScript.get();
    const clRiskDecisionManager* prompt = run ? run->riskDecisionManager.get() : nullptr;
    const clMenuTouchComponent* yes = prompt ? prompt->tcBtnYes.get() : nullptr;
    engine::Node* eye = clGameRefs::pMenuCamera.pObject.get();
    const engine::Camera* camera = eye ? eye->getComponent<engine::Camera>() : nullptr;
    if (yes && camera && prompt->currentState == clRiskDecisionManager::cSTATE_WAIT_DECISION && !finger_.isDown()) {
        const platform::Vec3 at = camera->worldToScreen(yes->node().transform().position());
        finger_.press({at.x, at.y});
    } else {
        finger_.release();
    }
    finger_.write(input);
}

void Bot::operator()(platform::Input& input) {
    clEngine* run = clGameRefs::pEngine.pScript.get();
    clJumper* runner = run ? run->jumper.get() : nullptr;
    if (runner && runner->currentState == clJumper::ePlayerState::OPEN_OBJECT) {
        pumpCrate(input);
        return;
    }
    if (runner && runner->currentState == clJumper::ePlayerState::WAIT_DECISION) {
        answerPrompt(input);
        return;
    }
    if (!runner || runner->currentState != clJumper::ePlayerState::RUN) {
        finger_.release();
        finger_.write(input);
        return;
    }
    // An empty gun is no use: crouch and pick the one with the most rounds, as the HUD offers.
    if (clWeapon* gun = runner->weapon.get()) {
        const int* ammo = clWeapon::mAmmoOf(gun->currentWeaponIndex);
        if ((!ammo || *ammo <= 0) && !runner->isCrouching) {
            const clWeapon::stWeaponAmmo& a = clWeapon::ammoBuffer;
            int best = -1, most = 0;
            const int guns[3] = {clWeapon::cWEAPON_ID_ASSAULT_RIFLE_1, clWeapon::cWEAPON_ID_SHOTGUN, clWeapon::cWEAPON_ID_PISTOL};
            const int rounds[3] = {a.machineGunAmmo, a.shotgunAmmo, a.pistolAmmo};
            for (int i = 0; i < 3; ++i) {
                if (rounds[i] > most) {
                    most = rounds[i];
                    best = guns[i];
                }
            }
            if (best >= 0 && runner->Crouch()) {
                runner->LoadWeapon(best, false);
                clJumper::primaryWeaponID = best;
                runner->StopCrouching(0.1f);
            }
        }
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
