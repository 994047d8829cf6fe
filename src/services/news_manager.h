// The news feed's manager: created at boot. What the camp's menu asks of it: whether its work
// for this launch is done and whether it has a news item to offer. This build downloads no
// news (the download arrives with the news work), so its work is done at once with nothing
// to show.
#pragma once

#include <string>

#include "engine/render_types.h"
#include "engine/scene.h"

class clNewsManager final : public engine::Component {
public:
    bool mItsDone() const { return pDone; }
    // True when there is a picture to offer; the store link then sits in pStoreURL.
    bool mCanShow() const { return pCanShow; }

    bool pDone = true;
    bool pCanShow = false;
    std::string pStoreURL;
    engine::TextureId pPicture = engine::kNoTexture;  // the downloaded picture, once there is one
};
