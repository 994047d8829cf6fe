// The long-lived object that gives run objects and particle effects their folders.
#pragma once

#include "engine/node.h"
#include "engine/node_ref.h"

class clPlayfield final : public engine::Component {
public:
    struct clTransform {
        engine::NodeRef pBalls;      // game objects
        engine::NodeRef pParticles;  // particle effects
    };

    // The particle folder for 100, the game-object folder for 0, nothing otherwise.
    engine::Node* mGetParentFolder(int aType) const;

    engine::Transform* pTransform = nullptr;
    clTransform pFolder;  // set in the template

protected:
    void onCreate() override { pTransform = &transform(); }
};
