// The desktop's platform: the locale from the environment (LC_ALL, then LC_MESSAGES, then
// LANG, as the C library reads them), the network from the machine's interfaces, and shares
// kept in the save folder's "shared/" (nothing is opened or sent).
// Depends on: getifaddrs (POSIX).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/backends/platform.h"

namespace engine::backends::desktop {

class DesktopPlatform final : public engine::backends::Platform {
public:
    // Reads a variable of the environment; null when unset.
    using Environment = std::function<const char*(const char* name)>;
    struct Interface {
        std::string name;
        bool up = false;        // IFF_UP and IFF_RUNNING
        bool loopback = false;  // IFF_LOOPBACK
        bool hasAddress = false;  // an IPv4 address, or an IPv6 one beyond its own link
    };

    // The process's own environment and interfaces unless told otherwise (tests).
    explicit DesktopPlatform(Environment environment = {});

    engine::backends::DeviceLocale locale() const override;
    bool isConnected() const override;
    std::string shareFolder() const override;
    bool share(const std::string& picturePath, const std::string& message, const std::string& subject,
               std::string* error) override;

    // Connected: some interface other than the loopback is up, running and has an address
    // that reaches past its own link.
    static bool connectedFrom(const std::vector<Interface>& interfaces);
    static std::vector<Interface> interfaces();

private:
    Environment environment_;
};

}  // namespace engine::backends::desktop
