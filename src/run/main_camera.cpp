#include "run/main_camera.h"

#include "frame/game_refs.h"

void clMainCamera::onCreate() { clGameRefs::pMainCamera.mAssign(&node()); }
