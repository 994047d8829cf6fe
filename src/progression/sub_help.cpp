/*
 * Defines the help screen's statics, which start idle with character 0.
 */
#include "progression/sub_help.h"

int clSubHelp::mode = clSubHelp::cMODE_IDLE;
int clSubHelp::lastCharacterIdx = 0;
