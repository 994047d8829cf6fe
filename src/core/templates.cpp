// Templates of the shared game core: the playfield and the particle effects.
#include "core/templates.h"

#include "core/auto_destruct_particle_system.h"
#include "core/game_data.h"
#include "core/playfield.h"
#include "engine/particle_system.h"
#include "engine/resources.h"
#include "engine/scene.h"

namespace {

// Settings of one particle system. looksOf fills it by position, so the field order matters: {8,
// 0.2f, 7.0f, 0.15f, 60.0f, 0.3f, ...} means a burst of 8, lifetime 0.2, speed 7, size 0.15,
// spread 60 and end size factor 0.3.
struct SystemLook {
    int burst;
    float lifetime, speed, size, spread, endSize;
    engine::Color start, end;
    engine::Vec3 gravity;
    bool additive;
};

// What each effect looks like at a glance on a phone: a fireball is a big orange burst with
// dark smoke; a hit on metal a few quick sparks; a hit on flesh a red spray.
std::vector<SystemLook> looksOf(std::string_view effect) {
    using Colour = engine::Color;
    if (effect == clGameDefs::cPARTICLE_EXPLOSION_BIG) {
        // Row order matters: buildParticleEffect puts the first row on the effect's root and marks
        // later rows as quality dependent. The smoke row is not additive, since adding a
        // near-black colour to the picture would hardly show. End colours have alpha 0, so both
        // fade out.
        return {{40, 0.6f, 9.0f, 1.4f, 80.0f, 2.5f, Colour{1.0f, 0.75f, 0.2f, 1}, Colour{0.9f, 0.2f, 0.05f, 0}, {0, 2, 0}, true},
                {16, 1.2f, 3.0f, 2.0f, 60.0f, 3.0f, Colour{0.2f, 0.18f, 0.16f, 0.8f}, Colour{0.1f, 0.1f, 0.1f, 0}, {0, 1.5f, 0}, false}};
    }
    if (effect == clGameDefs::cPARTICLE_EXPLOSION_MEDIUM) {
        return {{24, 0.45f, 6.0f, 0.9f, 70.0f, 2.0f, Colour{1.0f, 0.65f, 0.2f, 1}, Colour{0.8f, 0.2f, 0.05f, 0}, {0, 1, 0}, true},
                {10, 0.9f, 2.0f, 1.2f, 50.0f, 2.5f, Colour{0.25f, 0.2f, 0.18f, 0.7f}, Colour{0.1f, 0.1f, 0.1f, 0}, {0, 1, 0}, false}};
    }
    if (effect == clGameDefs::cPARTICLE_BULLET_IMPACT) {
        return {{8, 0.2f, 7.0f, 0.15f, 60.0f, 0.3f, Colour{1.0f, 0.9f, 0.5f, 1}, Colour{1.0f, 0.6f, 0.2f, 0}, {0, -12, 0}, true}};
    }
    if (effect == clGameDefs::cPARTICLE_BLOOD_SHOT || effect == clGameDefs::cPARTICLE_PLAYER_BLOOD_EXPLOSION) {
        // The two blood effects share one look and differ only in the burst, 12 or 30 particles.
        const int n = effect == clGameDefs::cPARTICLE_BLOOD_SHOT ? 12 : 30;
        return {{n, 0.5f, 4.0f, 0.25f, 50.0f, 0.6f, Colour{0.6f, 0.02f, 0.02f, 1}, Colour{0.35f, 0.0f, 0.0f, 0}, {0, -9, 0}, false}};
    }
    if (effect == clGameDefs::cPARTICLE_TANK_MISSILE || effect == clGameDefs::cPARTICLE_FLAME_BURST) {
        return {{14, 0.35f, 5.0f, 0.6f, 30.0f, 2.0f, Colour{1.0f, 0.85f, 0.4f, 1}, Colour{0.5f, 0.5f, 0.5f, 0}, {0, 0.5f, 0}, true}};
    }
    // Names not tested above get this small yellow burst, so the list is never empty and an effect
    // has at least one particle system.
    return {{10, 0.6f, 3.0f, 0.3f, 40.0f, 1.0f, Colour{1.0f, 0.9f, 0.3f, 1}, Colour{1.0f, 1.0f, 1.0f, 0}, {0, 0, 0}, true}};
}

engine::Node* buildParticleEffect(engine::Scene& scene, const std::string& effect) {
    // This name lasts only until mFill or mFire of the particle pool renames the instance to the
    // bare effect name.
    engine::Node* node = scene.createNode("PAR_" + effect);
    // Required for pooling: clParticlePool::mFill refuses an effect without this component.
    auto* destruct = node->addComponent<clAutoDestructParticleSystem>();
    int i = 0;
    for (const SystemLook& look : looksOf(effect)) {
        // The first look sits on the root itself and a further one on a child node, so moving or
        // deactivating the root takes the smoke along.
        engine::Node* holder = i == 0 ? node : scene.createNode("Smoke", node);
        auto* system = holder->addComponent<engine::ParticleSystem>();
        system->duration = 0.1f;
        system->looping = false;
        system->emissionRate = 0.0f;
        // With no looping and an emission rate of 0, this burst at time 0 is the sole source of
        // particles. That is why maxParticles can equal it: a burst of 40 needs room for 40.
        system->bursts = {{0.0f, look.burst}};
        system->maxParticles = look.burst;
        system->startLifetime = look.lifetime;
        system->startSpeed = look.speed;
        system->startSize = look.size;
        system->spreadAngle = look.spread;
        system->endSizeFactor = look.endSize;
        system->startColor = look.start;
        system->endColor = look.end;
        system->gravity = look.gravity;
        system->additive = look.additive;
        clParticleData data;
        data.particleSystem = system;
        data.qualityDependent = i > 0;  // the smoke after the flash
        destruct->particles.push_back(data);
        ++i;
    }
    return node;
}

}  // namespace

void registerCoreTemplates(engine::TemplateRegistry& aRegistry) {
    aRegistry.add(std::string(clGameDefs::cTEMPLATE_PLAYFIELD), [](engine::Scene& scene) {
        engine::Node* node = scene.createNode("Playfield");
        auto* playfield = node->addComponent<clPlayfield>();
        // The folders are filled in here because clPlayfield sets only its own transform when it
        // is created.
        playfield->pFolder.pBalls = scene.createNode("Balls", node)->ref();
        playfield->pFolder.pParticles = scene.createNode("Particles", node)->ref();
        return node;
    });
    // Every effect is one or two particle systems and cleans itself up when they are done.
    for (std::string_view name : clGameDefs::cPARTICLE_NAMES) {
        // The builder runs long after this loop, so it captures its own copy of the name; a
        // reference to the loop's string would dangle.
        std::string effect(name);
        // The particle pool builds the same prefix plus name to instantiate an effect, so the two
        // must stay in step.
        aRegistry.add(std::string(clGameDefs::cPARTICLE_TEMPLATE_PREFIX) + effect,
                      [effect](engine::Scene& scene) { return buildParticleEffect(scene, effect); });
    }
}
