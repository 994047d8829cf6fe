#include "services/tools_wrapper.h"

#include "services/android_tools.h"

void clToolsWrapper::mAddNotification(const std::string& /*aTitle*/, const std::string& /*aBody*/,
                                      const std::string& /*aCancelLabel*/, const std::string& /*aFirstLabel*/,
                                      const std::string& /*aSecondLabel*/) {
    // Neither phone gets one: nothing is scheduled on either side.
    [[maybe_unused]] const bool onAndroid = clAndroidTools::pOnAndroid;
}
