// News pictures for tests: real JPEG pictures with the 130-byte trailer of store links the
// feed's server appends, and trailers built byte by byte.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace test {

// A w x h JPEG of a colour gradient (a different one for each `seed`).
std::vector<std::uint8_t> jpegPicture(int width, int height, int seed = 0);
// A string as the trailer writes it: its length in 7-bit groups, then the bytes.
std::vector<std::uint8_t> prefixed(const std::string& text);
// The two links as the trailer holds them, padded with zeros to 130 bytes.
std::vector<std::uint8_t> trailer(const std::string& iosLink, const std::string& androidLink);
// A picture as the feed serves it: the JPEG, then the trailer.
std::vector<std::uint8_t> newsPicture(const std::string& iosLink, const std::string& androidLink, int seed = 0,
                                      int width = 160, int height = 120);
std::string asText(const std::vector<std::uint8_t>& bytes);

}  // namespace test
