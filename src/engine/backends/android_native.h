// The game's native plug-in on Android and the few public Android calls the bridge makes
// (through the native interface). Only an Android build installs one; elsewhere there is
// none, and the bridge never asks.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine::backends {

class AndroidNative {
public:
    virtual ~AndroidNative() = default;
    // A method of the plug-in's class, given the current activity when `withActivity`;
    // nothing when the class or the method is missing.
    virtual std::optional<bool> callBool(std::string_view method, bool withActivity) = 0;
    virtual std::optional<std::string> callString(std::string_view method) = 0;
    // False when the class or the method is missing.
    virtual bool callVoid(std::string_view method, bool withActivity) = 0;
    // A static int field of a public class ("android.os.Build$VERSION", "SDK_INT").
    virtual std::optional<int> staticIntField(std::string_view className, std::string_view field) = 0;
    // An ACTION_SEND intent with the file as its stream, started from the current activity.
    virtual bool startShare(const std::string& fileUri, const std::string& text, const std::string& subject,
                            const std::string& mimeType) = 0;
};

// Null: no plug-in (every platform but an Android build, or a build that lost it).
AndroidNative* androidNative();
void setAndroidNative(AndroidNative* native);

}  // namespace engine::backends
