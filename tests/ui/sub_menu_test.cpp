// A screen's observations: each name heard once however often the screen registers, all of
// them dropped together, and taken again after that; a screen that only writes its message
// table hears exactly its names, and only while the menu manager shows it; the base springs a
// screen's main pivot in and out.
#include "ui/sub_menu.h"

#include <gtest/gtest.h>

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "core/notification_center.h"
#include "engine/camera.h"
#include "engine/message_table.h"
#include "engine/node.h"
#include "engine/scene.h"
#include "test_support.h"
#include "ui/menu_camera.h"
#include "ui/menu_kit.h"
#include "ui/menu_manager.h"
#include "ui/menu_position_component.h"
#include "ui/popup_manager.h"

namespace {

// The two lists overlap in NTF_TEST_B on purpose, to cover a name that a screen asks for twice
// within one registration.
constexpr std::array<std::string_view, 2> kButtons = {"NTF_TEST_A", "NTF_TEST_B"};
constexpr std::array<std::string_view, 2> kMore = {"NTF_TEST_B", "NTF_TEST_C"};

class Listener final : public clSubMenu {
public:
    void RegisterObservers() override {
        // Two calls add up: the second list joins the first and doesn't replace it.
        mObserve(kButtons);
        mObserve(kMore);
    }
    void UnRegisterObservers() override { mStopObserving(); }
    bool receiveMessage(std::string_view aName, const engine::Message*) override {
        // Names are kept in order with a separator, so a name heard twice would show as a repeat.
        heard += std::string(aName) + ";";
        return true;
    }
    std::string heard;
};

class SubMenuTest : public test::RuntimeTest {
protected:
    // Built with the fixture, after its base, so the scene already exists here.
    Listener* listener = scene().createNode("Screen")->addComponent<Listener>();
    static std::size_t count(std::string_view aName) { return clNotificationCenter::mObserverCount(aName); }
    void postAll() {
        for (std::string_view name : {"NTF_TEST_A", "NTF_TEST_B", "NTF_TEST_C"}) clNotificationCenter::PostNotification(nullptr, name);
    }
};

// Two registrations ask for A and C twice and for B four times, yet each must have a single
// observer and be heard once per post.
TEST_F(SubMenuTest, RegisteringTwiceHearsEachNameOnce) {
    listener->RegisterObservers();
    listener->RegisterObservers();
    EXPECT_EQ(count("NTF_TEST_A"), 1u);
    EXPECT_EQ(count("NTF_TEST_B"), 1u);  // in both lists
    EXPECT_EQ(count("NTF_TEST_C"), 1u);
    postAll();
    EXPECT_EQ(listener->heard, "NTF_TEST_A;NTF_TEST_B;NTF_TEST_C;");
}

// Registering again must work after the drop, so no name may still count as observed once it has
// been removed.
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

// A screen that writes nothing but its message table: observing is the base's.
class TableScreen final : public clSubMenu {
public:
    void NTF_TEST_A() { heard += "A;"; }
    void NTF_TEST_B() { heard += "B;"; }
    bool receiveMessage(std::string_view aName, const engine::Message* aMessage) override;
    std::span<const std::string_view> mHeardNames() const override;
    std::string heard;
};

const auto& tableOfTableScreen() {
    using Table = engine::MessageTable<TableScreen>;
    static const engine::MessageTable table{
        Table::on("NTF_TEST_A", &TableScreen::NTF_TEST_A),
        Table::on("NTF_TEST_B", &TableScreen::NTF_TEST_B),
    };
    return table;
}

bool TableScreen::receiveMessage(std::string_view aName, const engine::Message* aMessage) {
    return tableOfTableScreen().dispatch(*this, aName, aMessage);
}

std::span<const std::string_view> TableScreen::mHeardNames() const { return tableOfTableScreen().names(); }

class ShownScreenTest : public SubMenuTest {
protected:
    void SetUp() override {
        // Screen 0 is the table screen (with a main pivot), screen 1 a bare one.
        rt().templates().add(std::string(clMenuManager::cTEMPLATE_PREFIX) + "Table", [](engine::Scene& s) {
            engine::Node* node = s.createNode("Table");
            auto* screen = node->addComponent<TableScreen>();
            screen->pMainPivot = clMenuKit::mPivot(s, "Main", node, {0.0f, 0.0f, 0.0f}, {0.0f, -9.0f, 0.0f});
            return node;
        });
        rt().templates().add(std::string(clMenuManager::cTEMPLATE_PREFIX) + "Bare", [](engine::Scene& s) {
            engine::Node* node = s.createNode("Bare");
            node->addComponent<clSubMenu>();
            return node;
        });
        engine::Node* eye = scene().createNode("MenuCamera");
        eye->addComponent<engine::Camera>()->projection = engine::Camera::Projection::Orthographic;
        eye->addComponent<clMenuCamera>();
        engine::Node* node = scene().createNode("MenuManager");
        menus = node->addComponent<clMenuManager>();
        menus->pSubMenus = {"Table", "Bare"};
        menus->pPopupManager = scene().createNode("Popups", node)->addComponent<clPopupManager>();
        menus->initializationMenuIndex = 0;
    }
    TableScreen* shown() const { return dynamic_cast<TableScreen*>(menus->mCurrentSubMenu()); }
    void settle() {
        for (int i = 0; i < 90; ++i) step();
    }
    float mainY(const TableScreen& aScreen) const { return aScreen.pMainPivot->transform().localPosition().y; }
    clMenuManager* menus = nullptr;
};

TEST_F(ShownScreenTest, AScreenHearsTheNamesOfItsTableOnlyWhileShown) {
    menus->Initialize();
    settle();
    TableScreen* table = shown();
    ASSERT_NE(table, nullptr);
    // Its table's names, once each; a name outside the table is not observed at all.
    EXPECT_EQ(count("NTF_TEST_A"), 1u);
    EXPECT_EQ(count("NTF_TEST_B"), 1u);
    EXPECT_EQ(count("NTF_TEST_C"), 0u);
    postAll();
    EXPECT_EQ(table->heard, "A;B;");
    // Replaced: it lives on while it springs out, and hears nothing of it.
    menus->RequestMenuIndex(1);
    step();
    step();
    ASSERT_FALSE(table->node().isDestroying());
    for (std::string_view name : {"NTF_TEST_A", "NTF_TEST_B"}) EXPECT_EQ(count(name), 0u) << name;
    postAll();
    EXPECT_EQ(table->heard, "A;B;");
}

TEST_F(ShownScreenTest, TheBaseSpringsTheMainPivotInAndOut) {
    menus->Initialize();
    step();
    step();
    TableScreen* table = shown();
    ASSERT_NE(table, nullptr);
    EXPECT_LT(mainY(*table), -8.0f);  // made where it waits, below
    settle();
    EXPECT_NEAR(mainY(*table), 0.0f, 0.05f);
    menus->RequestMenuIndex(1);
    for (int i = 0; i < 25; ++i) step();  // within the half second the old screen lives on
    ASSERT_FALSE(table->node().isDestroying());
    EXPECT_LT(mainY(*table), -4.0f);
}

TEST_F(SubMenuTest, AScreenWithoutAMainPivotSpringsNothing) {
    // The bare base: nothing to slide, nothing logged.
    auto* bare = scene().createNode("Bare")->addComponent<clSubMenu>();
    bare->SpringInComponents();
    bare->SpringOutComponents();
    bare->RegisterObservers();
    bare->UnRegisterObservers();
    step();
    EXPECT_EQ(log().errorCount(), 0);
}

}  // namespace
