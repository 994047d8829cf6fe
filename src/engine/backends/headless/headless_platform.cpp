/*
 * Derives the share folder from the save folder and hands shares to the common note keeper.
 */
#include "engine/backends/headless/headless_platform.h"

#include "engine/storage.h"

namespace engine::backends::headless {

std::string HeadlessPlatform::shareFolder() const {
    const std::string& folder = engine::storage().saveFolder();
    // With no save folder the result stays empty, rather than a "shared/" relative to the working
    // directory.
    return folder.empty() ? std::string() : folder + "shared/";
}

bool HeadlessPlatform::share(const std::string& picturePath, const std::string& message, const std::string& subject,
                             std::string* error) {
    return engine::backends::keepShareNote(picturePath, message, subject, error);
}

}  // namespace engine::backends::headless
