// The translated texts of the menus and popups: one table per text, indexed by the language
// index of the game data (0 English, 1 Portuguese, 2 Brazilian Portuguese, 3 French, 4
// Chinese). The news-feed and share tables have four entries (English, Portuguese, Brazilian
// Portuguese, Spanish) and read English for the languages they lack. Built at static
// initialisation.
#pragma once

#include <array>
#include <string>
#include <string_view>

using clLocText = std::array<std::string_view, 5>;
using clLocText4 = std::array<std::string_view, 4>;

class clLocStrings {
public:
    // The entry of the current language (English for an index outside the table).
    static std::string mGet(const clLocText& aTable);
    static std::string mGet(const clLocText4& aTable);
    // The same at a given language index.
    static std::string_view mAt(const clLocText& aTable, int aLanguageIdx);
    static std::string_view mAt(const clLocText4& aTable, int aLanguageIdx);
    // The current language's entry with "{0}" replaced by `aValue`.
    static std::string mFormat(const clLocText& aTable, std::string_view aValue);
    static std::string mFormat(const clLocText& aTable, int aValue) { return mFormat(aTable, std::to_string(aValue)); }
    // The same with "{1}" replaced by `aSecond` too.
    static std::string mFormat(const clLocText& aTable, std::string_view aFirst, std::string_view aSecond);

    static const clLocText4 cLST_NEWSFEED_TITLE;
    static const clLocText4 cLST_NEWSFEED_BTN_GET_NOW;
    static const clLocText4 cLST_NEWSFEED_BTN_LATER;
    // follows the score in a share message
    static const clLocText4 cLST_SHARE_ON_GAME_NAME;
    // the English entry ends with two blanks
    static const clLocText4 cLST_SHARE_CAN_YOU_BEAT_MY_SCORE;
    static const clLocText cLST_COUNTRY;
    static const clLocText cLST_SUB_OPTIONS_SETTINGS_TITLE;
    static const clLocText cLST_SUB_OPTIONS_BTN_SOUND;
    static const clLocText cLST_SUB_OPTIONS_BTN_RESET_TUTORIAL;
    static const clLocText cLST_SUB_OPTIONS_BTN_HD_FX;
    static const clLocText cLST_SUB_SHOP_TITLE;
    static const clLocText cLST_SUB_PAUSE_TITLE;
    static const clLocText cLST_SUB_GAME_OVER_TITLE;
    static const clLocText cLST_SUB_GAME_OVER_FREE;
    static const clLocText cLST_SUB_GAME_OVER_DESC_SCORE;
    static const clLocText cLST_SUB_GAME_OVER_DESC_BEST;
    static const clLocText cLST_SUB_MAIN_TAP_TO;
    static const clLocText cLST_POPUP_TITLE_TUTORIAL;
    static const clLocText cLST_POPUP_MSG_WILL_SHOW_NEXT_TIME_PLAY_GAME;
    static const clLocText cLST_POPUP_BTN_OK;
    static const clLocText cLST_POPUP_TITLE_PLEASE_WAIT;
    static const clLocText cLST_POPUP_TITLE_FREE_STARS;
    static const clLocText cLST_POPUP_MSG_PLEASE_WAIT;
    static const clLocText cLST_POPUP_TITLE_CONGRATULATIONS;
    static const clLocText cLST_POPUP_MSG_YOU_EARNED;
    // The spinner's note while a rewarded video loads (camp, trader, robbers): in capitals.
    static const clLocText cLST_POPUP_MSG_PLEASE_WAIT_VIDEO;
    // The subject a shared score goes out under.
    static const clLocText cLST_SHARE_SUBJECT;
    static const clLocText cLST_POPUP_TITLE_OOPS;
    static const clLocText cLST_POPUP_MSG_PLEASE_TRY_AGAIN_LATER;
    static const clLocText cLST_POPUP_TITLE_ERROR;
    static const clLocText cLST_POPUP_TITLE_ALERT;
    static const clLocText cLST_POPUP_TITLE_NOT_ENOUGH_STARS;
    static const clLocText cLST_POPUP_MSG_COLLECT_SOME_MORE_START_TRY_AGAIN;
    // the camp's logo
    static const clLocText cLST_GAME_TITLE;
    // each language's own name
    static const clLocText cLST_LANGUAGE_NAME;
    static const clLocText cLST_BTN_BACK;
    static const clLocText cLST_BTN_CAMP;
    // The game-over screen's button that shares a new best.
    static const clLocText cLST_BTN_SHARE;
    // The map's row of power-ups for the next trip, and the packs' names on it.
    static const clLocText cLST_SUB_MAP_USE_POWER_UP;
    static const clLocText cLST_POWER_UP_AIR_STRIKE;
    static const clLocText cLST_POWER_UP_DOUBLE_DAMAGE;
    static const clLocText cLST_POWER_UP_AMMO_CRATE;
    static const clLocText cLST_BTN_YES;
    static const clLocText cLST_BTN_NO;
    static const clLocText cLST_BTN_LATER;
    static const clLocText cLST_SUB_MAIN_TAB_WEAPONS;
    static const clLocText cLST_SUB_MAIN_TAB_STATS;
    static const clLocText cLST_SUB_MAIN_TAB_STASH;
    static const clLocText cLST_SUB_MAIN_BTN_MAP;
    static const clLocText cLST_SUB_MAIN_BTN_FREE_LOOT;
    static const clLocText cLST_SUB_MAIN_HINT;
    static const clLocText cLST_SUB_MAIN_BTN_MORE_SETTINGS;
    static const clLocText cLST_WEAPON_MACHINEGUN;
    static const clLocText cLST_WEAPON_SHOTGUN;
    static const clLocText cLST_WEAPON_PISTOL;
    static const clLocText cLST_WEAPON_GRENADE;
    static const clLocText cLST_WEAPON_AMMO;
    static const clLocText cLST_WEAPON_LEVEL;
    static const clLocText cLST_WEAPON_DAMAGE;
    static const clLocText cLST_WEAPON_RATE;
    static const clLocText cLST_WEAPON_CAPACITY;
    static const clLocText cLST_WEAPON_PARTS;
    static const clLocText cLST_WEAPON_BTN_UPGRADE;
    // What each gun is for, one short line under its name on the camp's weapons tab, and the
    // unit of its rate of fire (loc_strings_weapons.cpp).
    static const clLocText cLST_WEAPON_USE_MACHINEGUN;
    static const clLocText cLST_WEAPON_USE_SHOTGUN;
    static const clLocText cLST_WEAPON_USE_PISTOL;
    static const clLocText cLST_WEAPON_USE_GRENADE;
    static const clLocText cLST_WEAPON_RATE_UNIT;
    static const std::array<const clLocText*, 5> cWEAPON_TABLES;
    static const clLocText cLST_STAT_DISTANCE;
    static const clLocText cLST_STAT_TIMES_KILLED;
    static const clLocText cLST_STAT_ZOMBIES_KILLED;
    static const clLocText cLST_STAT_LOOTED;
    static const clLocText cLST_STAT_SHOTS_FIRED;
    static const clLocText cLST_STAT_TIMES_PLAYED;
    static const clLocText cLST_STAT_ROBBED;
    static const clLocText cLST_STAT_DEALS_MADE;
    static const clLocText cLST_STAT_HELPED;
    // loot names by meta id: 0 crowbar
    static const clLocText cLST_LOOT_CROWBAR;
    static const clLocText cLST_LOOT_GOLD;
    static const clLocText cLST_LOOT_PARTS;
    static const clLocText cLST_LOOT_TOOLS;
    static const clLocText cLST_LOOT_FOOD;
    static const clLocText cLST_LOOT_CLOTHES;
    static const clLocText cLST_AMMO_SHELL;
    static const clLocText cLST_AMMO_SHELLS;
    static const clLocText cLST_AMMO_GRENADE;
    static const clLocText cLST_AMMO_GRENADES;
    static const clLocText cLST_AMMO_BULLET;
    static const clLocText cLST_AMMO_BULLETS;
    static const clLocText cLST_POPUP_MSG_COLLECT_MORE_PARTS;
    static const clLocText cLST_POPUP_MSG_WEAPON_UPGRADED;
    static const clLocText cLST_SUB_OPTIONS_BTN_MUSIC;
    static const clLocText cLST_SUB_OPTIONS_BTN_LANGUAGE;
    static const clLocText cLST_SUB_OPTIONS_ON;
    static const clLocText cLST_SUB_OPTIONS_OFF;
    static const clLocText cLST_SUB_OPTIONS_INFO;
    static const clLocText cLST_SUB_GAME_OVER_DESC_DISTANCE;
    static const clLocText cLST_SUB_GAME_OVER_DESC_KILLS;
    static const clLocText cLST_SUB_GAME_OVER_NEW_BEST;
    static const clLocText cLST_SUB_PAUSE_BTN_CONTINUE;
    static const clLocText cLST_SUB_PAUSE_BTN_RETRY;
    static const clLocText cLST_SUB_PAUSE_BTN_MENU;
    static const clLocText cLST_SUB_HELP_MSG_ASK;
    static const clLocText cLST_SUB_HELP_MSG_THANKS;
    // Opens the stranger's loot gift, capitalised (the ammunition gift reads "you got").
    static const clLocText cLST_SUB_HELP_MSG_YOU_GOT;
    static const clLocText cLST_SUB_MAP_TITLE;
    static const clLocText cLST_SUB_MAP_SHORT;
    static const clLocText cLST_SUB_MAP_MEDIUM;
    static const clLocText cLST_SUB_MAP_LONG;
    static const clLocText cLST_SUB_MAP_BTN_MARKET;
    static const clLocText cLST_SUB_MAP_LOCKED_DISTANCE;
    static const clLocText cLST_SUB_MAP_LOCKED_TRADE;
    static const clLocText cLST_TIP_A;
    static const clLocText cLST_TIP_B;
    static const clLocText cLST_TIP_C;
    static const clLocText cLST_TIP_D;
    static const clLocText cLST_TIP_E;
    static const clLocText cLST_TIP_F;
    static const clLocText cLST_TIP_G;
    static const clLocText cLST_TIP_H;

    // The market, the trader, the robbers, the house ad card, the privacy button (loc_strings_trade.cpp).
    static const clLocText cLST_SUB_MARKET_TITLE;
    static const clLocText cLST_SUB_MARKET_GREETING;
    static const clLocText cLST_SUB_MARKET_TAB_BUY;
    static const clLocText cLST_SUB_MARKET_TAB_SELL;
    static const clLocText cLST_SUB_MARKET_BTN_LEAVE;
    static const clLocText cLST_SUB_MARKET_BTN_DONE;
    static const clLocText cLST_SUB_MARKET_BTN_RELOAD;
    static const clLocText cLST_SUB_MARKET_BTN_NO_STOCK;
    static const clLocText cLST_SUB_MARKET_FULL;
    static const clLocText cLST_SUB_MARKET_BTN_SELL;
    static const clLocText cLST_SUB_MARKET_REFILL;
    // "{0}" is the price
    static const clLocText cLST_SUB_MARKET_EACH;
    static const clLocText cLST_POPUP_MSG_NOT_ENOUGH_GOLD;
    static const clLocText cLST_POPUP_MSG_NONE_TO_SELL;
    static const clLocText cLST_SUB_TRADE_MSG_DEAL;
    static const clLocText cLST_SUB_TRADE_MSG_VIDEO;
    static const clLocText cLST_SUB_TRADE_MSG_DONE;
    // "{0}" is a stock count
    static const clLocText cLST_SUB_TRADE_YOU_HAVE;
    static const clLocText cLST_SUB_TRADE_YOU_GIVE;
    static const clLocText cLST_SUB_TRADE_YOU_GET;
    static const clLocText cLST_SUB_TRADE_GIFT;
    static const clLocText cLST_SUB_TRADE_BTN_DEAL;
    static const clLocText cLST_SUB_TRADE_BTN_WATCH;
    static const clLocText cLST_SUB_TRADE_BTN_NO_THANKS;
    static const clLocText cLST_SUB_TRADE_STAMP_DONE;
    static const clLocText cLST_POPUP_MSG_DEAL_GONE;
    static const clLocText cLST_SUB_ROBBED_MSG;
    static const clLocText cLST_SUB_ROBBED_MSG_NOTHING;
    static const clLocText cLST_SUB_ROBBED_ASK_VIDEO;
    static const clLocText cLST_SUB_ROBBED_BTN_GET_BACK;
    static const clLocText cLST_HOUSE_AD_LABEL;
    static const clLocText cLST_HOUSE_AD_TITLE_A;
    static const clLocText cLST_HOUSE_AD_TITLE_B;
    static const clLocText cLST_HOUSE_AD_TITLE_C;
    // "{0}" is the seconds left
    static const clLocText cLST_HOUSE_AD_REWARD_IN;
    static const clLocText cLST_HOUSE_AD_CLOSES_IN;
    static const clLocText cLST_HOUSE_AD_REWARD_EARNED;
    static const clLocText cLST_HOUSE_AD_BTN_CLOSE;
    static const clLocText cLST_SUB_OPTIONS_BTN_PRIVACY;
    // The house cards' headlines, by design.
    static const std::array<const clLocText*, 3> cLST_HOUSE_AD_TITLES;
    // Every table above, for the tests that walk them all.
    static const std::array<const clLocText*, 39> cTRADE_TABLES;

    // The tutorial's lines, in the order the lessons say them (loc_strings_tutorial.cpp).
    enum eTutorialLine : int {
        cTUT_MOVE_RIGHT, cTUT_MOVE_LEFT, cTUT_DODGE_RIGHT, cTUT_GOOD, cTUT_DASH, cTUT_JUMP_OVER, cTUT_TRY_IT,
        cTUT_ALRIGHT, cTUT_ONE_MORE, cTUT_OK, cTUT_DASH_THROUGH, cTUT_OUTSTANDING, cTUT_FIGHT_BACK, cTUT_TAKE_OUT,
        cTUT_PICK_ANOTHER, cTUT_MORE_ZOMBIES, cTUT_ONE_MORE_THING, cTUT_CALL_HELP, cTUT_OH_YEAH, cTUT_DO_IT_AGAIN,
        cTUT_REMEMBER, cTUT_DODGE_AND_PUSH, cTUT_SURVIVE, cTUT_LINE_COUNT
    };
    static const std::array<clLocText, cTUT_LINE_COUNT> cLST_TUTORIAL_LINES;
    static const clLocText cLST_TUTORIAL_BTN_SKIP;
    static const clLocText cLST_SUB_TUTORIAL_TITLE;
    static const clLocText cLST_SUB_TUTORIAL_MSG;
    static const clLocText cLST_SUB_TUTORIAL_BTN_GO;
    // The lessons' weapon buttons: the offered gun's rounds are free, the air strike borrows a
    // button, the others are shut.
    static const clLocText cLST_TUTORIAL_HUD_FREE;
    static const clLocText cLST_TUTORIAL_HUD_AIR;
    static const clLocText cLST_TUTORIAL_HUD_NONE;

    // The trip's texts (loc_strings_run.cpp): the HUD, the crate panel and its strip ("{0}" the
    // loot's name, "{1}" its amount), the end-of-trip panel ("{0}" the risk) and what caught the
    // runner.
    static const clLocText cLST_HUD_METRES;
    static const clLocText cLST_HUD_WEAPON;
    static const clLocText cLST_HUD_PICK_WEAPON;
    static const clLocText cLST_BTN_CANCEL;
    static const clLocText cLST_LOOT_TAP_TO_OPEN;
    static const clLocText cLST_LOOT_BTN_GIVE_UP;
    static const clLocText cLST_LOOT_GOT;
    static const clLocText cLST_LOOT_FOUND;
    static const clLocText cLST_DECISION_TITLE;
    static const clLocText cLST_DECISION_RISK;
    static const clLocText cLST_DECISION_RISK_MEANS;
    static const clLocText cLST_TRIP_LOOT;
    static const clLocText cLST_TRIP_ROUNDS;
    static const clLocText cLST_TRIP_NOTHING;
    static const clLocText cLST_CAUGHT_WALKER;
    static const clLocText cLST_CAUGHT_BIG_WALKER;
    static const clLocText cLST_CAUGHT_BARREL;
    static const clLocText cLST_CAUGHT_RED_BARREL;
    static const clLocText cLST_CAUGHT_MINE;
    static const clLocText cLST_CAUGHT_SPOOL;
    static const clLocText cLST_CAUGHT_DEBRIS;
    static const clLocText cLST_CAUGHT_TANK;
    static const clLocText cLST_CAUGHT_TRUCK;
    static const clLocText cLST_CAUGHT_GIANT;
    static const clLocText cLST_CAUGHT_ROAD;
    // The robbers' screen once a watched video brought the stock back.
    static const clLocText cLST_SUB_ROBBED_MSG_GOT_BACK;
    // The trip's tables above, with the older ones the trip shows.
    static const std::array<const clLocText*, 28> cRUN_TABLES;

    // Loot names by meta id (0 crowbar, 1 gold, 2 parts, 3 tools, 4 food, 5 clothes).
    static const std::array<const clLocText*, 6> cLST_LOOT_NAMES;
    // The map's tips, A to H.
    static const std::array<const clLocText*, 8> cLST_TIPS;
    // Every five-language table, for the tests that walk them all.
    static const std::array<const clLocText*, 110> cALL_TABLES;
    static const std::array<const clLocText4*, 5> cALL_TABLES4;
    // Which keys answer the trip's last question (loc_strings_keys.cpp), with and without NO.
    static const clLocText cLST_DECISION_KEYS;
    static const clLocText cLST_DECISION_KEYS_YES_ONLY;
    // The camp's question before the game closes.
    static const clLocText cLST_POPUP_TITLE_QUIT;
    static const clLocText cLST_POPUP_MSG_QUIT;
};
