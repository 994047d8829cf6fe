// A screen's observations: each name heard once however often the screen registers, all of
// them dropped together, and taken again after that.
#include "ui/sub_menu.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

#include "core/notification_center.h"
#include "engine/node.h"
#include "engine/scene.h"
#include "test_support.h"

namespace {

constexpr std::array<std::string_view, 2> kButtons = {"NTF_TEST_A", "NTF_TEST_B"};
constexpr std::array<std::string_view, 2> kMore = {"NTF_TEST_B", "NTF_TEST_C"};

class Listener final : public clSubMenu {
public:
    void RegisterObservers() override {
        mObserve(kButtons);
        mObserve(kMore);
    }
    void UnRegisterObservers() override { mStopObserving(); }
    bool receiveMessage(std::string_view aName, const engine::Message*) override {
        heard += std::string(aName) + ";";
        return true;
    }
    std::string heard;
};

class SubMenuTest : public test::RuntimeTest {
protected:
    Listener* listener = scene().createNode("Screen")->addComponent<Listener>();
    static std::size_t count(std::string_view aName) { return clNotificationCenter::mObserverCount(aName); }
    void postAll() {
        for (std::string_view name : {"NTF_TEST_A", "NTF_TEST_B", "NTF_TEST_C"}) clNotificationCenter::PostNotification(nullptr, name);
    }
};

TEST_F(SubMenuTest, RegisteringTwiceHearsEachNameOnce) {
    listener->RegisterObservers();
    listener->RegisterObservers();
    EXPECT_EQ(count("NTF_TEST_A"), 1u);
    EXPECT_EQ(count("NTF_TEST_B"), 1u);  // in both lists
    EXPECT_EQ(count("NTF_TEST_C"), 1u);
    postAll();
    EXPECT_EQ(listener->heard, "NTF_TEST_A;NTF_TEST_B;NTF_TEST_C;");
}

TEST_F(SubMenuTest, UnregisteringDropsEveryNameAndRegisteringTakesThemAgain) {
    listener->RegisterObservers();
    listener->UnRegisterObservers();
    listener->UnRegisterObservers();  // a second time does nothing
    for (std::string_view name : {"NTF_TEST_A", "NTF_TEST_B", "NTF_TEST_C"}) EXPECT_EQ(count(name), 0u) << name;
    postAll();
    EXPECT_EQ(listener->heard, "");
    listener->RegisterObservers();
    postAll();
    EXPECT_EQ(listener->heard, "NTF_TEST_A;NTF_TEST_B;NTF_TEST_C;");
}

}  // namespace
