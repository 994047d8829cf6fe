#include "run/menu_camera.h"

#include "frame/game_refs.h"

void clMenuCamera::onCreate() { clGameRefs::pMenuCamera.mAssign(&node()); }
