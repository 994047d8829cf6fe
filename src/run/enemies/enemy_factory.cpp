/*
 * Builds the run's object pool, finds free objects in it, updates the active ones, searches it for
 * gun targets and takes it down again. Init creates the objects slot after slot, so a slot is one
 * unbroken range of enemyArray, described by its start index and real size, and an object's id is
 * its index there. The lookups and searches rely on that layout. An object's isAvailable flag
 * decides whether it can be handed out, while STATE_LIMBO keeps it out of the per-frame update.
 */
#include "run/enemies/enemy_factory.h"

#include <cmath>

#include "core/game_refs.h"
#include "core/generic_holder.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/resources.h"
#include "run/enemies/enemy_base.h"
#include "run/engine.h"

namespace {
using Factory = clEnemyFactory;
using enemies::slotOfTemplate;

// Ties the slot constants to the table rows by template path, so reordering the table stops the
// build instead of spawning the wrong kind.
static_assert(Factory::cBULLET == slotOfTemplate("Enemies/Bullet"));
static_assert(Factory::cCOIN == slotOfTemplate("Enemies/Coin"));
static_assert(Factory::cPOWERUP == slotOfTemplate("Enemies/PowerUp"));
static_assert(Factory::cENEMY_A == slotOfTemplate("Enemies/Enemy_A"));
static_assert(Factory::cENEMY_B == slotOfTemplate("Enemies/Enemy_B"));
static_assert(Factory::cENEMY_C == slotOfTemplate("Enemies/Enemy_C"));
static_assert(Factory::cENEMY_D == slotOfTemplate("Enemies/Enemy_D"));
static_assert(Factory::cENEMY_E == slotOfTemplate("Enemies/Enemy_E"));
static_assert(Factory::cENEMY_F == slotOfTemplate("Enemies/Enemy_F"));
static_assert(Factory::cENEMY_G == slotOfTemplate("Enemies/Enemy_G"));
static_assert(Factory::cTHROWABLE == slotOfTemplate("Enemies/Throwable"));
static_assert(Factory::cENEMY_I == slotOfTemplate("Enemies/Enemy_I"));
static_assert(Factory::cENEMY_J == slotOfTemplate("Enemies/Enemy_J"));
static_assert(Factory::cENEMY_K == slotOfTemplate("Enemies/Enemy_K"));
static_assert(Factory::cENEMY_L == slotOfTemplate("Enemies/Enemy_L"));
static_assert(Factory::cENEMY_M == slotOfTemplate("Enemies/Enemy_M"));
static_assert(Factory::cENEMY_N == slotOfTemplate("Enemies/Enemy_N"));
static_assert(Factory::cENEMY_H == slotOfTemplate("Enemies/Enemy_H"));

// A list of slots is exactly the table's rows of a kind, in slot order.
template <std::size_t N>
constexpr bool rowsOfKind(const int (&aSlots)[N], enemies::SlotKind aKind) {
    std::size_t next = 0;
    for (int slot = 0; slot < enemies::kSlotCount; ++slot) {
        if (!enemies::slotIs(slot, aKind)) continue;
        // The length test comes first so that a list shorter than the table's rows never reads
        // past its end; the final comparison catches a list that is too long.
        if (next == N || aSlots[next] != slot) return false;
        ++next;
    }
    return next == N;
}
static_assert(rowsOfKind(Factory::cZOMBIE_SLOTS, enemies::SlotKind::Zombie));
static_assert(rowsOfKind(Factory::cBOSS_SLOTS, enemies::SlotKind::Boss));
}  // namespace

void clEnemyFactory::Init() {
    if (!enemyArray.empty()) return;  // built once per run
    std::size_t slots = enemyPrefabs.size();
    if (enemyTypeCacheCount.size() != slots) {
        engine::log().warning("Enemy factory: " + std::to_string(slots) + " templates but " +
                                std::to_string(enemyTypeCacheCount.size()) + " cache counts; using the shorter");
        slots = std::min(slots, enemyTypeCacheCount.size());
    }
    int total = 0;
    // A negative count adds 0, so it cannot shrink the total or turn into a huge reserve size.
    for (std::size_t j = 0; j < slots; ++j) total += std::max(0, enemyTypeCacheCount[j]);
    enemyArray.reserve(static_cast<std::size_t>(total));
    handles.reserve(static_cast<std::size_t>(total));
    enemyTypeStartingIndexes.assign(slots, 0);
    slotSizes.assign(slots, 0);
    clEngine* run = clGameRefs::pEngine.pScript.get();
    int i = 0;
    for (std::size_t j = 0; j < slots; ++j) {
        // The start is the number of objects really created so far, not the sum of the wanted
        // counts. If slot 0 wants 3 but only 2 succeed, slot 1 starts at 2 and the ranges stay
        // without gaps.
        enemyTypeStartingIndexes[j] = i;
        for (int k = 0; k < enemyTypeCacheCount[j]; ++k) {
            engine::Node* copy = engine::templates().instantiate(enemyPrefabs[j]);
            if (!copy) {
                engine::log().error("Unable to create enemy Type with index: " + std::to_string(j));
                // Gives up on the rest of this slot only; the next slots are still built.
                break;
            }
            // "Enemies/Coin" with k = 4 becomes "Coin4". A path without a slash is used whole,
            // since npos + 1 wraps to 0.
            copy->setName(enemyPrefabs[j].substr(enemyPrefabs[j].rfind('/') + 1) + std::to_string(k));
            copy->setParent(&node());
            // Spreads the waiting objects out: i = 10 in slot 2 stands at x 20, y 6, z -10000
            // relative to the factory.
            copy->transform().setLocalPosition(cDEFAULT_ENEMY_POSITION +
                                               engine::Vec3{cDEFAULT_ENEMY_TYPE_SPACING * static_cast<float>(i),
                                                              3.0f * static_cast<float>(j), -5000.0f});
            clEnemyBase* enemy = copy->getComponent<clEnemyBase>();
            if (!enemy) {
                engine::log().error("Unable to create enemy Type with index: " + std::to_string(j));
                // A copy without the component never enters the pool, so it has to be destroyed
                // here.
                copy->destroy();
                break;
            }
            // The id must match the position in enemyArray and handles, because GetEnemy looks
            // objects up by that index.
            enemy->id = i;
            enemy->currentState = clEnemyBase::STATE_LIMBO;
            enemy->factoryType = static_cast<int>(j);
            enemy->defaultFactoryPosition = copy->transform().localPosition();
            enemy->factoryParent = node().ref();
            enemy->enemyFactory = this;
            if (run) {
                enemy->enemyDispenser = run->enemyDispenser;
                enemy->maestro = run->maestro;
                enemy->jumper = run->jumper;
            }
            enemyArray.push_back(enemy);
            handles.emplace_back(enemy);
            ++slotSizes[j];
            ++i;
        }
    }
    ENEMY_COUNT = static_cast<int>(enemyArray.size());
}

int clEnemyFactory::mSlotSize(int slot) const {
    if (slot < 0 || slot >= static_cast<int>(slotSizes.size())) return 0;
    return slotSizes[static_cast<std::size_t>(slot)];
}

// Goes through the handle, not the raw pointer, so an object that has been destroyed can be told
// apart.
clEnemyBase* clEnemyFactory::GetEnemy(int index) const {
    if (index < 0 || index >= ENEMY_COUNT) return nullptr;
    return handles[static_cast<std::size_t>(index)].get();
}

void clEnemyFactory::Process() {
    for (int i = 0; i < ENEMY_COUNT; ++i) {
        clEnemyBase* enemy = enemyArray[static_cast<std::size_t>(i)];
        if (enemy->currentState != clEnemyBase::STATE_LIMBO) enemy->Process();
    }
}

void clEnemyFactory::Finish() {
    for (clEnemyBase* enemy : enemyArray) enemy->Finish();
}

// Only finds a free object and does not claim it. Until isAvailable is cleared, as clEnemy_F::Init
// does, a second call returns the same index. An empty slot ends in the same warning and -1 as a
// used-up one.
int clEnemyFactory::GetEnemyOfTypeIndex(int typeIndex) {
    if (typeIndex < 0 || typeIndex >= mSlotCount()) {
        engine::log().warning("Out of enemy cache for enemy index type " + std::to_string(typeIndex));
        return -1;
    }
    const int start = enemyTypeStartingIndexes[static_cast<std::size_t>(typeIndex)];
    const int end = start + slotSizes[static_cast<std::size_t>(typeIndex)];
    for (int i = start; i < end; ++i) {
        if (enemyArray[static_cast<std::size_t>(i)]->isAvailable) return i;
    }
    engine::log().warning("Out of enemy cache for enemy index type " + std::to_string(typeIndex));
    return -1;
}

// A slot beyond the templates set in the scene is skipped quietly, which lets the searches name
// fixed slots. A return inside aFn skips just that object, not the walk.
template <class Fn>
void clEnemyFactory::mForEachOfSlot(int aSlot, Fn&& aFn) const {
    if (aSlot >= mSlotCount()) return;
    const int start = enemyTypeStartingIndexes[static_cast<std::size_t>(aSlot)];
    const int end = start + slotSizes[static_cast<std::size_t>(aSlot)];
    for (int i = start; i < end && i < ENEMY_COUNT; ++i) {
        const clEnemyBase* enemy = enemyArray[static_cast<std::size_t>(i)];
        if (enemy->factoryType != aSlot) break;
        aFn(i, *enemy);
    }
}

int clEnemyFactory::GetNearestZombieAhead_Z(float playerZ, float playerX) const {
    int best = -1;
    float bestScore = 999999.0f;
    for (int slot : cZOMBIE_SLOTS) {
        int slotBest = -1;
        float slotScore = 999999.0f;
        mForEachOfSlot(slot, [&](int i, const clEnemyBase& enemy) {
            if (enemy.currentState != 0 || enemy.willDie) return;
            engine::Vec3 p = enemy.node().transform().position();
            if (p.z < playerZ) return;
            float score = p.z - playerZ;
            // Being within 2 units sideways is worth 10 units of distance: a zombie 15 ahead in
            // line scores 5 and beats one 8 ahead to the side. The score can therefore be
            // negative.
            if (std::fabs(p.x - playerX) < 2.0f) score -= 10.0f;
            if (score < slotScore) {
                slotScore = score;
                slotBest = i;
            }
        });
        // The strict comparison keeps the earlier slot on equal scores.
        if (slotBest != -1 && slotScore < bestScore) {
            bestScore = slotScore;
            best = slotBest;
        }
    }
    // A zombie found ahead wins over a boss, however near the boss is. Past this point bestScore
    // still holds its starting value.
    if (best != -1) return best;
    // With no zombie ahead the gun turns to a boss, where its body stands (the boss's own
    // position is where it came from), while it can be fought.
    for (int slot : cBOSS_SLOTS) {
        mForEachOfSlot(slot, [&](int i, const clEnemyBase& enemy) {
            // Bosses are judged by these flags and not by currentState, and they get no bonus for
            // standing in line.
            if (enemy.isAvailable || enemy.willDie || !enemy.isShootable || !enemy.mCanBeFought()) return;
            const float score = enemy.mAimPosition().z - playerZ;
            if (score >= 0.0f && score < bestScore) {
                bestScore = score;
                best = i;
            }
        });
    }
    return best;
}

int clEnemyFactory::GetNearestZombieInWindow(const engine::Vec3& from, float reachZ, float reachX) const {
    int best = -1;
    // Serves as both the window's far edge and the best distance so far. With reachZ 30, a zombie
    // at 20 lowers it to 20, one at 12 then replaces it, and one at exactly 30 is refused.
    float bestAhead = reachZ;
    for (int slot : cZOMBIE_SLOTS) {
        mForEachOfSlot(slot, [&](int i, const clEnemyBase& enemy) {
            if (enemy.currentState != 0 || enemy.willDie) return;
            const engine::Vec3 p = enemy.node().transform().position();
            const float ahead = p.z - from.z;
            if (ahead <= 0.0f || ahead >= bestAhead || std::fabs(p.x - from.x) >= reachX) return;
            bestAhead = ahead;
            best = i;
        });
    }
    return best;
}

// Runs over the whole pool, including objects that were never handed out. State and availability
// are set last, so whatever Finish and mPark leave behind, the object ends up free and out of
// Process.
void clEnemyFactory::mParkAll() {
    for (clEnemyBase* enemy : enemyArray) {
        enemy->Finish();
        enemy->mPark();
        enemy->isAvailable = true;
        enemy->currentState = clEnemyBase::STATE_LIMBO;
    }
}

void clEnemyFactory::onDestroy() {
    // Objects still riding the long-lived road go with the run, not with the road.
    for (auto& handle : handles) {
        // Uses the handles because an object may already have been destroyed along with the node
        // it was riding on.
        clEnemyBase* enemy = handle.get();
        if (!enemy) continue;
        // Only the notifications: a kind's Finish would park the object back under this
        // factory, out of the destruction already under way.
        enemy->clEnemyBase::Finish();
        engine::Node* n = &enemy->node();
        bool underFactory = false;
        // Climbs the whole parent chain, as an object may hang several levels below the factory.
        // Those under it go down with it; one parented elsewhere, such as a clEnemy_F on the run's
        // root, needs its own destroy.
        for (engine::Node* p = n->parent(); p; p = p->parent()) {
            if (p == &node()) underFactory = true;
        }
        if (!underFactory) n->destroy();
    }
}
