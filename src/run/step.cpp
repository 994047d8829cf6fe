/*
 * Hands Process on to each node set, in array order.
 */
#include "run/step.h"

#include "run/node.h"

void clStep::Process() {
    for (clNode* node : nodeArray) {
        if (node) node->Process();
    }
}
