// The texts of the missions: one array per text, six language slots each (the language index
// of the game data; slot 5 is spare). Mission descriptions carry English only; a language
// without its own entry reads the English one. Constant data, so the mission table can point
// at it from its own static initialisation.
#pragma once

#include <array>
#include <string_view>

class clMissionLocStrings {
public:
    static constexpr int cLANGUAGE_SLOTS = 6;
    using Text = std::array<std::string_view, cLANGUAGE_SLOTS>;

    // The entry of a language; English where that language has none (or the index is outside).
    static std::string_view mAt(const Text& aText, int aLanguageIdx) {
        if (aLanguageIdx < 0 || aLanguageIdx >= cLANGUAGE_SLOTS) return aText[0];
        const std::string_view text = aText[static_cast<std::size_t>(aLanguageIdx)];
        return text.empty() ? aText[0] : text;
    }

    static constexpr Text cMSTR_COLLECT_100_CURRENCY{"collect 100 coins"};
    static constexpr Text cMSTR_COLLECT_500_CURRENCY{"collect 500 coins"};
    static constexpr Text cMSTR_COLLECT_2500_CURRENCY{"collect 2500 coins"};
    static constexpr Text cMSTR_COLLECT_5000_CURRENCY{"collect 5000 coins"};
    static constexpr Text cMSTR_COLLECT_15_COINS_1_RUN{"collect 15 coins in one run"};
    static constexpr Text cMSTR_COLLECT_50_COINS_1_RUN{"collect 50 coins in one run"};
    static constexpr Text cMSTR_COLLECT_100_COINS_1_RUN{"collect 100 coins in one run"};
    static constexpr Text cMSTR_COLLECT_1_ROAD_WEAPON{"collect one road weapon"};
    static constexpr Text cMSTR_COLLECT_10_ROAD_WEAPONS{"collect 10 road weapons"};
    static constexpr Text cMSTR_COLLECT_50_ROAD_WEAPONS{"collect 50 road weapons"};
    static constexpr Text cMSTR_SCORE_100_POINTS{"run 100m"};
    static constexpr Text cMSTR_SCORE_150_POINTS{"run 150m"};
    static constexpr Text cMSTR_SCORE_200_POINTS{"run 200m"};
    static constexpr Text cMSTR_SCORE_300_POINTS{"run 300m"};
    static constexpr Text cMSTR_SCORE_150_POINTS_5_TIMES{"run 150m 5 times"};
    static constexpr Text cMSTR_SCORE_300_POINTS_3_TIMES{"run 300m 3 times"};
    static constexpr Text cMSTR_COMPLETE_10_CHALLENGES{"complete 10 missions"};
    static constexpr Text cMSTR_COMPLETE_25_CHALLENGES{"complete 25 missions"};
    static constexpr Text cMSTR_COMPLETE_ALL_CHALLENGES{"complete all missions"};
    static constexpr Text cMSTR_UNLOCK_1_CHARS{"buy a weapon upgrade"};
    static constexpr Text cMSTR_UNLOCK_3_CHARS{"buy 3 weapon upgrades"};
    static constexpr Text cMSTR_UNLOCK_ALL_CHARS{"buy 8 weapon upgrades"};
    static constexpr Text cMSTR_DEATH_ZOMBIE_50_TIMES{"50 zombie bites"};
    static constexpr Text cMSTR_DEATH_BIG_ZOMBIE_30_TIMES{"30 big zombie bites"};
    static constexpr Text cMSTR_DEATH_30_MINES{"trigger 30 land mines"};
    static constexpr Text cMSTR_DEATH_SPOOL_15_TIMES{"15 flaming spool deaths"};
    static constexpr Text cMSTR_DEATH_ZOMBIE_1000{"turn into a zombie 1000 times"};
    static constexpr Text cMSTR_KILL_100_ZOMBIES{"kill 100 zombies"};
    static constexpr Text cMSTR_KILL_50_BIG_ZOMBIES{"kill 50 big zombies"};
    static constexpr Text cMSTR_EXPLODE_100_RED_BARRELS{"explode red 100 barrels"};
    static constexpr Text cMSTR_KILL_1000_ZOMBIES{"kill 1000 zombies"};
    static constexpr Text cMSTR_SLAM_INTO_40_BARRELS{"slam into 40 barrels"};
    static constexpr Text cMSTR_FIRE_1000_PISTOL{"1000 pistol shots"};
    static constexpr Text cMSTR_200_RPG{"200 RPG rockets"};
    static constexpr Text cMSTR_2000_MINIGUN{"2000 Minigun shots"};
    static constexpr Text cMSTR_600_SHOTGUN{"600 Shotgun shells"};
    static constexpr Text cMSTR_750_RIFLE{"750 rifle shots"};
    static constexpr Text cMSTR_SHARE_SCORE_WITH_FRIEND{"share your score with a friend"};
    static constexpr Text cMSTR_PLAY_10_TIMES{"play 10 times"};
    static constexpr Text cMSTR_PLAY_50_TIMES{"play 50 times"};
    static constexpr Text cMSTR_PLAY_100_TIMES{"play 100 times"};
    static constexpr Text cMSTR_PLAY_400_TIMES{"play 400 times"};
    static constexpr Text cMSTR_PLAY_1000_TIMES{"play 1.000 times"};
    static constexpr Text cMSTR_AIRSTRIKE_10{"10 Air Strikes"};
    static constexpr Text cMSTR_AIRSTRIKE_50{"50 Air Strikes"};
    static constexpr Text cMSTR_AIRSTRIKE_150{"150 Air Strikes"};
    static constexpr Text cMSTR_COLLECT_5_GIFTS{"collect 5 gifts"};
    static constexpr Text cMSTR_COLLECT_20_GIFTS{"collect 20 gifts"};
    static constexpr Text cMSTR_ZOMBIE_DASH_30{"dash through 30 zombies"};
    static constexpr Text cMSTR_ZOMBIE_DASH_150{"dash through 150 zombies"};
    static constexpr Text cMSTR_ZOMBIE_BOSS_KILL_1{"defeat 1 zombie boss"};
    static constexpr Text cMSTR_ZOMBIE_BOSS_KILL_10{"defeat 10 zombie bosses"};
    static constexpr Text cMSTR_ZOMBIE_BOSS_KILL_50{"defeat 50 zombie bosses"};

    // The reward popup's caption and the missions screen's title: the camp's menus speak every
    // language, so these two carry their translations.
    static constexpr Text cMSTR_MISSION_COMPLETED{"Mission Completed!", "missão cumprida!", "missão cumprida!",
                                                  "mission accomplie !", "任务完成！", ""};
    static constexpr Text cMSTR_UPPERCASE_MISSIONS{"MISSIONS", "MISSÕES", "MISSÕES", "MISSIONS", "任务", ""};
    static constexpr Text cMSTR_XXX{"", "", "", "", "", ""};
};
