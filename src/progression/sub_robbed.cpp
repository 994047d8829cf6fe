/*
 * Defines the robbery target, which starts at -1, no slot.
 */
#include "progression/sub_robbed.h"

int clSubRobbed::consumableProductToSteal = -1;
