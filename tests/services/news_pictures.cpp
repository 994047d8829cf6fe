/*
 * Builds the pictures the news feed tests serve and parse. A gradient is encoded as a JPEG in
 * memory, two links are written with their lengths in front and padded to a fixed size, and the
 * two parts are joined with the links at the end. Everything is computed from the arguments, so
 * equal arguments give equal bytes.
 */
#include "services/news_pictures.h"

#include <stb_image_write.h>

#include <algorithm>

namespace test {

std::vector<std::uint8_t> jpegPicture(int width, int height, int seed) {
    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p = &rgb[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 3];
            // Runs from 0 in the first column to 255 in the last; max() avoids a division by zero
            // when the picture is one pixel wide.
            p[0] = static_cast<std::uint8_t>(x * 255 / std::max(1, width - 1));
            p[1] = static_cast<std::uint8_t>(y * 255 / std::max(1, height - 1));
            p[2] = static_cast<std::uint8_t>((seed * 53) % 256);
        }
    }
    std::vector<std::uint8_t> out;
    stbi_write_jpg_to_func(
        [](void* context, void* data, int size) {
            auto* bytes = static_cast<std::vector<std::uint8_t>*>(context);
            const auto* at = static_cast<const std::uint8_t*>(data);
            bytes->insert(bytes->end(), at, at + size);
        },
        &out, width, height, 3, rgb.data(), 90);
    return out;
}

std::vector<std::uint8_t> prefixed(const std::string& text) {
    std::vector<std::uint8_t> out;
    auto length = static_cast<std::uint32_t>(text.size());
    while (length >= 0x80) {
        // The cast keeps the low 8 bits, of which the top one is set to say that more follows. 200
        // gives 0xC8, then 200 >> 7 = 1 ends the loop and is written as 0x01.
        out.push_back(static_cast<std::uint8_t>(length | 0x80));
        length >>= 7;
    }
    out.push_back(static_cast<std::uint8_t>(length));
    out.insert(out.end(), text.begin(), text.end());
    return out;
}

std::vector<std::uint8_t> trailer(const std::string& iosLink, const std::string& androidLink) {
    std::vector<std::uint8_t> out = prefixed(iosLink);
    std::vector<std::uint8_t> second = prefixed(androidLink);
    out.insert(out.end(), second.begin(), second.end());
    // Pads with zeros but would also cut, so both links with their lengths have to fit into 130
    // bytes.
    out.resize(130, 0);
    return out;
}

std::vector<std::uint8_t> newsPicture(const std::string& iosLink, const std::string& androidLink, int seed, int width,
                                      int height) {
    std::vector<std::uint8_t> out = jpegPicture(width, height, seed);
    std::vector<std::uint8_t> links = trailer(iosLink, androidLink);
    out.insert(out.end(), links.begin(), links.end());
    return out;
}

std::string asText(const std::vector<std::uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

}  // namespace test
