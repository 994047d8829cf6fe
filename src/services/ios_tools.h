// The iOS side of the bridge. This game asks nothing of iOS: every operation returns a fixed
// default and does nothing else.
#pragma once

#include <cstdint>
#include <string>

#include "engine/render_types.h"

class clIOSTools {
public:
    enum class ImpactFeedback { Light = 0, Midium = 1, Heavy = 2 };

    static bool mGetNetworkAvailability() { return true; }
    static std::string mGetCountryCode() { return {}; }
    static std::string mGetLanguageCode() { return {}; }
    static std::string mGetGameCenterID(const std::string& /*aName*/) { return {}; }
    static std::int64_t mGetFreeMemory() { return 0; }
    static void mCallFacebook() {}
    static void mAddNotification(const std::string& /*aTitle*/, const std::string& /*aBody*/,
                                 const std::string& /*aCancelLabel*/, const std::string& /*aFirstLabel*/,
                                 const std::string& /*aSecondLabel*/) {}
    static void mShareMedia(const std::string& /*aText*/, const std::string& /*aUrl*/) {}
    static void mShareMedia(const std::string& /*aText*/, const std::string& /*aUrl*/, engine::TextureId /*aTexture*/) {}
    static void mInAppRateSystem() {}
    static void Impact(ImpactFeedback /*aFeedback*/) {}
};
