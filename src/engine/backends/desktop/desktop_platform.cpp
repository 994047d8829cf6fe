/*
 * Answers the platform's questions from what a desktop offers: environment variables, the list of
 * network interfaces and the save folder. The environment is read through a replaceable function,
 * and the connection rule is a static function over a plain list, so both can be run on made-up
 * data. Nothing is cached: each call reads the current state again.
 */
#include "engine/backends/desktop/desktop_platform.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>
#include <cstdlib>

#include "engine/storage.h"

namespace engine::backends::desktop {

DesktopPlatform::DesktopPlatform(Environment environment) : environment_(std::move(environment)) {
    if (!environment_) environment_ = [](const char* name) { return std::getenv(name); };
}

engine::backends::DeviceLocale DesktopPlatform::locale() const {
    // The first one set and not empty decides, as for the C library's messages.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        // An empty variable counts as unset: with LC_ALL empty, LC_MESSAGES unset and LANG
        // "de_DE.UTF-8", LANG decides.
        const char* value = environment_(name);
        if (value && *value) return engine::backends::parseLocaleName(value);
    }
    return {};
}

bool DesktopPlatform::connectedFrom(const std::vector<Interface>& interfaces) {
    return std::any_of(interfaces.begin(), interfaces.end(),
                       [](const Interface& i) { return i.up && !i.loopback && i.hasAddress; });
}

std::vector<DesktopPlatform::Interface> DesktopPlatform::interfaces() {
    std::vector<Interface> out;
    ifaddrs* list = nullptr;
    // On failure the list is empty, which isConnected() reports as not connected.
    if (getifaddrs(&list) != 0) return out;
    // The system gives one entry per address, so an interface may appear several times, and some
    // entries have no address at all.
    for (const ifaddrs* a = list; a; a = a->ifa_next) {
        Interface i;
        i.name = a->ifa_name ? a->ifa_name : "";
        i.up = (a->ifa_flags & IFF_UP) && (a->ifa_flags & IFF_RUNNING);
        i.loopback = (a->ifa_flags & IFF_LOOPBACK) != 0;
        if (a->ifa_addr && a->ifa_addr->sa_family == AF_INET) {
            i.hasAddress = true;
        } else if (a->ifa_addr && a->ifa_addr->sa_family == AF_INET6) {
            const auto* v6 = reinterpret_cast<const sockaddr_in6*>(a->ifa_addr);
            // A link-local IPv6 address exists without any router, so alone it doesn't count as a
            // connection.
            i.hasAddress = !IN6_IS_ADDR_LINKLOCAL(&v6->sin6_addr) && !IN6_IS_ADDR_LOOPBACK(&v6->sin6_addr);
        }
        out.push_back(std::move(i));
    }
    freeifaddrs(list);
    return out;
}

bool DesktopPlatform::isConnected() const { return connectedFrom(interfaces()); }

std::string DesktopPlatform::shareFolder() const {
    const std::string& folder = engine::storage().saveFolder();
    // No save folder gives an empty path rather than a bare "shared/" in the working directory.
    return folder.empty() ? std::string() : folder + "shared/";
}

bool DesktopPlatform::share(const std::string& picturePath, const std::string& message, const std::string& subject,
                            std::string* error) {
    return engine::backends::keepShareNote(picturePath, message, subject, error);
}

}  // namespace engine::backends::desktop
