#include "services/privacy_policy.h"

#include "core/notification_center.h"
#include "engine/backends/links.h"
#include "services/ad_manager.h"

bool clPrivacyPolicy::receiveMessage(std::string_view aName, const engine::Message*) {
    if (aName != "NTF_PRIVACY_POLICY") return false;
    NTF_PRIVACY_POLICY();
    return true;
}

void clPrivacyPolicy::onFirstFrame() {
    // Per instance: a flag shared by every instance would leave each later screen's button dead.
    clNotificationCenter::AddObserver(this, "NTF_PRIVACY_POLICY");
    pObserving = true;
}

void clPrivacyPolicy::onDestroy() {
    if (pObserving) clNotificationCenter::RemoveObserver(this, "NTF_PRIVACY_POLICY");
    pObserving = false;
}

void clPrivacyPolicy::NTF_PRIVACY_POLICY() { engine::backends::openLink(clAdManager::settings.pPrivacyPolicyUrl); }
