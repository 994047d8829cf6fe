/*
 * Gathers small stateless helpers for the save path, sprites, text, geometry and rounding. Both
 * boxing functions go through mWrap and differ only in its end-of-line flag.
 */
#include "core/aux_functions.h"

#include <cmath>
#include <limits>

#include "engine/sprite_renderer.h"
#include "engine/storage.h"

std::string clAuxFunctions::mGetApplicationSavePath() {
    std::string folder = engine::storage().saveFolder();
    if (!folder.empty() && folder.back() != '/') folder += '/';
    return folder;
}

bool clAuxFunctions::mIsMobile() {
#if defined(__ANDROID__) || (defined(__APPLE__) && defined(TARGET_OS_IPHONE) && TARGET_OS_IPHONE)
    return true;
#else
    return false;
#endif
}

void clAuxFunctions::mSetTextureOnSpriteRenderer(engine::TextureId aTexture, engine::SpriteRenderer* aSpriteRenderer) {
    if (!aSpriteRenderer) return;
    aSpriteRenderer->texture = aTexture;
}

std::string clAuxFunctions::mFormatValue(long long aValue) {
    bool negative = aValue < 0;
    // Negated as unsigned, because the lowest long long has no positive counterpart and negating
    // it directly would overflow.
    unsigned long long magnitude =
        negative ? 0ULL - static_cast<unsigned long long>(aValue) : static_cast<unsigned long long>(aValue);
    std::string digits = std::to_string(magnitude);
    std::string out;
    out.reserve(digits.size() + digits.size() / 3 + 1);
    if (negative) out += '-';
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in where the digits left are a multiple of three: 1234567 gets one before
        // "2" (6 left) and one before "5" (3 left).
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

std::string clAuxFunctions::mWrap(int aCharCount, std::string_view aString, bool aReturnAtEnd) {
    std::string out;
    out.reserve(aString.size() + aString.size() / 4 + 2);
    std::size_t start = 0;
    for (;;) {
        std::size_t end = aString.find('\n', start);
        std::string_view line = aString.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        int count = 0;
        for (std::size_t i = 0; i < line.size(); ++i) {
            out += line[i];
            ++count;
            // The count includes the space itself: with aCharCount 10, the first space at or after
            // the 9th character breaks the line. A space that ends the input line adds no break,
            // so no empty line follows it.
            if (line[i] == ' ' && count >= aCharCount - 1 && i + 1 < line.size()) {
                out += '\n';
                count = 0;
            }
        }
        // The piece after the last newline counts as a line too, so empty input still yields one
        // "\n".
        if (aReturnAtEnd) out += '\n';
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return out;
}

std::string clAuxFunctions::mBoxStringAtCharCount(int aCharCount, std::string_view aString) {
    return mWrap(aCharCount, aString, true);
}

std::string clAuxFunctions::mBoxStringAtCharCountNoReturnAtTheEnd(int aCharCount, std::string_view aString) {
    return mWrap(aCharCount, aString, false);
}

// All four comparisons are strict, so a rectangle of zero width or height contains no point.
bool clGeoFunctions::mPointInRect(engine::Vec2 aPoint, engine::Rect aRect) {
    return aPoint.x > aRect.x && aPoint.x < aRect.x + aRect.width && aPoint.y > aRect.y &&
           aPoint.y < aRect.y + aRect.height;
}

int clAuxFunctions::mRoundHalfToEven(double aValue) {
    // NaN would fail both range checks below and reach the cast, which is undefined for it.
    if (std::isnan(aValue)) return 0;
    constexpr double kMax = static_cast<double>(std::numeric_limits<int>::max());
    constexpr double kMin = static_cast<double>(std::numeric_limits<int>::min());
    // Clamped before the cast, since converting a double outside the int range is undefined.
    if (aValue >= kMax) return std::numeric_limits<int>::max();
    if (aValue <= kMin) return std::numeric_limits<int>::min();
    // Floor goes down for negatives too, so rest stays within 0 to 1: -2.5 gives below -3 and rest
    // 0.5, and as -3 is odd the result is -2.
    const double below = std::floor(aValue);
    const double rest = aValue - below;
    double chosen = below;
    if (rest > 0.5) {
        chosen = below + 1.0;
    } else if (rest == 0.5) {
        // A tie: the even neighbour.
        chosen = std::fmod(below, 2.0) == 0.0 ? below : below + 1.0;
    }
    return static_cast<int>(chosen);
}
