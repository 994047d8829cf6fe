// Shared set-up of the profile and inventory tests: a fresh runtime with a temp save folder,
// the shop of the boot's first step, and helpers for the bytes of "profiles.dat".
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "test_support.h"

class clProfileManager;
class clShop;

namespace test {

class ProfileFixture : public RuntimeTest {
protected:
    ProfileFixture();

    // The shop as load step 0 makes it (replacing any earlier one).
    clShop& makeShop();
    // The profile as load step 2 makes it: creation loads the file or writes the defaults.
    clProfileManager& makeProfile();
    // A later launch: a fresh shop and profile reading what the last one saved.
    clProfileManager& relaunch();

    std::string profilePath() const { return saveFolder_.file("profiles.dat"); }
    std::vector<std::uint8_t> readFile(const std::string& path) const;
    void writeFile(const std::string& path, const std::vector<std::uint8_t>& bytes) const;
    static std::vector<std::uint8_t> fixture(const std::string& name);

    // The values of tests/fixtures/profiles_distinct.dat (see make_profile_fixtures.py).
    static void applyDistinctValues(clProfileManager& aProfile, clShop& aShop);
    static void expectDistinctValues(const clProfileManager& aProfile, const clShop& aShop);
};

// Little-endian int32 at an offset of a byte image.
std::int32_t int32At(const std::vector<std::uint8_t>& bytes, std::size_t offset);
void putInt32(std::vector<std::uint8_t>& bytes, std::size_t offset, std::int32_t value);
void putInt64(std::vector<std::uint8_t>& bytes, std::size_t offset, std::int64_t value);

}  // namespace test
