// A fire-and-forget effect ends once every one of its systems has run its duration, its start
// lifetime and its start delay; a system or an effect that is not set to end by itself stays.
#include "core/auto_destruct_particle_system.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/node.h"
#include "engine/node_ref.h"
#include "engine/particle_system.h"
#include "engine/scene.h"
#include "test_support.h"

namespace {

struct SystemSetup {
    float duration, lifetime, delay;
    bool autoDestruct;
};

class AutoDestructEffect : public test::RuntimeTest {
protected:
    engine::Node* makeEffect(const std::vector<SystemSetup>& aSystems, bool aEffectAutoDestruct = true) {
        engine::Node* node = scene().createNode("Effect");
        auto* destruct = node->addComponent<clAutoDestructParticleSystem>();
        destruct->autoDestruct = aEffectAutoDestruct;
        for (const SystemSetup& s : aSystems) {
            auto* system = scene().createNode("System", node)->addComponent<engine::ParticleSystem>();
            system->duration = s.duration;
            system->startLifetime = s.lifetime;
            system->startDelay = s.delay;
            clParticleData data;
            data.particleSystem = system;
            data.autoDestruct = s.autoDestruct;
            destruct->particles.push_back(data);
        }
        return node;
    }
    // Frames of 1/60 s until the effect is gone; -1 when it is still there after `limit`.
    int framesUntilGone(engine::Node* aEffect, int aLimit = 60 * 12) {
        const engine::NodeRef ref = aEffect->ref();
        for (int frame = 1; frame <= aLimit; ++frame) {
            step();
            if (!ref.get()) return frame;
        }
        return -1;
    }
};

TEST_F(AutoDestructEffect, EndsAfterItsLongestSystemsDurationLifetimeAndStartDelay) {
    struct Case {
        const char* name;
        std::vector<SystemSetup> systems;
        float seconds;  // -1: never
    };
    const Case cases[] = {
        {"one system, no delay", {{1.0f, 0.5f, 0.0f, true}}, 1.5f},
        {"a start delay adds on", {{1.0f, 0.5f, 0.75f, true}}, 2.25f},
        {"the longest of two", {{1.0f, 0.5f, 0.0f, true}, {0.5f, 0.5f, 2.0f, true}}, 3.0f},
        {"a system that does not end keeps the effect", {{1.0f, 0.5f, 0.0f, true}, {0.2f, 0.2f, 0.0f, false}}, -1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int frames = framesUntilGone(makeEffect(c.systems));
        if (c.seconds < 0.0f) {
            EXPECT_EQ(frames, -1);
        } else {
            EXPECT_NEAR(frames, c.seconds * 60.0f, 2.0f);
        }
    }
}

TEST_F(AutoDestructEffect, AnEffectNotSetToEndStaysAfterItsSystemsHaveRun) {
    engine::Node* effect = makeEffect({{0.5f, 0.5f, 0.0f, true}}, false);
    EXPECT_EQ(framesUntilGone(effect, 60 * 5), -1);
}

}  // namespace
