#include "core/game_data.h"

#include "engine/log.h"

bool clGameData::pPaused = false;
clGameData::enGameQuality clGameData::pQuality = clGameData::enGameQuality::High;
clGameData::stProperties clGameData::pProperties;
clGameData::stGame clGameData::pGame;
clGameData::stLocalization clGameData::pLocalization;

void clGameData::mReset() {
    pPaused = false;
    pProperties.pScore = 0;
    pGame.pStart = enGameStart::Null;
    pGame.pRunning = false;
}

void clGameData::mInitiate() {
    // The device locale comes from the phone's native side; on the desktop it stays empty.
    pLocalization.pLanguageIdx = cLANGUAGE_IDX_EN;
    pLocalization.pEurope = false;
    for (std::string_view code : cCOUNTRY_CODES_EU) {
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
}
