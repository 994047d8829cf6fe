// The run's particle effects, made at run start and lent out per effect name: a blast or a hit
// during play takes a parked effect, and the effect comes back when it has run its course, so
// nothing is built or destroyed while the road moves.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/component_ref.h"
#include "engine/node_ref.h"

namespace engine {
class Node;
}

class clAutoDestructParticleSystem;

class clParticlePool final : public engine::Component {
public:
    static clParticlePool* GetInstance() { return instance.get(); }
    static void mResetStatics();

    // An effect ready to be placed: the run's pool lends one when it holds that effect, else
    // (outside a run, or an effect it does not hold) a one-off that destroys itself when done.
    // Null when the effect cannot be made.
    static engine::Node* mFire(std::string_view aEffect);

    // Makes this many of one effect, parked under the pool; before play only.
    void mFill(std::string_view aEffect, int aCount);
    // Lends a parked effect, playing from its start. When all of them are out, the one out the
    // longest starts again (logged once per effect). Null when the pool does not hold it.
    engine::Node* mTake(std::string_view aEffect);
    // Called by an effect that has finished: parked again, out of sight.
    void mReturn(clAutoDestructParticleSystem& aEffect);

    int mCapacity(std::string_view aEffect) const;
    int mParkedCount(std::string_view aEffect) const;

    // How many of each effect a run keeps: what the busiest stretch of road shows at once.
    struct stPoolSize {
        std::string_view effect;
        int count;
    };
    static const std::vector<stPoolSize>& mRunSizes();
    static int mRunTotal();

protected:
    void onCreate() override;
    void onDestroy() override;

private:
    struct stEntry {
        engine::NodeRef node;
        engine::ComponentRef<clAutoDestructParticleSystem> effect;
        std::uint64_t lentAt = 0;  // when it went out, to find the oldest
        bool out = false;
    };
    struct stEffectPool {
        std::string effect;
        std::vector<stEntry> entries;
        bool fullLogged = false;
    };
    stEffectPool* mFind(std::string_view aEffect);
    const stEffectPool* mFind(std::string_view aEffect) const;
    void mPark(stEntry& aEntry);

    static engine::ComponentRef<clParticlePool> instance;
    std::vector<stEffectPool> pPools;
    std::uint64_t pLent = 0;
};
