// The privacy button's component: each instance opens the page it was given by the settings,
// a second screen's as well as the first's, and a gone one nothing.
#include "services/privacy_policy.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/notification_center.h"
#include "engine/backends/links.h"
#include "engine/node.h"
#include "engine/scene.h"
#include "services/ad_manager.h"
#include "test_support.h"

namespace {

class PrivacyPolicyTest : public test::RuntimeTest {
protected:
    PrivacyPolicyTest() {
        engine::backends::setLinkOpener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
    }
    ~PrivacyPolicyTest() override { engine::backends::setLinkOpener(nullptr); }
    std::vector<std::string> opened;
};

TEST_F(PrivacyPolicyTest, EveryScreensButtonOpensThePageOfTheSettings) {
    clAdManager::settings.pPrivacyPolicyUrl = "https://example.org/privacy";
    engine::Node* first = scene().createNode("First");
    first->addComponent<clPrivacyPolicy>();
    step();
    clNotificationCenter::PostNotification(nullptr, "NTF_PRIVACY_POLICY");
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/privacy"}));

    // The screen goes and a new one comes: its button works too, once a press.
    first->destroy();
    step();
    scene().createNode("Second")->addComponent<clPrivacyPolicy>();
    step();
    clNotificationCenter::PostNotification(nullptr, "NTF_PRIVACY_POLICY");
    EXPECT_EQ(opened.size(), 2u);
    EXPECT_EQ(clNotificationCenter::mObserverCount("NTF_PRIVACY_POLICY"), 1u);
}

TEST_F(PrivacyPolicyTest, TheShippedAddressIsAnOpenableLink) {
    EXPECT_TRUE(engine::backends::isOpenableLink(clAdManager::settings.pPrivacyPolicyUrl));
}

}  // namespace
