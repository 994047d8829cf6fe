// The camp: what each weapon's row reads at each level, upgrades paid in parts, the free loot
// through every answer the ad manager can give, the one switch for sound and music, and the
// tabs.
#include "screens/sub_main.h"

#include <gtest/gtest.h>

#include <set>

#include "core/game_data.h"
#include "core/notification_center.h"
#include "engine/backends/clock.h"
#include "engine/node.h"
#include "engine/sprite_renderer.h"
#include "engine/world_text.h"
#include "progression/category_consumables_defs.h"
#include "progression/loot_manager.h"
#include "screens/game_fixture.h"
#include "screens/popups/popup_info.h"
#include "screens/popups/popup_message.h"
#include "screens/popups/popup_weapon_upgrade.h"
#include "services/sound_manager.h"
#include "ui/loc_strings.h"
#include "ui/menu_kit.h"

namespace {

using D = clCategoryConsumablesDefs;
using L = clLocStrings;
using K = clMenuKit;

// Tests the camp screen, from the static functions that turn levels, amounts and ticks into text
// to the live screen with its tabs, upgrades and free loot. The live tests mostly act by posting
// the notifications that buttons and the ad manager send, then read stock, profile, popups and the
// screen's own nodes. An answer from the ad manager counts only while the camp has a request
// pending, and the reward locks the button until a target time kept in the profile. Popups usually
// need a step before their text can be read.
TEST(CampWeaponTexts, EachWeaponAtEachLevelReadsItsTable) {
    struct Case {
        int weapon, level, parts;
        const char *levelText, *damage, *rate, *capacity, *partsText;
        bool button, mark;
    };
    // Levels count from 0 but read from 1. Weapon 0 at level 3 shows 4/5, and its 30 parts against
    // a price of 20 set the mark. At level 0 it holds 4 of 5, so the button shows without the
    // mark. At the top level there is no price, so the parts read N.A. and both are gone.
    for (const Case& c : {
             Case{0, 0, 4, "1/5", "2", "8.0/s", "80", "4/5", true, false},
             Case{0, 3, 30, "4/5", "3", "11.0/s", "130", "30/20", true, true},
             Case{0, 4, 99, "5/5", "3", "12.0/s", "150", "N.A.", false, false},
             Case{1, 1, 10, "2/5", "18", "3.0/s", "8", "10/10", true, true},
             Case{2, 2, 0, "3/5", "10", "5.0/s", "14", "0/10", true, false},
             Case{3, 0, 4, "1/5", "10", "N.A.", "2", "4/4", true, true},
             Case{3, 4, 0, "5/5", "30", "N.A.", "6", "N.A.", false, false},
             // A level from a damaged file is held inside the tables.
             Case{2, 9, 0, "5/5", "12", "6.0/s", "16", "N.A.", false, false},
             Case{1, -3, 0, "1/5", "15", "2.5/s", "6", "0/5", true, false},
         }) {
        const clSubMain::stWeaponView v = clSubMain::mWeaponView(c.weapon, c.level, 7, c.parts);
        const std::string where = std::to_string(c.weapon) + " at " + std::to_string(c.level);
        EXPECT_EQ(v.level, c.levelText) << where;
        EXPECT_EQ(v.damage, c.damage) << where;
        EXPECT_EQ(v.rate, c.rate) << where;
        EXPECT_EQ(v.capacity, c.capacity) << where;
        EXPECT_EQ(v.parts, c.partsText) << where;
        EXPECT_EQ(v.ammo, "7") << where;
        // The button depends on the level alone, while the mark also needs enough parts. Exactly
        // enough will do, as the 10/10 row shows.
        EXPECT_EQ(v.canUpgrade, c.button) << where;
        EXPECT_EQ(v.affordable, c.mark) << where;
    }
}

// Clothes, tools and food come in amounts of their own, and gold comes as one. The countdown text
// takes clock ticks, not seconds.
TEST(CampFreeLoot, AmountsAndCountdownText) {
    EXPECT_EQ(clSubMain::mFreeLootAmount(D::cSHOP_PRODUCT_CLOTHES), 51);
    EXPECT_EQ(clSubMain::mFreeLootAmount(D::cSHOP_PRODUCT_TOOLS), 4);
    EXPECT_EQ(clSubMain::mFreeLootAmount(D::cSHOP_PRODUCT_FOOD), 7);
    EXPECT_EQ(clSubMain::mFreeLootAmount(D::cSHOP_PRODUCT_GOLD), 1);
    constexpr std::int64_t s = engine::backends::Clock::kTicksPerSecond;
    EXPECT_EQ(clSubMain::mCountdownText(42 * s), "00:42");
    // Part seconds are cut off, not rounded: 59.5 seconds still read 00:59.
    EXPECT_EQ(clSubMain::mCountdownText(59 * s + s / 2), "00:59");
    EXPECT_EQ(clSubMain::mCountdownText(125 * s), "02:05");
    // A time already past reads zero and never a negative number.
    EXPECT_EQ(clSubMain::mCountdownText(-3), "00:00");
}

// Starts from the running camp screen. The camp pointer belongs to the session, so a test that
// boots again has to fetch it again.
class CampTest : public test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // The camp gets some steps to come up before its pointer is taken and the tests begin.
        steps(40);
        camp = screen<clSubMain>();
        ASSERT_NE(camp, nullptr);
    }
    int parts() { return shop()->mGetProductStock(0, D::cSHOP_PRODUCT_PARTS); }
    void setParts(int n) { shop()->mSetProductStock(0, D::cSHOP_PRODUCT_PARTS, n); }
    int pistolLevel() { return profile()->mGetWeaponLevels().pistolLevel; }
    // Sends a notification by name with no sender, the way the tests stand in for both button
    // presses and the ad manager's answers.
    void post(const char* name) { clNotificationCenter::PostNotification(nullptr, name); }
    clSubMain* camp = nullptr;
};

// Sets the pistol's level and the parts for each row, posts the upgrade press, and checks what was
// paid and which popup came up.
TEST_F(CampTest, AnUpgradeIsPaidInPartsAndShowsItsPopup) {
    struct Case {
        int level, parts;
        int levelAfter, partsAfter, popupType;
    };
    // The pistol's table asks 1, 5, 10, 12 parts.
    for (const Case& c : {Case{0, 1, 1, 0, clPopupManager::POPUP_ID_WEAPON_UPGRADED},
                          Case{1, 4, 1, 4, clPopupManager::POPUP_ID_LOOT_INFO},
                          Case{3, 20, 4, 8, clPopupManager::POPUP_ID_WEAPON_UPGRADED}, Case{4, 50, 4, 50, -1}}) {
        // The levels of all weapons are stored as one struct, so it is read, changed for the
        // pistol and written back whole.
        clProfileManagerDefs::stWeaponLevel levels = profile()->mGetWeaponLevels();
        levels.pistolLevel = c.level;
        profile()->mSetWeaponLevels(levels);
        setParts(c.parts);
        // Saves are counted from here, because setting up the row may have asked for some itself.
        const int saves = profile()->mSaveRequests();
        camp->ActivateTab(clSubMain::cTAB_WEAPONS);
        post("NTF_BTN_UPGRADE_PISTOL");
        EXPECT_EQ(pistolLevel(), c.levelAfter) << c.level;
        EXPECT_EQ(parts(), c.partsAfter) << c.level;
        clPopup* popup = popups()->mTopPopup();
        EXPECT_EQ(popup ? popup->popupType : -1, c.popupType) << c.level;
        if (c.popupType == clPopupManager::POPUP_ID_WEAPON_UPGRADED) {
            EXPECT_EQ(profile()->mSaveRequests(), saves + 1);
            EXPECT_EQ(clPopupWeaponUpgrade::weaponToDisplay, 2);
            step();
            // The popup counts levels from 1: going from stored level 0 to 1 reads "level 2".
            EXPECT_EQ(dynamic_cast<clPopupWeaponUpgrade*>(popup)->message->text, "weapon upgraded to\n level " + std::to_string(c.levelAfter + 1));
        }
        if (c.popupType == clPopupManager::POPUP_ID_LOOT_INFO) {
            EXPECT_EQ(clPopupLootInfo::iconToDisplay, 2);
            EXPECT_EQ(dynamic_cast<clPopupLootInfo*>(popup)->message->text, "collect more parts to\nupgrade this weapon");
        }
        while (clPopup* open = popups()->mTopPopup()) popups()->RequestDismissPopUp(open->popupID);
    }
    // At the top level the parts read N.A. and the button and its mark are gone.
    EXPECT_EQ(camp->weaponTexts[2].parts->text, "N.A.");
    // The last row left the pistol at the top level, which is what these nodes now show.
    EXPECT_FALSE(camp->weaponTexts[2].btnUpgrade->activeSelf());
    EXPECT_FALSE(camp->weaponTexts[2].warning->activeSelf());
}

// Measures the texts of each weapon row in five languages, since a translation can be longer than
// the space that held the English line.
TEST_F(CampTest, TheWeaponsTabsTextsKeepClearOfEachOtherAndOfTheUpgradeButton) {
    struct Box {
        std::string what;
        float left, right, bottom, top;
    };
    // The box is centred on the place the fit component holds and not on the node's own position.
    // Its width comes from the kit's measure of the string times the text's height.
    auto textBox = [](const engine::WorldText* text) {
        const clTextFit* fit = text->node().getComponent<clTextFit>();
        const float half = 0.5f * K::mTextWidth(text->text) * text->height;
        return Box{text->text, fit->pAt.x - half, fit->pAt.x + half, fit->pAt.y - 0.5f * text->height,
                   fit->pAt.y + 0.5f * text->height};
    };
    // Overlap must be more than a shared edge, so a text that just touches its neighbour passes.
    auto meet = [](const Box& a, const Box& b) {
        return std::min(a.right, b.right) > std::max(a.left, b.left) && std::min(a.top, b.top) > std::max(a.bottom, b.bottom);
    };
    for (const char* language : {"en", "pt", "br", "fr", "cn"}) {
    // Each language needs a boot of its own, so the screen is made with its texts in that
    // language.
    boot([language](app::SessionOptions& options) { options.languageOverride = clGameData::mLanguageIndexOf(language); });
    steps(40);
    // The boot made a new session, and the camp from the previous one must not be used any
    // further.
    camp = screen<clSubMain>();
    ASSERT_NE(camp, nullptr);
    camp->ActivateTab(clSubMain::cTAB_WEAPONS);
    // Fills in the values, whose text lengths the boxes below are measured from.
    camp->RefreshWeapons();
    for (std::size_t w = 0; w < camp->weaponTexts.size(); ++w) {
        const clSubMain::stWeaponTexts& t = camp->weaponTexts[w];
        SCOPED_TRACE(std::string(language) + " weapon " + std::to_string(w));
        ASSERT_TRUE(t.use);
        EXPECT_FALSE(t.use->text.empty());
        std::vector<Box> boxes;
        for (const auto& label : t.labels) boxes.push_back(textBox(label.get()));
        for (const engine::WorldText* value : {t.ammo.get(), t.dmg.get(), t.rate.get(), t.cap.get(), t.use.get()}) {
            boxes.push_back(textBox(value));
        }
        const engine::Node* button = t.btnUpgrade.get();
        // The local position is used so that the button is measured in the same space as the
        // places of the texts.
        const engine::Vec3 at = button->transform().localPosition();
        const engine::Vec2 size = button->getComponent<engine::SpriteRenderer>()->size;
        const Box upgrade{"upgrade", at.x - 0.5f * size.x, at.x + 0.5f * size.x, at.y - 0.5f * size.y, at.y + 0.5f * size.y};
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            EXPECT_FALSE(meet(boxes[i], upgrade)) << boxes[i].what << " runs into the upgrade button";
            // Starting after i compares each pair once and never a text with itself.
            for (std::size_t j = i + 1; j < boxes.size(); ++j) {
                EXPECT_FALSE(meet(boxes[i], boxes[j])) << boxes[i].what << " runs into " << boxes[j].what;
            }
        }
    }
    // The rate has its unit; the lines on what each gun is for differ.
    EXPECT_EQ(camp->weaponTexts[2].rate->text, "4.0" + L::mGet(L::cLST_WEAPON_RATE_UNIT));
    // This still stands inside the language loop, so the two lines must differ in every language
    // tested.
    EXPECT_NE(camp->weaponTexts[0].use->text, camp->weaponTexts[2].use->text);
    }
}

TEST_F(CampTest, TheWeaponsTabMarkShowsWhenAnyUpgradeIsAffordable) {
    setParts(0);
    camp->RefreshWeapons();
    EXPECT_FALSE(camp->warningWeaponsUpgrade->activeSelf());
    // One part pays for the pistol's first upgrade but not for weapon 0's, which costs five. The
    // tab's mark therefore has to come on for a single affordable weapon.
    setParts(1);  // the pistol's first upgrade
    camp->RefreshWeapons();
    EXPECT_TRUE(camp->warningWeaponsUpgrade->activeSelf());
    EXPECT_TRUE(camp->weaponTexts[2].warning->activeSelf());
    EXPECT_FALSE(camp->weaponTexts[0].warning->activeSelf());
}

TEST_F(CampTest, TabsOpenOneAtATimeAndTheLogoOnlyWithNone) {
    // Tab 3 comes twice to show that opening the open tab leaves it open, and -1 closes them all.
    // Only then does the logo show and the frame go.
    for (int tab : {0, 1, 2, 3, 3, -1}) {
        camp->ActivateTab(tab);
        EXPECT_EQ(camp->srGameLogo->activeSelf(), tab == -1) << tab;
        EXPECT_EQ(camp->tabFrame->activeSelf(), tab != -1) << tab;
        for (int i = 0; i < 4; ++i) EXPECT_EQ(camp->tabNodes[static_cast<std::size_t>(i)]->activeSelf(), i == tab) << tab;
    }
    // Through the tab buttons, as a finger does.
    tap(camp->tabSpriteRenders[clSubMain::cTAB_STASH]->node().getComponent<clMenuTouchComponent>());
    // The tap goes through the button's touch component, so this also proves that the button is
    // tied to the right tab.
    EXPECT_EQ(camp->activeTabIndex, clSubMain::cTAB_STASH);
}

TEST_F(CampTest, FreeLootWhenTheAdsAreOff) {
    // With no ad network the request is refused at once: the note closes on the next frame, no reward.
    boot([](app::SessionOptions& options) { options.adsOn = false; });
    // The boot without ads replaced the session that SetUp had prepared, so the camp is taken
    // again.
    camp = screen<clSubMain>();
    ASSERT_NE(camp, nullptr);
    steps(40);
    const int food = shop()->mGetProductStock(0, D::cSHOP_PRODUCT_FOOD);
    tap(camp->btnVideoRewardTouchComponent.get());
    step();
    // Popup ids are positive, so 0 means that no note is being waited on.
    EXPECT_EQ(camp->videoRewardWaitPopup_ID, 0);
    EXPECT_EQ(popups()->mOpenCount(), 0);
    EXPECT_EQ(shop()->mGetProductStock(0, D::cSHOP_PRODUCT_FOOD), food);
    // A refused request must not start the countdown, or the player would wait without having been
    // given anything.
    EXPECT_FALSE(camp->doProcessVideoRewardTimer);
}

// Plays each sequence of answers against a request set up by hand, so no real ad manager answers
// in between. In every case the wait note must go; loot, save and lock may follow only a completed
// video.
TEST_F(CampTest, FreeLootThroughEachAnswer) {
    struct Case {
        const char* name;
        std::vector<const char*> answers;  // notifications after the press, each on its own frame
        bool rewarded;
    };
    for (const Case& c : {Case{"shown then complete", {"NTF_VIDEO_REWARD_SHOWN", "NTF_VIDEO_REWARD_COMPLETE"}, true},
                          // Loaded: the camp asks to show it; the answers that follow are its own.
                          Case{"loaded, shown, complete",
                               {"NTF_VIDEO_REWARD_LOADED", "NTF_VIDEO_REWARD_SHOWN", "NTF_VIDEO_REWARD_COMPLETE"}, true},
                          Case{"loaded, then failed", {"NTF_VIDEO_REWARD_LOADED", "NTF_VIDEO_REWARD_FAILED"}, false},
                          Case{"failed", {"NTF_VIDEO_REWARD_FAILED"}, false},
                          Case{"complete twice", {"NTF_VIDEO_REWARD_COMPLETE", "NTF_VIDEO_REWARD_COMPLETE"}, true},
                          Case{"shown, never completed", {"NTF_VIDEO_REWARD_SHOWN"}, false}}) {
        // A target time of 0 lifts the lock left by the row before.
        profile()->mSetVideoRewardTargetTime(0);
        camp->RefreshFreeLootButton();
        // The press as the camp takes it, with an ad manager that has not answered yet.
        camp->pVideoRequestPending = false;
        camp->videoRewardWaitPopup_ID = popups()->RequestPopupNoButtons(clPopupManager::POPUP_ID_NO_BUTTONS_SPINNER, "", "wait", "", false, 0.0f);
        // This flag makes the camp take the answers that follow as its own. A completed video
        // without it rewards nothing.
        camp->pVideoRequestPending = true;
        const int waitId = camp->videoRewardWaitPopup_ID;
        // Only saves made after this point count, so the reward itself must be what asks for one.
        const int saves = profile()->mSaveRequests();
        for (const char* answer : c.answers) {
            post(answer);
            // One step after each answer, so the camp handles them one at a time as they would
            // come.
            step();
        }
        // The note is looked up by its own id, since a loot popup may by now be open in its place.
        EXPECT_EQ(popups()->GetPopupInstanceByID(waitId), nullptr) << c.name;
        const bool lootPopup = popups()->mTopPopup() && popups()->mTopPopup()->popupType == clPopupManager::POPUP_ID_LOOT_INFO;
        EXPECT_EQ(lootPopup, c.rewarded) << c.name;
        EXPECT_EQ(profile()->mSaveRequests() > saves, c.rewarded) << c.name;
        EXPECT_EQ(camp->doProcessVideoRewardTimer, c.rewarded) << c.name;
        if (lootPopup) popups()->RequestDismissPopUp(popups()->mTopPopup()->popupID);
        // The video that was shown but never completed can leave the request open, and the next
        // row must not inherit it.
        camp->pVideoRequestPending = false;
    }
    // One reward only for the "complete twice": one loot popup was all there was.
}

TEST_F(CampTest, TheFreeLootPressWaitsUnderAPleaseWaitInCapitals) {
    profile()->mSetVideoRewardTargetTime(0);
    camp->RefreshFreeLootButton();
    post("NTF_BTN_FREE_LOOT");
    // The id the camp stored is used to find the note, which also proves that the camp kept it for
    // closing later.
    auto* wait = dynamic_cast<clPopupNoButtons*>(popups()->GetPopupInstanceByID(camp->videoRewardWaitPopup_ID));
    ASSERT_NE(wait, nullptr);
    EXPECT_EQ(wait->popupType, clPopupManager::POPUP_ID_NO_BUTTONS_SPINNER);
    step();
    EXPECT_EQ(wait->message->text, "PLEASE WAIT...");
}

// The loot is drawn at random, so the test finds out what was given by comparing the stocks before
// and after, then builds the message it expects from that.
TEST_F(CampTest, TheFreeLootPopupSaysPlusTheAmountAddedAndTheLootsName) {
    std::set<int> seen;
    // Goes on until three different amounts have been seen or 80 rewards given.
    for (int attempt = 0; attempt < 80 && seen.size() < 3; ++attempt) {
        int before[D::cPRODUCT_DEF_COUNT];
        // All stocks are noted, because which one will rise is not known beforehand.
        for (int slot = 0; slot < D::cPRODUCT_DEF_COUNT; ++slot) before[slot] = shop()->mGetProductStock(0, slot);
        profile()->mSetVideoRewardTargetTime(0);
        camp->pVideoRequestPending = true;
        post("NTF_VIDEO_REWARD_COMPLETE");
        step();
        auto* popup = dynamic_cast<clPopupLootInfo*>(popups()->mTopPopup());
        ASSERT_NE(popup, nullptr);
        step();
        int slot = -1;
        for (int s = 0; s < D::cPRODUCT_DEF_COUNT; ++s) {
            // The slot that changed is the loot that was given. The check below fails if no slot
            // changed.
            if (shop()->mGetProductStock(0, s) != before[s]) slot = s;
        }
        ASSERT_GE(slot, 0);
        const int added = shop()->mGetProductStock(0, slot) - before[slot];
        // The shop slot is turned into the loot's meta id, because the list of names is indexed by
        // that id.
        const int meta = clLootManager::GetLootMetaIdFromShopConsumableId(slot);
        ASSERT_GE(meta, 0);
        const std::string name = L::mGet(*L::cLST_LOOT_NAMES[static_cast<std::size_t>(meta)]);
        EXPECT_EQ(popup->message->text, "you got\n+" + std::to_string(added) + " " + name) << slot;
        // A set keeps each amount once, so its size tells how many different amounts came up, not
        // how many rewards.
        seen.insert(added);
        while (clPopup* open = popups()->mTopPopup()) popups()->RequestDismissPopUp(open->popupID);
        step();
    }
    // Seven food, four tools, 51 clothes or one of anything else: several amounts came up.
    EXPECT_GE(seen.size(), 2u);
}

TEST_F(CampTest, AVideoNobodyAskedForRewardsNothing) {
    const int saves = profile()->mSaveRequests();
    // The request flag was never set here, so even a completed video must neither save nor open a
    // popup.
    post("NTF_VIDEO_REWARD_COMPLETE");
    step();
    EXPECT_EQ(profile()->mSaveRequests(), saves);
    EXPECT_EQ(popups()->mOpenCount(), 0);
}

TEST_F(CampTest, ASecondPressWhileWaitingIsIgnoredAndLeavingTakesTheNoteAway) {
    camp->pVideoRequestPending = true;  // an answer is on its way
    camp->videoRewardWaitPopup_ID = popups()->RequestPopupNoButtons(clPopupManager::POPUP_ID_NO_BUTTONS_SPINNER, "", "wait", "", false, 0.0f);
    const int waitId = camp->videoRewardWaitPopup_ID;
    post("NTF_BTN_FREE_LOOT");
    // A press that was taken would open a second note or replace the stored id. Both have to stay
    // as they were.
    EXPECT_EQ(popups()->mOpenCount(), 1);
    EXPECT_EQ(camp->videoRewardWaitPopup_ID, waitId);
    // Leaving the camp has to close its note; otherwise it would stay over the next screen with
    // nobody left to dismiss it.
    ASSERT_TRUE(show(clMenuManager::SUB_IDX_MAP));
    EXPECT_EQ(popups()->GetPopupInstanceByID(waitId), nullptr);
}

TEST_F(CampTest, AFoodRewardAddsSevenAndLocksTheButtonForAMinute) {
    const int food = shop()->mGetProductStock(0, D::cSHOP_PRODUCT_FOOD);
    // Draws until the loot is food (the draw is the shared generator's).
    for (int attempt = 0; attempt < 60; ++attempt) {
        // The stock is read anew for each draw, so the comparison below sees this reward alone.
        const int before = shop()->mGetProductStock(0, D::cSHOP_PRODUCT_FOOD);
        // The previous draw locked the button for a minute; clearing the target lets the next one
        // start unlocked.
        profile()->mSetVideoRewardTargetTime(0);
        camp->pVideoRequestPending = true;
        post("NTF_VIDEO_REWARD_COMPLETE");
        step();
        while (clPopup* open = popups()->mTopPopup()) popups()->RequestDismissPopUp(open->popupID);
        // Unchanged food means another loot was drawn, and the loop goes on. The first food reward
        // must add exactly seven and ends it.
        if (shop()->mGetProductStock(0, D::cSHOP_PRODUCT_FOOD) != before) {
            EXPECT_EQ(shop()->mGetProductStock(0, D::cSHOP_PRODUCT_FOOD), before + 7);
            break;
        }
    }
    // Fails if none of the 60 draws gave food, so the check inside the loop cannot be skipped
    // unnoticed.
    EXPECT_GE(shop()->mGetProductStock(0, D::cSHOP_PRODUCT_FOOD), food + 7);
    EXPECT_TRUE(camp->doProcessVideoRewardTimer);
    EXPECT_FALSE(camp->btnVideoRewardTouchComponent->isInputEnabled);
    step();
    // A little of the minute has gone by after the step, and part seconds are cut off, so it reads
    // 00:59 and not 01:00.
    EXPECT_EQ(camp->txtVideoRewardTimer->text, "00:59");
    // A minute later the button opens by itself.
    steps(60 * 61);
    // The steps above cover 61 seconds at 60 a second, one more than the lock lasts.
    EXPECT_FALSE(camp->doProcessVideoRewardTimer);
    EXPECT_TRUE(camp->btnVideoRewardTouchComponent->isInputEnabled);
    EXPECT_TRUE(camp->btnVideoRewardPivotFree->activeSelf());
}

// A clock set back (or a damaged date) must not lock the free loot for as long as the clock
// moved: a lock more than a minute ahead counts as a minute from now, and is saved so.
TEST_F(CampTest, ALockFarAheadWaitsOneMinuteFromNow) {
    constexpr std::int64_t kSecond = engine::backends::Clock::kTicksPerSecond;
    // Three locks that are too long: a year ahead, one second over the allowed minute, and as far
    // as the largest tick value the profile allows.
    for (std::int64_t ahead : {std::int64_t{3600} * 24 * 365 * kSecond, 61 * kSecond,
                               clProfileManagerDefs::cTICKS_MAX - engine::backends::clock().localTicks()}) {
        SCOPED_TRACE(ahead);
        const std::int64_t now = engine::backends::clock().localTicks();
        profile()->mSetVideoRewardTargetTime(now + ahead);
        // Refreshing the button is where the far target is noticed and cut down to a minute.
        camp->RefreshFreeLootButton();
        step();
        EXPECT_TRUE(camp->doProcessVideoRewardTimer);
        EXPECT_EQ(camp->txtVideoRewardTimer->text, "00:59");
        // The saved target must have been shortened too, not just the text on screen. One second
        // is allowed for the clock moving on since now was read.
        EXPECT_LE(profile()->mGetVideoRewardTargetTime(), now + 60 * kSecond + kSecond);
        // After 61 seconds the button must be open again, whatever the length of the original
        // lock.
        steps(60 * 61);
        EXPECT_FALSE(camp->doProcessVideoRewardTimer);
        EXPECT_TRUE(camp->btnVideoRewardTouchComponent->isInputEnabled);
    }
}

TEST_F(CampTest, TheSoundButtonFlipsEffectsAndMusicEachAndShowsTheDeveloperPanel) {
    clSoundManager* sound = clGameRefs::pSoundManager.get();
    // Apart to start with, as the options may leave them: each press flips both, so they stay apart.
    sound->pSound.pCanPlay = true;
    // Effects start on and music off. The first press therefore gives off and on, the second on
    // and off again, so odd presses leave only the music playing.
    sound->pMusic.pCanPlay = false;
    camp->ActivateTab(clSubMain::cTAB_SETTINGS);
    for (int press = 1; press <= 11; ++press) {
        post("NTF_SOUND_BTN");
        EXPECT_EQ(sound->pSound.pCanPlay, press % 2 == 0) << press;
        EXPECT_EQ(sound->pMusic.pCanPlay, press % 2 == 1) << press;
        // The developer panel stays hidden through ten presses and appears on the eleventh.
        EXPECT_EQ(camp->debugPivot->activeSelf(), press == 11) << press;
    }
}

}  // namespace

namespace {

TEST_F(CampTest, TheStatisticsTabShowsTheBestRun) {
    profile()->mSetScore(75);
    profile()->mSetScore(40);  // a later, shorter run leaves the best as it was
    // The tab is opened after both scores are set, so its text is made from the final best.
    camp->ActivateTab(clSubMain::cTAB_STATS);
    ASSERT_NE(camp->txtStatsBestScore.get(), nullptr);
    EXPECT_EQ(camp->txtStatsBestScore->text, "75 m");
}

}  // namespace
