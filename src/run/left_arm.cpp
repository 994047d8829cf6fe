/*
 * Runs a throw as a small handshake: Throw starts the clip and arms processThrow, then onUpdate
 * polls the receiver's flags each frame until the release flag arrives. The load flag shows the
 * prop, and the release flag hides it and hands the throwable type back to the runner.
 */
#include "run/left_arm.h"

#include "core/game_refs.h"
#include "core/generic_holder.h"
#include "engine/anim.h"
#include "engine/node.h"
#include "run/engine.h"
#include "run/jumper.h"
#include "run/left_arm_event_receiver.h"

void clLeftArm::SetAnimState(int aState) {
    if (engine::Animator* animator = armAnimator.get()) animator->setInteger("pAnimState", aState);
}

void clLeftArm::Throw(int aThrowableType) {
    SetAnimState(cANIM_THROW);
    throwableType = aThrowableType;
    processThrow = true;
    // Flags raised while no throw is pending stay set, because onUpdate returns early; uncleared,
    // they would release this throw at once.
    if (clLeftArmEventReceiver* receiver = eventReceiver.get()) receiver->loadProp = receiver->throwProp = false;
}

void clLeftArm::mHideProps() {
    for (const engine::NodeRef& prop : handProps) {
        if (engine::Node* n = prop.get()) n->setActive(false);
    }
}

void clLeftArm::onFirstFrame() { mHideProps(); }

void clLeftArm::onUpdate() {
    if (!processThrow) return;
    clLeftArmEventReceiver* receiver = eventReceiver.get();
    if (!receiver) return;
    // Load is handled before release, so if both flags arrive in one frame the props still end up
    // hidden.
    if (receiver->loadProp) {
        receiver->loadProp = false;
        if (throwableType == 0 && !handProps.empty()) {
            if (engine::Node* grenade = handProps[0].get()) grenade->setActive(true);
        }
    }
    if (receiver->throwProp) {
        receiver->throwProp = false;
        mHideProps();
        if (clEngine* run = clGameRefs::pEngine.pScript.get()) {
            if (clJumper* runner = run->jumper.get()) runner->FinalizeLaunchThrowable(throwableType);
        }
        processThrow = false;
    }
}
