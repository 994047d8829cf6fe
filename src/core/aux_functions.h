// Platform and text helpers without state of their own.
#pragma once

#include <string>
#include <string_view>

#include "engine/math.h"
#include "engine/render_types.h"

namespace engine {
class Component;
class SpriteRenderer;
}

class clAuxFunctions {
public:
    // The folder of every save file, ending in "/".
    static std::string mGetApplicationSavePath();
    // True on phones and tablets; false on the desktop.
    static bool mIsMobile();
    // Shows `aTexture` on that sprite alone (each sprite renderer holds its own texture, so no
    // other sprite sharing its look changes). Nothing when the sprite is gone.
    static void mSetTextureOnSpriteRenderer(engine::TextureId aTexture, engine::SpriteRenderer* aSpriteRenderer);
    // Grouped thousands, no decimals: 1234567 -> "1,234,567".
    static std::string mFormatValue(long long aValue);
    // Word wrap: breaks after a space once a line has at least aCharCount - 1 characters;
    // words are never split; every input line ends with "\n".
    static std::string mBoxStringAtCharCount(int aCharCount, std::string_view aString);
    // The same without the "\n" after each input line.
    static std::string mBoxStringAtCharCountNoReturnAtTheEnd(int aCharCount, std::string_view aString);
    // The nearest integer, a half going to the even one (2.5 -> 2, 3.5 -> 4, -2.5 -> -2),
    // whatever the processor's rounding mode; values beyond the int range are clamped to it.
    static int mRoundHalfToEven(double aValue);

private:
    static std::string mWrap(int aCharCount, std::string_view aString, bool aReturnAtEnd);
};

class clGeoFunctions {
public:
    // Strictly inside: a point on an edge is outside.
    static bool mPointInRect(engine::Vec2 aPoint, engine::Rect aRect);
};
