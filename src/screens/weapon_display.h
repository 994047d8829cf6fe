// One of the four weapons shown in a menu as its model, side on, rocking gently: the camp's
// weapons tab and the weapon-upgrade popup show the gun the player holds on the road.
#pragma once

#include "engine/component.h"
#include "engine/math.h"

namespace engine {
class Node;
class Scene;
}

class clWeaponDisplay final : public engine::Component {
public:
    static constexpr float cROCK_DEGREES = 18.0f;
    static constexpr float cROCK_SPEED = 1.2f;  // radians of the rock's cycle per second

    // Builds the display of a weapon (0 machine gun, 1 shotgun, 2 pistol, 3 grenade) `aLength`
    // world units long, centred at `aAt` under `aParent`.
    static engine::Node* mBuild(engine::Scene& aScene, engine::Node* aParent, int aWeapon, engine::Vec3 aAt,
                                float aLength, int aLayer);

    engine::Quat pBaseTurn;
    float pPhase = 0.0f;

protected:
    void onUpdate() override;
};
