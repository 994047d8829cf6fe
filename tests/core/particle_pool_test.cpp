// The run's particle effects are lent from a pool per effect name: a lent effect plays exactly
// as a new one would, goes back when it ends, and an empty pool restarts its oldest effect.
#include "core/particle_pool.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/auto_destruct_particle_system.h"
#include "core/game_data.h"
#include "core/generic_holder.h"
#include "engine/node.h"
#include "engine/particle_system.h"
#include "engine/scene.h"
#include "run/combat_fixture.h"
#include "run/enemies/enemy_a.h"
#include "run/weapon.h"

namespace {

using testing_run::RunFixture;

constexpr std::string_view kBlood = clGameDefs::cPARTICLE_BLOOD_SHOT;

// What a person would see of an effect: every particle of every system, in order.
std::vector<engine::Vec3> picture(const engine::Node& effect) {
    std::vector<engine::Vec3> out;
    const auto* destruct = effect.getComponent<clAutoDestructParticleSystem>();
    if (!destruct) return out;
    for (const clParticleData& data : destruct->particles) {
        if (const engine::ParticleSystem* system = data.particleSystem.get()) {
            for (const auto& p : system->particles()) out.push_back(p.position);
        }
    }
    return out;
}

// Frames until the pool has all of that effect back; -1 if it never comes.
int framesUntilParked(engine::Runtime& runtime, const clParticlePool& pool, std::string_view effect) {
    for (int i = 1; i <= 300; ++i) {
        runtime.step(1.0 / 60.0);
        if (pool.mParkedCount(effect) == pool.mCapacity(effect)) return i;
    }
    return -1;
}

class ParticlePool : public RunFixture {
protected:
    clParticlePool* makePool(std::string_view effect, int count) {
        engine::Node* node = runtime.scene().createNode("ParticlePool");
        auto* pool = node->addComponent<clParticlePool>();
        pool->mFill(effect, count);
        return pool;
    }
    // Fires an effect and puts it where a hit would.
    engine::Node* fire(std::string_view effect, const engine::Vec3& at = {1.0f, 2.0f, 30.0f}) {
        engine::Node* node = clParticlePool::mFire(effect);
        if (node) node->transform().setPosition(at);
        return node;
    }
    int framesUntilParked(const clParticlePool& pool, std::string_view effect) {
        return ::framesUntilParked(runtime, pool, effect);
    }
};

TEST_F(ParticlePool, AnEffectFiredTwiceReusesItsNodeAndPlaysAsANewOne) {
    clParticlePool* pool = makePool(kBlood, 1);
    frames(1);  // the pool's own first frame
    const std::size_t nodes = runtime.scene().nodeCount();
    engine::Node* first = fire(kBlood);
    ASSERT_NE(first, nullptr);
    const engine::NodeRef firstRef = first->ref();
    ASSERT_GT(framesUntilParked(*pool, kBlood), 0);
    engine::Node* again = fire(kBlood);
    ASSERT_EQ(again, first);
    EXPECT_EQ(again->ref(), firstRef);
    EXPECT_EQ(again->name(), kBlood);
    // Beside it, a new effect made from the template on the same frame at the same spot.
    engine::Node* fresh = engine::templates().instantiate(std::string(clGameDefs::cPARTICLE_TEMPLATE_PREFIX) + std::string(kBlood));
    ASSERT_NE(fresh, nullptr);
    fresh->transform().setPosition({1.0f, 2.0f, 30.0f});
    const engine::NodeRef freshRef = fresh->ref();
    bool sawParticles = false;
    for (int f = 0; f < 120 && freshRef.get(); ++f) {
        // A step that does not divide the effect's life, so ending a frame early would show.
        runtime.step(0.035);
        if (!freshRef.get()) break;
        SCOPED_TRACE(f);
        ASSERT_EQ(pool->mParkedCount(kBlood), 0) << "back in the pool before a new effect would end";
        const auto seen = picture(*again);
        EXPECT_EQ(seen.size(), picture(*fresh).size());
        if (seen.size() == picture(*fresh).size()) {
            for (std::size_t i = 0; i < seen.size(); ++i) EXPECT_EQ(seen[i], picture(*fresh)[i]);
        }
        sawParticles |= !seen.empty();
    }
    EXPECT_TRUE(sawParticles);
    // The new one is destroyed on the frame the lent one goes back.
    EXPECT_FALSE(freshRef.get());
    EXPECT_EQ(pool->mParkedCount(kBlood), 1);
    EXPECT_EQ(runtime.scene().nodeCount(), nodes);
}

TEST_F(ParticlePool, AnEffectThatEndsGoesBackToItsPoolOutOfSight) {
    clParticlePool* pool = makePool(kBlood, 3);
    engine::Node* block = runtime.scene().createNode("Block");
    frames(1);
    EXPECT_EQ(pool->mCapacity(kBlood), 3);
    EXPECT_EQ(pool->mParkedCount(kBlood), 3);
    engine::Node* effect = fire(kBlood);
    ASSERT_NE(effect, nullptr);
    effect->setParent(block);  // riding the road, as a hit's blood does
    EXPECT_TRUE(effect->activeInHierarchy());
    EXPECT_EQ(pool->mParkedCount(kBlood), 2);
    frames(2);
    EXPECT_FALSE(picture(*effect).empty());
    // A blood shot lasts its burst (0.1 s) and its particles' life (0.5 s).
    const int lasted = framesUntilParked(*pool, kBlood);
    EXPECT_NEAR(lasted + 2, 0.6 * 60, 2);
    EXPECT_FALSE(effect->activeInHierarchy());
    EXPECT_EQ(effect->parent(), &pool->node());
    EXPECT_TRUE(block->children().empty());
    EXPECT_TRUE(picture(*effect).empty());
}

TEST_F(ParticlePool, FiringMoreThanThePoolHoldsRestartsTheOldestAndSaysSoOnce) {
    clParticlePool* pool = makePool(kBlood, 2);
    frames(1);
    const std::size_t nodes = runtime.scene().nodeCount();
    const int warnings = log().warningCount();
    engine::Node* a = fire(kBlood);
    frames(1);
    engine::Node* b = fire(kBlood);
    frames(1);
    ASSERT_NE(a, b);
    const std::size_t burst = picture(*b).size();
    ASSERT_GT(burst, 0u);
    struct Case {
        engine::Node* expected;
    };
    // Each extra shot takes the one out the longest: a, then b, then a again.
    for (const Case& c : {Case{a}, Case{b}, Case{a}}) {
        engine::Node* taken = fire(kBlood);
        EXPECT_EQ(taken, c.expected);
        frames(1);
        EXPECT_EQ(picture(*taken).size(), burst) << "restarted from its first burst, nothing left over";
    }
    EXPECT_EQ(log().warningCount(), warnings + 1);
    EXPECT_EQ(log().countContaining("Particle pool \"BloodShot\" is empty"), 1);
    EXPECT_EQ(pool->mCapacity(kBlood), 2);
    EXPECT_EQ(runtime.scene().nodeCount(), nodes);
    EXPECT_GT(framesUntilParked(*pool, kBlood), 0);
}

TEST_F(ParticlePool, WithoutARunAnEffectIsAOneOffThatDestroysItself) {
    // The boot's warm-up fires effects before any run has a pool.
    ASSERT_EQ(clParticlePool::GetInstance(), nullptr);
    engine::Node* a = fire(kBlood);
    engine::Node* b = fire(kBlood);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(a, b);
    EXPECT_EQ(a->name(), kBlood);
    const engine::NodeRef ref = a->ref();
    frames(60);
    EXPECT_FALSE(ref.get());
    // An effect the pool does not hold is a one-off too; an unknown one is logged by the registry.
    makePool(kBlood, 1);
    engine::Node* other = fire(clGameDefs::cPARTICLE_TANK_MISSILE);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->getComponent<clAutoDestructParticleSystem>()->pool.get(), nullptr);
    EXPECT_EQ(fire("NoSuchEffect"), nullptr);
    EXPECT_TRUE(log().contains("Particles/PAR_NoSuchEffect"));
}

TEST_F(ParticlePool, LowQualityLeavesTheSmokeOfABlastOut) {
    for (const bool high : {true, false}) {
        SCOPED_TRACE(high ? "high" : "low");
        clGameData::pQuality = high ? clGameData::enGameQuality::High : clGameData::enGameQuality::Low;
        engine::Node* blast = fire(clGameDefs::cPARTICLE_EXPLOSION_BIG);
        ASSERT_NE(blast, nullptr);
        frames(3);
        const auto* effect = blast->getComponent<clAutoDestructParticleSystem>();
        ASSERT_EQ(effect->particles.size(), 2u);
        EXPECT_FALSE(effect->particles[0].particleSystem->particles().empty());  // the flash always
        EXPECT_EQ(effect->particles[1].particleSystem->particles().empty(), !high);
        EXPECT_EQ(effect->particles[1].isDead, !high);
    }
    clGameData::pQuality = clGameData::enGameQuality::High;
}

class RunEffects : public testing_run::CombatFixture {};

TEST_F(RunEffects, TheRunHoldsEveryEffectAndAShotZombieBleedsFromIt) {
    clParticlePool* pool = clParticlePool::GetInstance();
    ASSERT_NE(pool, nullptr);
    for (const clParticlePool::stPoolSize& size : clParticlePool::mRunSizes()) {
        SCOPED_TRACE(std::string(size.effect));
        EXPECT_EQ(pool->mCapacity(size.effect), size.count);
        EXPECT_EQ(pool->mParkedCount(size.effect), size.count);
    }
    calm = tough = true;
    runner()->weapon.get()->StopFiring();
    clEnemyBase* zombie = place(clEnemyFactory::cENEMY_A, ahead(30));
    ASSERT_NE(zombie, nullptr);
    frames(1);
    const std::size_t nodes = runtime.scene().nodeCount();
    zombie->NotifyTakeDamage(1.0f, clEnemyFactory::cDAMAGE_SOURCE_PLAYER_BULLET, 0);
    EXPECT_EQ(pool->mParkedCount(kBlood), pool->mCapacity(kBlood) - 1);
    EXPECT_EQ(runtime.scene().nodeCount(), nodes);
    EXPECT_GT(framesUntilParked(runtime, *pool, kBlood), 0);
    EXPECT_EQ(runtime.scene().nodeCount(), nodes);
}

}  // namespace
