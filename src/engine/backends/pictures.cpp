/*
 * Keeps the one installed picture decoder and wraps calls to it, so that a false result comes with
 * an empty picture and a filled error text.
 */
#include "engine/backends/pictures.h"

namespace engine::backends {

namespace {
PictureDecoder& decoder() {
    static PictureDecoder d;
    return d;
}
}  // namespace

void setPictureDecoder(PictureDecoder d) { decoder() = std::move(d); }

bool decodePicture(std::span<const std::uint8_t> bytes, int maxSide, Picture& out, std::string& error) {
    out = {};
    if (!decoder()) {
        error = "no picture decoder";
        return false;
    }
    if (!decoder()(bytes, maxSide, out, error)) {
        // Drops whatever the decoder wrote before it failed.
        out = {};
        if (error.empty()) error = "not a picture";
        return false;
    }
    return true;
}

}  // namespace engine::backends
