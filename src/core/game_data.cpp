/*
 * Holds the static application and run state, and turns the locale strings into a language index
 * and a Europe flag. pCountry and pLanguage have to be filled before mInitiate runs;
 * mApplyProfileLanguage may then replace the index it chose. mReset clears the run's state, while
 * mResetStatics also drops quality, localization and the override.
 */
#include "core/game_data.h"

#include <cctype>
#include <string>

#include "engine/log.h"

bool clGameData::pPaused = false;
clGameData::enGameQuality clGameData::pQuality = clGameData::enGameQuality::High;
clGameData::stProperties clGameData::pProperties;
clGameData::stGame clGameData::pGame;
clGameData::stLocalization clGameData::pLocalization;
int clGameData::pLanguageOverride = -1;

namespace {
std::string lower(std::string_view text) {
    std::string out(text);
    // The unsigned char cast matters because std::tolower is undefined for negative values, which
    // a plain char above 127 can be.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}
}  // namespace

// Both inputs are matched as whole words in any case: "pt" with "BR" gives 2, "pt" with no country
// gives 1, and "pt-BR" as the language gives -1.
int clGameData::mLanguageIndexOf(std::string_view aLanguage, std::string_view aCountry) {
    const std::string language = lower(aLanguage), country = lower(aCountry);
    if (language == "en") return cLANGUAGE_IDX_EN;
    if (language == "br") return cLANGUAGE_IDX_BR;
    if (language == "pt") return country == "br" ? cLANGUAGE_IDX_BR : cLANGUAGE_IDX_PT;
    if (language == "fr") return cLANGUAGE_IDX_FR;
    if (language == "zh" || language == "cn") return cLANGUAGE_IDX_CN;
    return -1;
}

bool clGameData::mApplyProfileLanguage(int aProfileLanguage) {
    if (pLanguageOverride >= 0 || aProfileLanguage < 0 || aProfileLanguage > cLANGUAGE_LAST_IDX) return false;
    pLocalization.pLanguageIdx = aProfileLanguage;
    return true;
}

void clGameData::mReset() {
    pPaused = false;
    pProperties.pScore = 0;
    pGame.pStart = enGameStart::Null;
    pGame.pRunning = false;
}

void clGameData::mInitiate() {
    // The device locale comes from the phone's native side, or the desktop's environment.
    pLocalization.pLanguageIdx = cLANGUAGE_IDX_EN;
    if (const int device = mLanguageIndexOf(pLocalization.pLanguage, pLocalization.pCountry); device >= 0) {
        pLocalization.pLanguageIdx = device;
    }
    // Applied last so that it replaces the detected language; an index past the last one is
    // ignored here.
    if (pLanguageOverride >= 0 && pLanguageOverride <= cLANGUAGE_LAST_IDX) pLocalization.pLanguageIdx = pLanguageOverride;
    pLocalization.pEurope = false;
    for (std::string_view code : cCOUNTRY_CODES_EU) {
        // The comparison is exact, so "FR" matches and "fr" does not, unlike the language lookup.
        if (code == pLocalization.pCountry) {
            pLocalization.pEurope = true;
            break;
        }
    }
    engine::log().info("Country: " + pLocalization.pCountry +
                         " Europe: " + (pLocalization.pEurope ? "True" : "False") +
                         " Language: " + pLocalization.pLanguage);
}

void clGameData::mResetStatics() {
    pPaused = false;
    pQuality = enGameQuality::High;
    pProperties = {};
    pGame = {};
    pLocalization = {};
    pLanguageOverride = -1;
}
