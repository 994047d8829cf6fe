// Draws the store's product pictures into the asset folder ("Menus/StoreIcons/" + the product's
// picture name), from the same drawings the menus' icons use, at a size that stays sharp on a
// tablet.
//
// Usage: store_icons OUTPUT_FOLDER
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#include <stb_image_write.h>
#pragma GCC diagnostic pop

#include "art/icons.h"
#include "progression/category_consumables_defs.h"

namespace {
constexpr int kSize = 256;

// The picture of each power-up pack, by its slot.
const std::vector<std::pair<int, art::Icon>> kPictures = {
    {clCategoryConsumablesDefs::cSHOP_PRODUCT_COIN_MAGNET, art::Icon::CoinMagnet},
    {clCategoryConsumablesDefs::cSHOP_PRODUCT_COINS_X2, art::Icon::CoinsX2},
    {clCategoryConsumablesDefs::cSHOP_PRODUCT_AIR_STRIKE, art::Icon::AirStrike},
    {clCategoryConsumablesDefs::cSHOP_PRODUCT_DOUBLE_DAMAGE, art::Icon::DoubleDamage},
    {clCategoryConsumablesDefs::cSHOP_PRODUCT_AMMO_CRATE, art::Icon::AmmoCrate},
    {clCategoryConsumablesDefs::cSHOP_PRODUCT_HEAD_START_LV_1, art::Icon::HeadStart},
};
}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: store_icons OUTPUT_FOLDER\n");
        return 2;
    }
    const std::string folder = argv[1];
    for (const auto& [slot, icon] : kPictures) {
        const clShopDefs::stProduct* product = clCategoryConsumablesDefs::mFind(slot);
        if (!product || product->pImage.empty()) {
            std::fprintf(stderr, "store_icons: product %d has no picture name\n", slot);
            return 1;
        }
        // The painter's pixels are 0xAABBGGRR: bytes R, G, B, A in memory, as the PNG writer takes them.
        const std::vector<std::uint32_t> pixels = art::paintIcon(icon, kSize);
        const std::string path = folder + "/" + product->pImage + ".png";
        if (!stbi_write_png(path.c_str(), kSize, kSize, 4, pixels.data(), kSize * 4)) {
            std::fprintf(stderr, "store_icons: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
