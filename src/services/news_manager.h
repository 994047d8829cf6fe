// The news feed's manager: created at boot; the download and the offer arrive with the news work.
#pragma once

#include "engine/scene.h"

class clNewsManager final : public engine::Component {};
