// A pivot that slides between a showing and a hidden place on the spring of its own object.
// Positions are local; with `useWorldPosition` their x follows the screen's proportions.
#pragma once

#include "engine/component.h"
#include "engine/component_ref.h"
#include "engine/math.h"

namespace engine {
class Camera;
}

class clSpring2D;

class clMenuPositionComponent final : public engine::Component {
public:
    // Width over height of the screen the layouts were drawn for.
    static constexpr float cDESIGN_ASPECT = 0.7496617f;

    void SpringToShowingPosition(float springDelay_);
    void SpringToHiddenPosition(float springDelay_);
    void SnapToShowingPosition();
    void SnapToHiddenPosition();
    bool IsIdle() const;
    bool IsNearEnough() const;
    void ChangeShowingPosition(const engine::Vec3& position);
    void ChangeHiddenPosition(const engine::Vec3& position);
    void RecalculateOriginalPositions();

    bool useGameCamera = false;
    bool useWorldPosition = false;
    bool isHidding = false;
    engine::Vec3 showingPosition;
    engine::Vec3 hiddenPosition;
    float baseShowingX = 0.0f, baseHiddenX = 0.0f;
    engine::Vec2 workingShowingPosition, workingHiddenPosition;
    float springDelay = 0.0f;
    bool processingSpring = false;

protected:
    void onFirstFrame() override { mSetUp(); }
    void onUpdate() override;

private:
    // Done on first use rather than at creation: the template sets the fields after adding us.
    void mSetUp();
    void mSpringTo(engine::Vec2 target, float delay);
    void mSnapTo(engine::Vec2 target);
    engine::ComponentRef<engine::Camera> pCamera;
    engine::ComponentRef<clSpring2D> pSpring;
    bool pSetUp = false;
};
