// The texts of the missions: one array per text, six language slots each (the language index
// of the game data: en, pt, br, fr, cn; slot 5 is spare). Every text carries its own line in
// each of the five languages; an empty slot reads the English one. Constant data, so the
// mission table can point at it from its own static initialisation.
#pragma once

#include <array>
#include <string_view>

// Keeps the wording of the missions as compile-time arrays and picks the entry for a language. A
// caller hands one of the constants and a language index to `mAt` and gets back a view of a string
// literal, with no allocation and no state, so calls may come in any order. The numbers inside the
// texts are plain characters: what is really counted comes from the mission's row in the
// definition table, so a goal changed in one place must be changed in the other, in every
// language.
class clMissionLocStrings {
public:
    // Also the exact length of each initialiser below. Raising it still compiles and leaves the
    // new entries empty, which `mAt` answers with English; lowering it makes the six-entry
    // initialisers fail to compile.
    static constexpr int cLANGUAGE_SLOTS = 6;
    using Text = std::array<std::string_view, cLANGUAGE_SLOTS>;

    // The entry of a language; English where that language has none (or the index is outside).
    static std::string_view mAt(const Text& aText, int aLanguageIdx) {
        // Both ends need the test because the index is signed: -1 cast to `std::size_t` would
        // become a huge offset, and 6 is one past the last slot. Either gives the English entry.
        if (aLanguageIdx < 0 || aLanguageIdx >= cLANGUAGE_SLOTS) return aText[0];
        // Copies a pointer and a length only. The result refers to the literal and not to `aText`,
        // so it stays usable even if the `Text` passed in was a temporary.
        const std::string_view text = aText[static_cast<std::size_t>(aLanguageIdx)];
        // The fallback is a single step: it returns entry 0 without testing it, so a new text
        // needs its English entry filled.
        return text.empty() ? aText[0] : text;
    }

    // The 100 repeats the target of row 0 and does not set it. Entries 1 and 2 are separate
    // variants of Portuguese ("recolhe" and "colete"), so swapping them would go unnoticed by the
    // compiler.
    static constexpr Text cMSTR_COLLECT_100_CURRENCY{"collect 100 coins", "recolhe 100 moedas", "colete 100 moedas", "récupère 100 pièces d'or", "收集100枚金币", ""};
    // A view's `size()` counts bytes, not characters. In UTF-8 the Chinese entry has 5 characters
    // of 3 bytes and 3 digits, so 18 bytes for 8 characters; cutting or measuring it by bytes
    // would split a character.
    static constexpr Text cMSTR_COLLECT_500_CURRENCY{"collect 500 coins", "recolhe 500 moedas", "colete 500 moedas", "récupère 500 pièces d'or", "收集500枚金币", ""};
    static constexpr Text cMSTR_COLLECT_2500_CURRENCY{"collect 2500 coins", "recolhe 2500 moedas", "colete 2500 moedas", "récupère 2500 pièces d'or", "收集2500枚金币", ""};
    static constexpr Text cMSTR_COLLECT_5000_CURRENCY{"collect 5000 coins", "recolhe 5000 moedas", "colete 5000 moedas", "récupère 5000 pièces d'or", "收集5000枚金币", ""};
    // The words "in one run" match the rows whose progress is not kept across runs; without them
    // the text would read like the running totals above.
    static constexpr Text cMSTR_COLLECT_15_COINS_1_RUN{"collect 15 coins in one run", "recolhe 15 moedas numa só viagem", "colete 15 moedas em uma só viagem", "récupère 15 pièces d'or en un seul trajet", "在一次旅途中收集15枚金币", ""};
    static constexpr Text cMSTR_COLLECT_50_COINS_1_RUN{"collect 50 coins in one run", "recolhe 50 moedas numa só viagem", "colete 50 moedas em uma só viagem", "récupère 50 pièces d'or en un seul trajet", "在一次旅途中收集50枚金币", ""};
    static constexpr Text cMSTR_COLLECT_100_COINS_1_RUN{"collect 100 coins in one run", "recolhe 100 moedas numa só viagem", "colete 100 moedas em uma só viagem", "récupère 100 pièces d'or en un seul trajet", "在一次旅途中收集100枚金币", ""};
    // The event behind this text is the pick-up of an ammunition box, so that is what moves the
    // count.
    static constexpr Text cMSTR_COLLECT_1_ROAD_WEAPON{"collect one road weapon", "recolhe uma arma na estrada", "colete uma arma na estrada", "récupère une arme sur la route", "在路上收集一把武器", ""};
    static constexpr Text cMSTR_COLLECT_10_ROAD_WEAPONS{"collect 10 road weapons", "recolhe 10 armas na estrada", "colete 10 armas na estrada", "récupère 10 armes sur la route", "在路上收集10把武器", ""};
    static constexpr Text cMSTR_COLLECT_50_ROAD_WEAPONS{"collect 50 road weapons", "recolhe 50 armas na estrada", "colete 50 armas na estrada", "récupère 50 armes sur la route", "在路上收集50把武器", ""};
    // The distance is the row's minimum, not its target: one run with a score of at least 100
    // completes it, and two runs of 50 do not.
    static constexpr Text cMSTR_SCORE_100_POINTS{"run 100m", "percorre 100m", "percorra 100m", "parcours 100 m", "跑完100米", ""};
    static constexpr Text cMSTR_SCORE_150_POINTS{"run 150m", "percorre 150m", "percorra 150m", "parcours 150 m", "跑完150米", ""};
    static constexpr Text cMSTR_SCORE_200_POINTS{"run 200m", "percorre 200m", "percorra 200m", "parcours 200 m", "跑完200米", ""};
    static constexpr Text cMSTR_SCORE_300_POINTS{"run 300m", "percorre 300m", "percorra 300m", "parcours 300 m", "跑完300米", ""};
    // Carries two numbers from its row: 150 is the minimum for a run to count and 5 is the target.
    // Progress is kept from run to run.
    static constexpr Text cMSTR_SCORE_150_POINTS_5_TIMES{"run 150m 5 times", "percorre 150m 5 vezes", "percorra 150m 5 vezes", "parcours 150 m 5 fois", "跑完150米5次", ""};
    static constexpr Text cMSTR_SCORE_300_POINTS_3_TIMES{"run 300m 3 times", "percorre 300m 3 vezes", "percorra 300m 3 vezes", "parcours 300 m 3 fois", "跑完300米3次", ""};
    static constexpr Text cMSTR_COMPLETE_10_CHALLENGES{"complete 10 missions", "cumpre 10 missões", "cumpra 10 missões", "accomplis 10 missions", "完成10个任务", ""};
    static constexpr Text cMSTR_COMPLETE_25_CHALLENGES{"complete 25 missions", "cumpre 25 missões", "cumpra 25 missões", "accomplis 25 missions", "完成25个任务", ""};
    // No number appears here; the row holds it as the literal 53, equal to `MISSION_COUNT`.
    static constexpr Text cMSTR_COMPLETE_ALL_CHALLENGES{"complete all missions", "cumpre todas as missões", "cumpra todas as missões", "accomplis toutes les missions", "完成所有任务", ""};
    // The constant's name speaks of characters, but the text and the event are about weapon
    // upgrades. The same holds for the next two.
    static constexpr Text cMSTR_UNLOCK_1_CHARS{"buy a weapon upgrade", "compra uma melhoria de arma", "compre uma melhoria de arma", "achète une amélioration d'arme", "购买一次武器升级", ""};
    static constexpr Text cMSTR_UNLOCK_3_CHARS{"buy 3 weapon upgrades", "compra 3 melhorias de arma", "compre 3 melhorias de arma", "achète 3 améliorations d'arme", "购买3次武器升级", ""};
    // "ALL" in the name is a fixed 8 in both the text and the row; it does not follow the number
    // of upgrades on offer.
    static constexpr Text cMSTR_UNLOCK_ALL_CHARS{"buy 8 weapon upgrades", "compra 8 melhorias de arma", "compre 8 melhorias de arma", "achète 8 améliorations d'arme", "购买8次武器升级", ""};
    // Counts the runner's deaths by type 3, not zombies met or killed.
    static constexpr Text cMSTR_DEATH_ZOMBIE_50_TIMES{"50 zombie bites", "50 dentadas de zombie", "50 mordidas de zumbi", "50 morsures de zombie", "被僵尸咬50次", ""};
    static constexpr Text cMSTR_DEATH_BIG_ZOMBIE_30_TIMES{"30 big zombie bites", "30 dentadas de zombie grande", "30 mordidas de zumbi grandão", "30 morsures de gros zombie", "被大块头僵尸咬30次", ""};
    static constexpr Text cMSTR_DEATH_30_MINES{"trigger 30 land mines", "pisa 30 minas terrestres", "pise em 30 minas terrestres", "déclenche 30 mines terrestres", "踩中30颗地雷", ""};
    static constexpr Text cMSTR_DEATH_SPOOL_15_TIMES{"15 flaming spool deaths", "15 mortes por bobinas em chamas", "15 mortes por bobinas em chamas", "15 morts par bobine enflammée", "被燃烧的线轴撞死15次", ""};
    // Shares event and type with the 50-bite mission, so the same deaths serve both: at 50 that
    // one is complete and this one stands at 50 of 1000.
    static constexpr Text cMSTR_DEATH_ZOMBIE_1000{"turn into a zombie 1000 times", "transforma-te em zombie 1000 vezes", "vire zumbi 1000 vezes", "deviens un zombie 1000 fois", "变成僵尸1000次", ""};
    static constexpr Text cMSTR_KILL_100_ZOMBIES{"kill 100 zombies", "abate 100 zombies", "abata 100 zumbis", "tue 100 zombies", "击杀100只僵尸", ""};
    static constexpr Text cMSTR_KILL_50_BIG_ZOMBIES{"kill 50 big zombies", "abate 50 zombies grandes", "abata 50 zumbis grandões", "tue 50 gros zombies", "击杀50只大块头僵尸", ""};
    // Barrels blown up arrive through the enemy-killed event as type 5, so they are counted like
    // the zombies above, only with another type.
    static constexpr Text cMSTR_EXPLODE_100_RED_BARRELS{"explode red 100 barrels", "rebenta 100 barris vermelhos", "exploda 100 barris vermelhos", "fais exploser 100 barils rouges", "引爆100个红色油桶", ""};
    static constexpr Text cMSTR_KILL_1000_ZOMBIES{"kill 1000 zombies", "abate 1000 zombies", "abata 1000 zumbis", "tue 1000 zombies", "击杀1000只僵尸", ""};
    // Running into a barrel is an event of its own, so it does not advance the exploding-barrels
    // mission by itself.
    static constexpr Text cMSTR_SLAM_INTO_40_BARRELS{"slam into 40 barrels", "choca contra 40 barris", "bata em 40 barris", "percute 40 barils", "撞上40个油桶", ""};
    // Shots are reported once per five bullets and each report counts five: 1000 is reached after
    // 200 reports, and the count moves in steps of five.
    static constexpr Text cMSTR_FIRE_1000_PISTOL{"1000 pistol shots", "1000 tiros de pistola", "1000 tiros de pistola", "1000 tirs de pistolet", "手枪射击1000次", ""};
    static constexpr Text cMSTR_200_RPG{"200 RPG rockets", "200 foguetes de RPG", "200 foguetes de RPG", "200 roquettes de RPG", "发射200枚火箭弹", ""};
    // At five per report this takes 400 reports of weapon id 2.
    static constexpr Text cMSTR_2000_MINIGUN{"2000 Minigun shots", "2000 tiros de metralhadora", "2000 tiros de metralhadora", "2000 tirs de mitrailleuse", "机枪射击2000次", ""};
    static constexpr Text cMSTR_600_SHOTGUN{"600 Shotgun shells", "600 cartuchos de caçadeira", "600 cartuchos de escopeta", "600 cartouches de fusil à pompe", "霰弹枪射击600次", ""};
    static constexpr Text cMSTR_750_RIFLE{"750 rifle shots", "750 tiros de espingarda", "750 tiros de rifle", "750 tirs de fusil", "步枪射击750次", ""};
    static constexpr Text cMSTR_SHARE_SCORE_WITH_FRIEND{"share your score with a friend", "partilha a tua pontuação com um amigo", "compartilhe sua pontuação com um amigo", "partage ton score avec un ami", "与好友分享你的得分", ""};
    // The five play missions listen to the same event. If each start reports 1, the 50th start
    // completes this one at 10 and the next at 50, while the third stands at 50 of 100.
    static constexpr Text cMSTR_PLAY_10_TIMES{"play 10 times", "joga 10 vezes", "jogue 10 vezes", "joue 10 fois", "玩游戏10次", ""};
    static constexpr Text cMSTR_PLAY_50_TIMES{"play 50 times", "joga 50 vezes", "jogue 50 vezes", "joue 50 fois", "玩游戏50次", ""};
    static constexpr Text cMSTR_PLAY_100_TIMES{"play 100 times", "joga 100 vezes", "jogue 100 vezes", "joue 100 fois", "玩游戏100次", ""};
    static constexpr Text cMSTR_PLAY_400_TIMES{"play 400 times", "joga 400 vezes", "jogue 400 vezes", "joue 400 fois", "玩游戏400次", ""};
    // The thousands separator is typed into each entry, and French has none; nothing formats the
    // number at run time.
    static constexpr Text cMSTR_PLAY_1000_TIMES{"play 1.000 times", "joga 1.000 vezes", "jogue 1.000 vezes", "joue 1000 fois", "玩游戏1000次", ""};
    static constexpr Text cMSTR_AIRSTRIKE_10{"10 Air Strikes", "10 ataques aéreos", "10 ataques aéreos", "10 frappes aériennes", "10次空袭", ""};
    static constexpr Text cMSTR_AIRSTRIKE_50{"50 Air Strikes", "50 ataques aéreos", "50 ataques aéreos", "50 frappes aériennes", "50次空袭", ""};
    static constexpr Text cMSTR_AIRSTRIKE_150{"150 Air Strikes", "150 ataques aéreos", "150 ataques aéreos", "150 frappes aériennes", "150次空袭", ""};
    static constexpr Text cMSTR_COLLECT_5_GIFTS{"collect 5 gifts", "recolhe 5 ofertas", "colete 5 presentes", "récupère 5 cadeaux", "收集5个礼物", ""};
    static constexpr Text cMSTR_COLLECT_20_GIFTS{"collect 20 gifts", "recolhe 20 ofertas", "colete 20 presentes", "récupère 20 cadeaux", "收集20个礼物", ""};
    static constexpr Text cMSTR_ZOMBIE_DASH_30{"dash through 30 zombies", "atravessa 30 zombies", "passe por 30 zumbis", "fonce à travers 30 zombies", "冲刺穿过30只僵尸", ""};
    static constexpr Text cMSTR_ZOMBIE_DASH_150{"dash through 150 zombies", "atravessa 150 zombies", "passe por 150 zumbis", "fonce à travers 150 zombies", "冲刺穿过150只僵尸", ""};
    // The singular has its own constant because no plural is formed in code: "chefe" here becomes
    // "chefes" in the two below.
    static constexpr Text cMSTR_ZOMBIE_BOSS_KILL_1{"defeat 1 zombie boss", "derrota 1 chefe zombie", "derrote 1 chefe zumbi", "bats 1 boss zombie", "击败1个僵尸首领", ""};
    static constexpr Text cMSTR_ZOMBIE_BOSS_KILL_10{"defeat 10 zombie bosses", "derrota 10 chefes zombie", "derrote 10 chefes zumbis", "bats 10 boss zombies", "击败10个僵尸首领", ""};
    static constexpr Text cMSTR_ZOMBIE_BOSS_KILL_50{"defeat 50 zombie bosses", "derrota 50 chefes zombie", "derrote 50 chefes zumbis", "bats 50 boss zombies", "击败50个僵尸首领", ""};

    // The reward popup's caption and the missions screen's title.
    static constexpr Text cMSTR_MISSION_COMPLETED{"Mission Completed!", "missão cumprida!", "missão cumprida!",
                                                  "mission accomplie !", "任务完成！", ""};
    // The capitals are typed out per language. Upper-casing byte by byte would not turn the "õ" of
    // UTF-8 text into "Õ", and the Chinese entry has no case.
    static constexpr Text cMSTR_UPPERCASE_MISSIONS{"MISSIONS", "MISSÕES", "MISSÕES", "MISSIONS", "任务", ""};
    static constexpr Text cMSTR_XXX{"", "", "", "", "", ""};
};
