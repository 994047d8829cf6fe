/*
 * Builds the shop and profile that the progression tests work on, and reads, writes and patches
 * raw save bytes. Both objects are published through clGameRefs, and the shop comes first:
 * makeProfile makes one when there is none. relaunch drops both and builds them again, so the new
 * pair starts from what was saved. applyDistinctValues and expectDistinctValues hold the same set
 * of values, one to store and one to compare, and have to be changed together.
 */
#include "progression/profile_fixture.h"

#include <fstream>
#include <iterator>

#include "core/game_refs.h"
#include "engine/node.h"
#include "engine/scene.h"
#include "engine/storage.h"
#include "progression/profile_manager.h"
#include "progression/shop.h"

namespace test {

ProfileFixture::ProfileFixture() = default;

clShop& ProfileFixture::makeShop() {
    // Assigning here destroys the earlier shop, so a reference kept from a former call is dead
    // afterwards.
    clGameRefs::pShop = std::make_unique<clShop>();
    return *clGameRefs::pShop;
}

clProfileManager& ProfileFixture::makeProfile() {
    if (!clGameRefs::pShop) makeShop();
    engine::Node* node = scene().createNode("ProfileManager");
    clProfileManager* profile = node->addComponent<clProfileManager>();
    clGameRefs::pProfileManager = profile;
    return *profile;
}

clProfileManager& ProfileFixture::relaunch() {
    if (clProfileManager* old = clGameRefs::pProfileManager.get()) old->node().destroy();
    scene().flushDestroyed();
    // makeProfile keeps a shop it finds, so without this call the old stock would stay in memory
    // and hide a value that was never loaded.
    makeShop();
    return makeProfile();
}

std::vector<std::uint8_t> ProfileFixture::readFile(const std::string& path) const {
    std::vector<std::uint8_t> bytes;
    // EXPECT, because ASSERT returns without a value and cannot stand in a function that returns
    // one. After a failure the caller still gets whatever is in the vector.
    EXPECT_TRUE(engine::readWholeFile(path, bytes)) << path;
    return bytes;
}

void ProfileFixture::writeFile(const std::string& path, const std::vector<std::uint8_t>& bytes) const {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    ASSERT_TRUE(out.good()) << path;
}

std::vector<std::uint8_t> ProfileFixture::fixture(const std::string& name) {
    std::vector<std::uint8_t> bytes;
    std::string path = std::string(SHAMBLE_TEST_FIXTURES) + "/" + name;
    EXPECT_TRUE(engine::readWholeFile(path, bytes)) << path;
    return bytes;
}

namespace {
constexpr int kSlots = clShop::cSHOP_PRODUCT_COUNT;
// The slot's running index plus one, so no two slots share a level and none has 0.
int distinctLevel(int c, int p) { return c * kSlots + p + 1; }
// Index 0 gives 3, index 1 gives 10, index 143 gives 1004 % 1000 = 4. As 7 and 1000 share no
// factor, a stock repeats only after 1000 slots.
int distinctStock(int c, int p) { return ((c * kSlots + p) * 7 + 3) % 1000; }
}  // namespace

void ProfileFixture::applyDistinctValues(clProfileManager& aProfile, clShop& aShop) {
    clProfileManager::clData& d = aProfile.pData;
    d.pVersion = 3;
    d.pTutorial = true;
    d.pPrefs.pLanguage = 4;
    d.pScore.pPrevious = -1001;
    d.pScore.pCurrent = 1002;
    d.pScore.pBest = 1003;
    d.pLevel.pNumber = 17;
    // Four different bytes, so a swapped byte order changes the value.
    d.pShop.pTokens = 0x01020304;
    d.pRate.pEnabled = false;
    d.pRate.pReview = true;
    d.pRate.pCount = 19;
    d.pHiQuality = false;
    // Filled by position here but compared by field name later, so reordering the fields makes the
    // check fail.
    d.pStats = {2001, 2002, 2003, 2004, 2005, 2006, 2007, 2008, 2009};
    d.pWeaponLevel = {1, 2, 3, 4};
    d.pUnlocks = {false, true, false};
    d.pDates.pVideoRewardTime = 638'765'432'109'876'543;
    for (int c = 0; c < clShop::cSHOP_CATEGORY_COUNT; ++c) {
        for (int p = 0; p < kSlots; ++p) {
            clShop::stProduct& slot =
                aShop.pShop.pCategories[static_cast<std::size_t>(c)].pProducts[static_cast<std::size_t>(p)];
            slot.pLevel = distinctLevel(c, p);
            slot.pStock = distinctStock(c, p);
        }
    }
}

void ProfileFixture::expectDistinctValues(const clProfileManager& aProfile, const clShop& aShop) {
    const clProfileManager::clData& d = aProfile.pData;
    EXPECT_EQ(d.pVersion, 3);
    EXPECT_TRUE(d.pTutorial);
    EXPECT_EQ(d.pPrefs.pLanguage, 4);
    EXPECT_EQ(d.pScore.pPrevious, -1001);
    EXPECT_EQ(d.pScore.pCurrent, 1002);
    EXPECT_EQ(d.pScore.pBest, 1003);
    EXPECT_EQ(d.pLevel.pNumber, 17);
    EXPECT_EQ(d.pShop.pTokens, 0x01020304);
    EXPECT_FALSE(d.pRate.pEnabled);
    EXPECT_TRUE(d.pRate.pReview);
    EXPECT_EQ(d.pRate.pCount, 19);
    EXPECT_FALSE(d.pHiQuality);
    const auto& s = d.pStats;
    EXPECT_EQ((std::vector<int>{s.distanceTraveled, s.timesKilled, s.zombiesKilled, s.looted, s.shotsFired,
                                s.timesPlayed, s.robbed, s.dealsMade, s.helped}),
              (std::vector<int>{2001, 2002, 2003, 2004, 2005, 2006, 2007, 2008, 2009}));
    const auto& w = d.pWeaponLevel;
    EXPECT_EQ((std::vector<int>{w.machineGunLevel, w.shotGunLevel, w.pistolLevel, w.grenadeLevel}),
              (std::vector<int>{1, 2, 3, 4}));
    EXPECT_FALSE(d.pUnlocks.mediumDistLocked);
    EXPECT_TRUE(d.pUnlocks.longDistLocked);
    EXPECT_FALSE(d.pUnlocks.tradeLocked);
    EXPECT_EQ(d.pDates.pVideoRewardTime, 638'765'432'109'876'543);
    // Counts the bad slots, so a shifted table gives one failure with a number instead of one for
    // each slot.
    int wrong = 0;
    for (int c = 0; c < clShop::cSHOP_CATEGORY_COUNT; ++c) {
        for (int p = 0; p < kSlots; ++p) {
            if (aShop.mGetProductLevel(c, p) != distinctLevel(c, p) || aShop.mGetProductStock(c, p) != distinctStock(c, p))
                ++wrong;
        }
    }
    EXPECT_EQ(wrong, 0) << "stock table slots that differ";
}

std::int32_t int32At(const std::vector<std::uint8_t>& bytes, std::size_t offset) {
    std::uint32_t v = 0;
    // Goes from the highest byte down: 04 03 02 01 becomes 0x01020304. at() throws if the four
    // bytes run past the end.
    for (int i = 3; i >= 0; --i) v = v << 8 | bytes.at(offset + static_cast<std::size_t>(i));
    return static_cast<std::int32_t>(v);
}

void putInt32(std::vector<std::uint8_t>& bytes, std::size_t offset, std::int32_t value) {
    auto v = static_cast<std::uint32_t>(value);
    // Overwrites bytes in place and never grows the vector; an offset too near the end throws from
    // at().
    for (std::size_t i = 0; i < 4; ++i) bytes.at(offset + i) = static_cast<std::uint8_t>(v >> (8 * i));
}

void putInt64(std::vector<std::uint8_t>& bytes, std::size_t offset, std::int64_t value) {
    auto v = static_cast<std::uint64_t>(value);
    for (std::size_t i = 0; i < 8; ++i) bytes.at(offset + i) = static_cast<std::uint8_t>(v >> (8 * i));
}

}  // namespace test
