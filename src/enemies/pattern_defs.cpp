/*
 * Gives the load counter its storage, zero at start.
 */
#include "enemies/pattern_defs.h"

int clPatternDefs::pLoadCalls = 0;
