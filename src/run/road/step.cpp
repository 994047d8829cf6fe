/*
 * Runs the step's nodes in lane order, skipping empty slots.
 */
#include "run/road/step.h"

#include "run/road/node.h"

void clStep::Process() {
    for (clNode* node : nodeArray) {
        if (node) node->Process();
    }
}
