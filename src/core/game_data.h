// Shared state of the application and the current run (clGameData), and the fixed
// definitions many subsystems share (clGameDefs).
#pragma once

#include <array>
#include <string>
#include <string_view>

class clGameData {
public:
    enum class enGameStart { Null = 0, Tutorial = 1, Normal = 2 };
    enum class enGameQuality { Null = 0, Low = 1, Med = 2, High = 3 };

    static constexpr std::string_view cLANGUAGE_CODE_ENGLISH = "en";
    static constexpr std::string_view cLANGUAGE_CODE_PORTUGUES = "pt";
    static constexpr std::string_view cLANGUAGE_CODE_FRENCH = "fr";
    static constexpr std::string_view cLANGUAGE_CODE_CHINESE = "zh";

    static constexpr int cLANGUAGE_IDX_EN = 0;
    static constexpr int cLANGUAGE_IDX_PT = 1;
    static constexpr int cLANGUAGE_IDX_BR = 2;
    static constexpr int cLANGUAGE_IDX_FR = 3;
    static constexpr int cLANGUAGE_IDX_CN = 4;
    static constexpr int cLANGUAGE_LAST_IDX = cLANGUAGE_IDX_CN;

    // Countries treated as Europe for the ad consent flag ("GI" stands twice, as shipped).
    static constexpr std::array<std::string_view, 66> cCOUNTRY_CODES_EU = {
        "AT", "BE", "BG", "HR", "CY", "CZ", "DK", "EE", "FI", "FR", "DE", "GR", "HU", "IE", "IT", "LV", "LT",
        "LU", "MT", "NL", "PL", "PT", "RO", "SK", "SI", "ES", "SE", "GB", "GF", "GP", "MQ", "ME", "YT", "RE",
        "MF", "GI", "AX", "PM", "GL", "BL", "SX", "AW", "CW", "WF", "PF", "NC", "TF", "AI", "BM", "IO", "VG",
        "KY", "FK", "MS", "PN", "SH", "GS", "TC", "AD", "LI", "MC", "SM", "VA", "JE", "GG", "GI"};

    struct stProperties {
        int pScore = 0;
    };
    struct stGame {
        enGameStart pStart = enGameStart::Null;
        bool pRunning = false;
    };
    struct stLocalization {
        std::string pCountry;
        bool pEurope = false;
        std::string pLanguage;
        int pLanguageIdx = 0;
    };

    static bool pPaused;
    static enGameQuality pQuality;
    static stProperties pProperties;
    static stGame pGame;
    static stLocalization pLocalization;
    // A language index chosen on the command line for this launch (-1: none).
    static int pLanguageOverride;

    // Run state back to a fresh run's: before every run and in every reset.
    static void mReset();
    // Locale detection, once at boot: the language index follows the device's language when
    // the game has it, and the command line's choice over that.
    static void mInitiate();
    // The language index of a device language and country ("pt" in "BR" is Brazilian
    // Portuguese), or of a language index's own code ("en", "pt", "br", "fr", "cn"); -1 when
    // the game has no such language.
    static int mLanguageIndexOf(std::string_view aLanguage, std::string_view aCountry = {});
    // The language a player's profile asks for, applied after mInitiate: a language the player
    // chose earlier wins over the device's, the command line over both. True when it was taken.
    static bool mApplyProfileLanguage(int aProfileLanguage);
    // Every static back to its value at process start.
    static void mResetStatics();
};

class clGameDefs {
public:
    static constexpr int cAPP_ID = 61;
    static constexpr std::string_view cVERSION = "1.2";
    static constexpr std::string_view cAPP_NAME = "Shamble Road";
    static constexpr int cSCREEN_VIRTUAL_WIDTH = 768;
    static constexpr int cSCREEN_VIRTUAL_HEIGHT = 1024;
    static constexpr float cASPECT_RATIO = 0.7496617f;
    static constexpr int cTARGET_FRAME_RATE = 60;
    static constexpr int cNUMBER_PRODUCTS = 16;
    static constexpr int cSCORE_MULTIPLIER = 10;
    static constexpr int cDEFAULT_TIME_COUNTER = 30;

    // Playfield folder kinds.
    static constexpr int cGAME_ELEMENT_NULL = -1;
    static constexpr int cGAME_ELEMENT_BALL = 0;
    static constexpr int cGAME_ELEMENT_PARTICLE = 100;

    static constexpr std::string_view cTAG_PLAYER = "Player";

    static constexpr int cMUSIC_MENU = 0;
    static constexpr int cMUSIC_GAME = 1;
    static constexpr int cMUSIC_BOSS = 2;
    static constexpr std::string_view cMUSIC_NAME_MENU = "00_Music_Menu";
    static constexpr std::string_view cMUSIC_NAME_GAME = "01_Music_Game";
    static constexpr std::string_view cMUSIC_NAME_BOSS = "02_Music_Boss";

    static constexpr std::string_view cPARTICLE_NULL = "";
    static constexpr std::string_view cPARTICLE_BULLET_IMPACT = "BulletImpact";
    static constexpr std::string_view cPARTICLE_EXPLOSION_MEDIUM = "Explosion_Medium";
    static constexpr std::string_view cPARTICLE_EXPLOSION_BIG = "Explosion_Big";
    static constexpr std::string_view cPARTICLE_BLOOD_SHOT = "BloodShot";
    static constexpr std::string_view cPARTICLE_PLAYER_BLOOD_EXPLOSION = "PlayerBloodExplosion";
    static constexpr std::string_view cPARTICLE_MENU_REWARD_COLLECT = "MenuRewardCollect";
    static constexpr std::string_view cPARTICLE_COLLECT_COIN = "CollectCoin";
    static constexpr std::string_view cPARTICLE_TANK_MISSILE = "TankMissile";
    static constexpr std::string_view cPARTICLE_FLAME_BURST = "FlameBurst";
    static constexpr std::array<std::string_view, 9> cPARTICLE_NAMES = {
        cPARTICLE_BULLET_IMPACT,          cPARTICLE_EXPLOSION_MEDIUM,    cPARTICLE_EXPLOSION_BIG,
        cPARTICLE_BLOOD_SHOT,             cPARTICLE_PLAYER_BLOOD_EXPLOSION, cPARTICLE_MENU_REWARD_COLLECT,
        cPARTICLE_COLLECT_COIN,           cPARTICLE_TANK_MISSILE,        cPARTICLE_FLAME_BURST};
    static constexpr std::string_view cPARTICLE_TEMPLATE_PREFIX = "Particles/PAR_";

    // Template paths and scene-object names.
    static constexpr std::string_view cTEMPLATE_PLAYFIELD = "Playfield";
    static constexpr std::string_view cTEMPLATE_MENU_MAIN = "Menus/MenuMain";
    static constexpr std::string_view cTEMPLATE_MENU_PAUSED = "Menus/MenuPaused";
    static constexpr std::string_view cTEMPLATE_MANAGERS = "Managers/";
    static constexpr std::string_view cNAME_PROFILE_MANAGER = "ProfileManager";
    static constexpr std::string_view cNAME_GAME_MANAGER = "GameManager";
    static constexpr std::string_view cNAME_SOUND_MANAGER = "SoundManager";
    static constexpr std::string_view cNAME_AD_MANAGER = "AdManager";
    static constexpr std::string_view cNAME_NEWS_MANAGER = "NewsManager";
    static constexpr std::string_view cNAME_HUD = "HUD";
    static constexpr std::string_view cNAME_ENGINE = "Engine";

    // Store and social addresses: settings, not code. Kept here as the shipped values.
    static constexpr std::string_view cRATE_APP_URL_IOS = "https://apps.apple.com/app/id0000000061";
    static constexpr std::string_view cRATE_APP_URL_ADR = "market://details?id=com.quillfern.shambleroad";
    static constexpr std::string_view cQUILLFERN_FACEBOOK = "https://www.facebook.com/quillferngames";
    static constexpr std::string_view cQUILLFERN_GOOGLE_PLUS = "https://plus.google.com/+quillferngames";
    static constexpr std::string_view cQUILLFERN_TWITTER = "https://twitter.com/quillferngames";
    static constexpr std::string_view cQUILLFERN_WEB_SITE = "https://www.quillferngames.com";
    // The ad network's application key (48 hexadecimal digits) and its privacy-policy page.
    static constexpr std::string_view cAD_NETWORK_APP_KEY = "5c2e8f41a07b93d6e15f4a28c9b0376d2e81f5a94c03b7e6";
    static constexpr std::string_view cAD_NETWORK_PRIVACY_POLICY_URL = "https://www.quillferngames.com/privacy";

    // Sound effects: each is the position of its clip in the sound list the sound manager loads.
    enum : int {
        cSOUND_CLICK_TAP = 0,
        cSOUND_GAME_OVER,
        cSOUND_GUN_FIRE,
        cSOUND_SHOTGUN_FIRE,
        cSOUND_SMG_FIRE,
        cSOUND_ROCKET_FIRE,
        cSOUND_BOLT_ACTION_FIRE,
        cSOUND_FAST_RIFLE_FIRE,
        cSOUND_CHAIN_GUN_FIRE,
        cSOUND_HELI,
        cSOUND_RUN_1,
        cSOUND_RUN_2,
        cSOUND_RUN_3,
        cSOUND_BARREL_IMPACT,
        cSOUND_BULLET_ON_METAL_1,
        cSOUND_BULLET_ON_METAL_2,
        cSOUND_EXPLOSION_1,
        cSOUND_EXPLOSION_2,
        cSOUND_EXPLOSION_3,
        cSOUND_WOOD_DESTROYED,
        cSOUND_BULLET_ON_WOOD,
        cSOUND_JUMP,
        cSOUND_CHANGE_SIDE,
        cSOUND_PUSH,
        cSOUND_BULLET_ON_BODY,
        cSOUND_GORE_SLUSH,
        cSOUND_COIN,
        cSOUND_POWERUP,
        cSOUND_BURN,
        cSOUND_ZOMBIE_CHASE_1,
        cSOUND_ZOMBIE_CHASE_2,
        cSOUND_ZOMBIE_CHASE_3,
        cSOUND_ZOMBIE_CHASE_4,
        cSOUND_ZOMBIE_DEATH_1,
        cSOUND_ZOMBIE_DEATH_2,
        cSOUND_ZOMBIE_DEATH_3,
        cSOUND_ZOMBIE_EAT,
        cSOUND_RICOCHET,
        cSOUND_PLAYER_YEAH,
        cSOUND_PLAYER_AH,
        cSOUND_PLAYER_ALRIGHT,
        cSOUND_PLAYER_DIE,
        cSOUND_PLAYER_HAHAHAH,
        cSOUND_PLAYER_KILL_ALL,
        cSOUND_PLAYER_ARGH_1,
        cSOUND_PLAYER_ARGH_2,
        cSOUND_PLAYER_DOWN,
        cSOUND_PLAYER_EH,
        cSOUND_PLAYER_OH_YEAH,
        cSOUND_WEAPONS_INTERFACE,
        cSOUND_IN_GAME_MISSION_FEEDBACK,
        cSOUND_IN_GAME_MISSION_OK,
        cSOUND_MENU_GOT_MISSIONS,
        cSOUND_BOSS_THROW_1,
        cSOUND_BOSS_PROJECTILE,
        cSOUND_BOSS_DIE,
        cSOUND_BOSS_ENTER,
        cSOUND_TANK_BURST,
        cSOUND_TANK_LOOP,
        cSOUND_TRUCK_LOOP,
        cSOUND_TRUCK_GO,
        cSOUND_TRUCK_SKID,
        cSOUND_COUNT
    };
};
