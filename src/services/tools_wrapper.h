// The platform switch for local notifications: this game schedules none, so it only looks
// at which platform it is on.
#pragma once

#include <string>

class clToolsWrapper {
public:
    static void mAddNotification(const std::string& aTitle, const std::string& aBody, const std::string& aCancelLabel,
                                 const std::string& aFirstLabel, const std::string& aSecondLabel);
};
