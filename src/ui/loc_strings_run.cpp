// The trip's texts: the HUD, the crate panel and its loot strip, the end-of-trip panel, and
// what the game-over screen says caught the runner.
#include "ui/loc_strings.h"

using L = clLocStrings;

// Languages come in the order English, European Portuguese, Brazilian Portuguese, French, Chinese.
// Swapping two entries still compiles, so the order has to be checked by eye.
const clLocText L::cLST_HUD_METRES = {"metres", "metros", "metros", "mètres", "米"};
const clLocText L::cLST_HUD_WEAPON = {"weapon", "arma", "arma", "arme", "武器"};
// The two Portuguese entries differ in the verb form (escolhe, escolha), so one can't be copied
// over the other.
const clLocText L::cLST_HUD_PICK_WEAPON = {"pick a weapon", "escolhe uma arma", "escolha uma arma", "choisis une arme", "选择武器"};
const clLocText L::cLST_BTN_CANCEL = {"cancel", "cancelar", "cancelar", "annuler", "取消"};
// The word for the tap is said three times in the four European languages; the Chinese says "tap
// repeatedly" instead, so its length differs a good deal.
const clLocText L::cLST_LOOT_TAP_TO_OPEN = {"tap tap tap to open", "toca toca toca para abrir", "toque toque toque para abrir",
                                            "tape tape tape pour ouvrir", "连续点击来打开"};
const clLocText L::cLST_LOOT_BTN_GIVE_UP = {"give up", "desistir", "desistir", "laisser", "放弃"};
// {0} and {1} are places to be filled in, with the x between them part of the text. All five
// languages keep both, in the same order; a translation that dropped one would lose that value.
const clLocText L::cLST_LOOT_GOT = {"got {0} x {1}", "recebeste {0} x {1}", "você ganhou {0} x {1}", "obtenu : {0} x {1}",
                                    "获得{0} x {1}"};
// Built like the text above, with the same two places in the same order, so the two can be filled
// alike.
const clLocText L::cLST_LOOT_FOUND = {"found {0} x {1}", "encontraste {0} x {1}", "você achou {0} x {1}",
                                      "trouvé : {0} x {1}", "找到{0} x {1}"};
const clLocText L::cLST_DECISION_TITLE = {"keep going?", "continuar?", "seguir em frente?", "on continue ?", "继续前进？"};
// The percent sign belongs to the text, so the value put in has to be a percentage already: 35
// reads "risk : 35 %", while 0.35 would read "risk : 0.35 %".
const clLocText L::cLST_DECISION_RISK = {"risk : {0} %", "risco : {0} %", "risco : {0} %", "risque : {0} %", "风险 : {0} %"};
// Explains the figure of the risk line. Each language breaks once, so the text takes two lines in
// all five.
const clLocText L::cLST_DECISION_RISK_MEANS = {"the chance of meeting robbers\nif you keep going",
                                               "a hipótese de encontrar\nladrões se continuares",
                                               "a chance de encontrar\nladrões se você seguir",
                                               "le risque de croiser\ndes voleurs si tu continues", "继续前进时\n遇到强盗的几率"};
const clLocText L::cLST_TRIP_LOOT = {"loot", "saque", "saque", "butin", "物资"};
const clLocText L::cLST_TRIP_ROUNDS = {"rounds used", "munições gastas", "munição gasta", "munitions tirées", "消耗弹药"};
// A word that can stand alone where a list has no entries.
const clLocText L::cLST_TRIP_NOTHING = {"nothing", "nada", "nada", "rien", "无"};
// From here the causes are whole sentences rather than one pattern with a name put in: the article
// and the verb change with the cause, as in "um barril deitou-te abaixo" and "uma bobina rolante
// atropelou-te".
const clLocText L::cLST_CAUGHT_WALKER = {"a walker caught you", "um zombie apanhou-te", "um zumbi te pegou",
                                         "un zombie t'a attrapé", "你被僵尸抓住了"};
const clLocText L::cLST_CAUGHT_BIG_WALKER = {"a big walker caught you", "um zombie grande apanhou-te", "um zumbi grandão te pegou",
                                             "un gros zombie t'a attrapé", "你被大块头僵尸抓住了"};
const clLocText L::cLST_CAUGHT_BARREL = {"a barrel knocked you down", "um barril deitou-te abaixo", "um barril te derrubou",
                                         "un baril t'a renversé", "你被油桶撞倒了"};
// Tells of the explosion and leaves the runner out, unlike the plain barrel, which knocks "you"
// down.
const clLocText L::cLST_CAUGHT_RED_BARREL = {"a red barrel blew up", "um barril vermelho explodiu", "um barril vermelho explodiu",
                                             "un baril rouge a explosé", "红色油桶爆炸了"};
const clLocText L::cLST_CAUGHT_MINE = {"you stepped on a mine", "pisaste uma mina", "você pisou numa mina",
                                       "tu as marché sur une mine", "你踩到了地雷"};
const clLocText L::cLST_CAUGHT_SPOOL = {"a rolling spool ran you over", "uma bobina rolante atropelou-te",
                                        "uma bobina rolando te atropelou", "une bobine roulante t'a écrasé", "你被滚动的线轴碾过"};
const clLocText L::cLST_CAUGHT_DEBRIS = {"flying debris hit you", "destroços voadores atingiram-te", "destroços voando te atingiram",
                                         "des débris volants t'ont touché", "你被飞来的碎片击中"};
const clLocText L::cLST_CAUGHT_TANK = {"the tank ran you over", "o tanque atropelou-te", "o tanque te atropelou",
                                       "le tank t'a écrasé", "你被坦克碾过"};
const clLocText L::cLST_CAUGHT_TRUCK = {"the truck got you", "o camião apanhou-te", "o caminhão te pegou", "le camion t'a eu",
                                        "你被卡车击中"};
const clLocText L::cLST_CAUGHT_GIANT = {"the giant zombie got you", "o zombie gigante apanhou-te", "o zumbi gigante te pegou",
                                        "le zombie géant t'a eu", "你被巨型僵尸抓住了"};
// Blames the road itself and names no creature, vehicle or trap, so the sentence doesn't depend on
// what was met there.
const clLocText L::cLST_CAUGHT_ROAD = {"the road got you", "a estrada levou a melhor", "a estrada venceu",
                                       "la route a eu raison de toi", "你倒在了路上"};
const clLocText L::cLST_SUB_ROBBED_MSG_GOT_BACK = {"you got it all back!", "recuperaste tudo!", "você recuperou tudo!",
                                                   "tu as tout récupéré !", "你全部拿回来了！"};

// Holds addresses, not copies, so an edit to a text above shows here by itself. The size has to
// follow the list, now 7 rows of 4: one entry too many fails to compile, but one too few leaves a
// null pointer at the end for whoever walks the table. A new trip text needs its address added and
// the 28 raised together.
const std::array<const clLocText*, 28> L::cRUN_TABLES = {
    &cLST_HUD_METRES,        &cLST_HUD_WEAPON,        &cLST_HUD_PICK_WEAPON,   &cLST_BTN_CANCEL,
    &cLST_LOOT_TAP_TO_OPEN,  &cLST_LOOT_BTN_GIVE_UP,  &cLST_LOOT_GOT,          &cLST_LOOT_FOUND,
    &cLST_DECISION_TITLE,    &cLST_DECISION_RISK,     &cLST_DECISION_RISK_MEANS, &cLST_TRIP_LOOT,
    &cLST_TRIP_ROUNDS,       &cLST_TRIP_NOTHING,      &cLST_CAUGHT_WALKER,     &cLST_CAUGHT_BIG_WALKER,
    &cLST_CAUGHT_BARREL,     &cLST_CAUGHT_RED_BARREL, &cLST_CAUGHT_MINE,       &cLST_CAUGHT_SPOOL,
    &cLST_CAUGHT_DEBRIS,     &cLST_CAUGHT_TANK,       &cLST_CAUGHT_TRUCK,      &cLST_CAUGHT_GIANT,
    &cLST_CAUGHT_ROAD,       &cLST_SUB_ROBBED_MSG_GOT_BACK, &cLST_SUB_GAME_OVER_DESC_KILLS, &cLST_LOOT_CROWBAR,
};
