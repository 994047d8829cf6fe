/*
 * Turns the factory's live enemies into a flat list of road things and works out where a thing
 * will be a little later. read copies what matters from each enemy, so the forecasts run on those
 * copies and move no enemy. advance carries one thing through one time step, and predict gives the
 * place it ends at. The list is a snapshot: it ages until the next read.
 */
#include "app/bot/bot_road_view.h"

#include <cmath>

#include "engine/node.h"
#include "run/enemies/enemy_a.h"
#include "run/enemies/enemy_base.h"
#include "run/enemies/enemy_factory.h"
#include "run/enemies/enemy_i.h"
#include "run/enemies/templates.h"
#include "run/engine.h"

namespace app {

namespace {
using Factory = clEnemyFactory;

bool isZombie(int slot) { return enemies::slotIs(slot, enemies::SlotKind::Zombie); }
bool isHazard(int slot) { return enemies::slotIs(slot, enemies::SlotKind::Hazard); }
// A spool rolls at the runner at its own pace, road or no road.
constexpr float kSpoolSpeed = -35.0f;
}  // namespace

void RoadView::read(const clEnemyFactory& factory, float ahead) {
    count_ = 0;
    // Once the fixed array is full, the remaining enemies are left out, in factory order.
    for (int i = 0; i < factory.mEnemyCount() && count_ < things_.size(); ++i) {
        const clEnemyBase* e = factory.GetEnemy(i);
        if (!e || e->isAvailable || e->currentState == clEnemyBase::STATE_LIMBO || e->willDie) continue;
        const int slot = e->factoryType;
        RoadThing t;
        if (isZombie(slot)) {
            t.kind = RoadThing::Kind::Zombie;
        } else if (isHazard(slot)) {
            t.kind = RoadThing::Kind::Hazard;
        } else if (slot == Factory::cCOIN) {
            t.kind = RoadThing::Kind::Crate;
        } else if (slot == Factory::cPOWERUP) {
            t.kind = RoadThing::Kind::Box;
        } else {
            continue;  // shots, grenades, the bosses' own units
        }
        t.position = e->node().transform().position();
        // With ahead = 60 this keeps z from -1.5 to 60, so a thing just behind zero still counts.
        if (t.position.z < -1.5f || t.position.z > ahead) continue;
        const engine::Vec3 size = enemies::slotSize(slot);
        t.halfWidth = size.x * 0.5f;
        t.halfDepth = size.z * 0.5f;
        t.slot = slot;
        t.life = e->currentLife;
        // The class is tested before the slot, so the sensing fields are filled only for a
        // clEnemy_A; other things keep their defaults.
        if (const auto* zombie = dynamic_cast<const clEnemy_A*>(e)) {
            // A zombie the running body pushes aside (no life) harms nobody.
            t.deadly = zombie->currentLife > 0.0f && zombie->currentState == clEnemy_A::STATE_IDLE;
            t.sensed = zombie->mHasSensedThePlayer();
            t.senseRange = zombie->playerSenseRange;
            t.walkSpeed = zombie->playerSenseTranslationSpeed;
            t.lateral = zombie->playerSeekMode == clEnemy_A::eSEEK_BEHAVIOUR::LATERAL;
        } else if (slot == Factory::cENEMY_F) {
            t.deadly = true;
            // A nonzero ownSpeed also tells advance to leave the road's motion out. At a
            // scrollFactor of 0.5 the spool gets -17.5.
            t.ownSpeed = kSpoolSpeed * clEngine::scrollFactor;
        } else if (const auto* flyer = dynamic_cast<const clEnemy_I*>(e)) {
            t.deadly = true;
            t.ownSpeed = flyer->zTranslationSpeed * clEngine::scrollFactor;
        } else {
            t.deadly = slot == Factory::cENEMY_D;
        }
        things_[count_++] = t;
    }
}

void RoadView::advance(const RoadThing& thing, engine::Vec3& at, bool& sensed, float dt, bool roadMoves, float roadSpeed,
                       const engine::Vec3& runner) {
    // Spools and flying hazards are not on the road: they keep their own pace.
    if (thing.ownSpeed != 0.0f) {
        at.z += thing.ownSpeed * dt;
        return;
    }
    if (roadMoves) at.z -= roadSpeed * dt;
    if (thing.kind != RoadThing::Kind::Zombie || !thing.deadly) return;
    // The caller keeps this flag between steps: once set it stays set, even if the distance grows
    // again. Only depth counts, not the sideways gap.
    if (!sensed) sensed = std::fabs(runner.z - at.z) < thing.senseRange;
    if (!sensed || at.z <= runner.z) return;
    engine::Vec3 toward = runner - at;
    toward.y = 0.0f;
    // A lateral walker steps sideways into the runner's lane first, then walks straight at it.
    if (thing.lateral && std::fabs(toward.x) >= 1.0f) toward.z = 0.0f;
    const float length = toward.length();
    // Scales the direction to one step's length: walkSpeed 2, dt 0.1 and an offset of (3, 0, -4)
    // move it by (0.12, 0, -0.16). The length check avoids dividing by zero.
    if (length > 1e-4f) at = at + toward * (thing.walkSpeed * dt / length);
}

engine::Vec3 RoadView::predict(const RoadThing& thing, float t, float still, float roadSpeed, const engine::Vec3& runner) {
    engine::Vec3 last = thing.position;
    // Each reported place overwrites the one before; with none reported, the present position is
    // returned.
    follow(thing, t, still, roadSpeed, runner, [&](float, const engine::Vec3& p) {
        last = p;
        return false;
    });
    return last;
}

}  // namespace app
