/*
 * Keeps a list of ready-made instances per effect name and lends them out. mFill instantiates and
 * parks them, mTake picks and restarts one, and mReturn parks it again; mFire is the way in for
 * callers and makes a fresh instance when no pool holds the name. Entries refer to their nodes
 * without owning them, so an instance destroyed along with another object leaves a dead entry that
 * mTake skips.
 */
#include "core/particle_pool.h"

#include <string>

#include "core/auto_destruct_particle_system.h"
#include "core/game_data.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/particle_system.h"
#include "engine/resources.h"

engine::ComponentRef<clParticlePool> clParticlePool::instance;

void clParticlePool::mResetStatics() { instance.reset(); }

void clParticlePool::onCreate() { instance = this; }

void clParticlePool::onDestroy() {
    // Clears the static only if it still points here, so an older pool destroyed after a newer one
    // was created does not unregister the newer one.
    if (instance.get() == this) instance.reset();
}

const std::vector<clParticlePool::stPoolSize>& clParticlePool::mRunSizes() {
    using G = clGameDefs;
    // Sized from a road packed with every pooled object at once (the run benchmark's peak load):
    // up to 36 medium blasts, 8 big ones and 6 bleeding zombies alive together.
    static const std::vector<stPoolSize> sizes = {
        {G::cPARTICLE_BULLET_IMPACT, 16},  {G::cPARTICLE_EXPLOSION_MEDIUM, 40}, {G::cPARTICLE_EXPLOSION_BIG, 12},
        {G::cPARTICLE_BLOOD_SHOT, 16},     {G::cPARTICLE_PLAYER_BLOOD_EXPLOSION, 2},
        {G::cPARTICLE_COLLECT_COIN, 4},    {G::cPARTICLE_TANK_MISSILE, 4},     {G::cPARTICLE_FLAME_BURST, 2},
    };
    return sizes;
}

int clParticlePool::mRunTotal() {
    int total = 0;
    // With the table above: 16 + 40 + 12 + 16 + 2 + 4 + 4 + 2 = 96 instances.
    for (const stPoolSize& size : mRunSizes()) total += size.count;
    return total;
}

engine::Node* clParticlePool::mFire(std::string_view aEffect) {
    if (aEffect.empty()) return nullptr;
    // Once the pool knows the name, its answer is final: a null from mTake, when no entry is
    // alive, is passed on and no one-off is made.
    if (clParticlePool* pool = GetInstance(); pool && pool->mFind(aEffect)) return pool->mTake(aEffect);
    // A missing effect is logged by the registry.
    engine::Node* node =
        engine::templates().instantiate(std::string(clGameDefs::cPARTICLE_TEMPLATE_PREFIX) + std::string(aEffect));
    if (node) node->setName(std::string(aEffect));
    return node;
}

void clParticlePool::mFill(std::string_view aEffect, int aCount) {
    stEffectPool* pool = mFind(aEffect);
    if (!pool) {
        // Growing pPools can move its elements, so a pointer from mFind must not be kept across a
        // call that adds a name. Filling a known name again adds to its entries.
        pPools.push_back({std::string(aEffect), {}, false});
        pool = &pPools.back();
    }
    const std::string path = std::string(clGameDefs::cPARTICLE_TEMPLATE_PREFIX) + std::string(aEffect);
    for (int i = 0; i < aCount; ++i) {
        engine::Node* node = engine::templates().instantiate(path);
        if (!node) return;  // logged by the registry
        auto* effect = node->getComponent<clAutoDestructParticleSystem>();
        if (!effect) {
            engine::log().error("The particle effect \"" + std::string(aEffect) + "\" cannot be pooled: it never ends");
            node->destroy();
            return;
        }
        node->setName(std::string(aEffect));
        // Set on pooled instances only; the ones mFire makes itself do not get it.
        effect->pool = this;
        // Its particle room is taken now: a lent effect never allocates while it plays.
        for (clParticleData& data : effect->particles) {
            if (engine::ParticleSystem* system = data.particleSystem.get()) {
                system->reserveParticles();
                system->stop();
            }
        }
        stEntry entry;
        entry.node = node->ref();
        entry.effect = effect;
        pool->entries.push_back(entry);
        mPark(pool->entries.back());
    }
}

engine::Node* clParticlePool::mTake(std::string_view aEffect) {
    stEffectPool* pool = mFind(aEffect);
    if (!pool) return nullptr;
    stEntry* chosen = nullptr;
    stEntry* oldest = nullptr;
    for (stEntry& entry : pool->entries) {
        if (!entry.node.get() || !entry.effect.get()) continue;  // went with an object of the run
        if (!entry.out) {
            chosen = &entry;
            break;
        }
        // lentAt comes from a counter that rises with each loan, so the smallest value has been
        // out the longest: with all three out at 5, 3 and 9, the one at 3 is taken.
        if (!oldest || entry.lentAt < oldest->lentAt) oldest = &entry;
    }
    if (!chosen) {
        if (!oldest) return nullptr;
        if (!pool->fullLogged) {
            pool->fullLogged = true;
            engine::log().warning("Particle pool \"" + pool->effect + "\" is empty: its oldest effect starts again");
        }
        chosen = oldest;
    }
    // When the oldest is taken over, its earlier borrower may still hold this same node, so a
    // borrower should place it at once and not rely on it later.
    engine::Node* node = chosen->node.get();
    chosen->out = true;
    chosen->lentAt = ++pLent;
    // The last borrower may have moved the node under another parent. It comes back under the pool
    // at the local origin, and the caller then places it.
    node->setParent(&this->node());
    node->transform().setLocalPosition({0.0f, 0.0f, 0.0f});
    node->setActive(true);
    chosen->effect.get()->mRestart();
    return node;
}

// Finds the entry by the identity of the effect, through all pools, because the caller gives no
// name. An effect that belongs to no entry is ignored, and returning one twice just parks it
// again.
void clParticlePool::mReturn(clAutoDestructParticleSystem& aEffect) {
    for (stEffectPool& pool : pPools) {
        for (stEntry& entry : pool.entries) {
            if (entry.effect.get() == &aEffect) {
                mPark(entry);
                return;
            }
        }
    }
}

void clParticlePool::mPark(stEntry& aEntry) {
    aEntry.out = false;
    engine::Node* node = aEntry.node.get();
    if (!node) return;
    node->setActive(false);
    // Takes the node out of whatever object it was lent to, so that it no longer goes when that
    // object is destroyed.
    node->setParent(&this->node());
    node->transform().setLocalPosition({0.0f, 0.0f, 0.0f});
    if (clAutoDestructParticleSystem* effect = aEntry.effect.get()) {
        for (clParticleData& data : effect->particles) {
            // Drops particles left from the last loan, so the next one does not start with them.
            if (engine::ParticleSystem* system = data.particleSystem.get()) system->clear();
        }
    }
}

int clParticlePool::mCapacity(std::string_view aEffect) const {
    const stEffectPool* pool = mFind(aEffect);
    int n = 0;
    if (pool) {
        // Only living nodes count, so the capacity can fall below what mFill made: 12 filled and 2
        // destroyed reads 10.
        for (const stEntry& entry : pool->entries) n += entry.node.get() ? 1 : 0;
    }
    return n;
}

int clParticlePool::mParkedCount(std::string_view aEffect) const {
    const stEffectPool* pool = mFind(aEffect);
    int n = 0;
    if (pool) {
        for (const stEntry& entry : pool->entries) n += entry.node.get() && !entry.out ? 1 : 0;
    }
    return n;
}

clParticlePool::stEffectPool* clParticlePool::mFind(std::string_view aEffect) {
    for (stEffectPool& pool : pPools) {
        if (pool.effect == aEffect) return &pool;
    }
    return nullptr;
}

const clParticlePool::stEffectPool* clParticlePool::mFind(std::string_view aEffect) const {
    for (const stEffectPool& pool : pPools) {
        if (pool.effect == aEffect) return &pool;
    }
    return nullptr;
}
