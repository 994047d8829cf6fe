// The operating system's few services the game asks for beyond drawing and sound: the
// device's language and country, whether it has a network, and handing a picture with a
// message to the system's sharing. The desktop reads the locale from the environment and its
// network interfaces, and shares by keeping the picture and the message in the save folder's
// "shared/" (it opens nothing); headless runs have no locale and no network.
#pragma once

#include <string>
#include <string_view>

namespace engine::backends {

struct DeviceLocale {
    std::string language;  // lower case, "pt"; "" when unknown
    std::string country;   // upper case, "BR"; "" when unknown
    friend bool operator==(const DeviceLocale&, const DeviceLocale&) = default;
};

// A POSIX locale name to its language and country: "pt_BR.UTF-8" -> pt, BR; "fr_FR@euro"
// -> fr, FR; "pt-BR" -> pt, BR; "en" -> en, ""; "C", "POSIX" and anything that is not
// letters -> "", "".
DeviceLocale parseLocaleName(std::string_view name);

class Platform {
public:
    virtual ~Platform() = default;
    virtual DeviceLocale locale() const = 0;
    // True only when the machine has a network to reach (not merely a loopback).
    virtual bool isConnected() const = 0;
    // The folder pictures to share are written to, ending in "/"; "" when there is none.
    virtual std::string shareFolder() const = 0;
    // Hands the picture (already written, in shareFolder) and its texts on. False with `error`.
    virtual bool share(const std::string& picturePath, const std::string& message, const std::string& subject,
                       std::string* error) = 0;
};

// What a desktop does with a share: the texts beside the picture, as "NAME.txt" (subject on
// the first line, the message after it), written whole; nothing is opened or sent.
bool keepShareNote(const std::string& picturePath, const std::string& message, const std::string& subject,
                   std::string* error);

// The running engine's platform.
Platform& platform();

}  // namespace engine::backends
