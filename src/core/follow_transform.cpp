/*
 * Follows a target by position: the first frame only fills currentPosition, and the object itself
 * moves in each late update.
 */
#include "core/follow_transform.h"

#include "engine/node.h"

bool clFollowTransform::mFollow() {
    engine::Node* target = targetTransform.get();
    if (!target) return false;
    currentPosition = target->transform().position() + offset;
    return true;
}

void clFollowTransform::onFirstFrame() { mFollow(); }

void clFollowTransform::onLateUpdate() {
    if (mFollow()) transform().setPosition(currentPosition);
}
