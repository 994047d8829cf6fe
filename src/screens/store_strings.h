// The store's texts, in the five languages of the menus (English first). Constant data.
#pragma once

#include <cstddef>
#include <string>

#include "ui/loc_strings.h"

// Holds the store's fixed texts and picks the ones that belong to a product. Every text gives its
// five languages in the same order, so a translation's place in the braces decides which language
// shows it. Single texts stand as named constants, while product names and lines sit in two arrays
// indexed by the product slot. The two public lookups share one bounds-checked helper, which hands
// back the caller's own text for a slot outside the array.
class clStoreStrings {
public:
    // The power-up section's header and its category button.
    static constexpr clLocText cLST_STORE_POWER_UP{"POWER UP", "REFORÇOS", "REFORÇOS", "BONUS", "强化道具"};
    static constexpr clLocText cLST_STORE_BTN_BUY{"buy", "comprar", "comprar", "acheter", "购买"};
    static constexpr clLocText cLST_STORE_NOT_ENOUGH_COINS{"not enough coins!", "moedas insuficientes!",
                                                           "moedas insuficientes!", "pas assez de pièces !", "金币不足！"};
    // The store's own OK, in capitals like its headers.
    static constexpr clLocText cLST_STORE_BTN_OK{"OK", "OK", "OK", "OK", "OK"};
    // The {0} is the place for the amount and stands once in each language; a changed translation
    // has to keep it.
    static constexpr clLocText cLST_STORE_OWNED{"owned: {0}", "tens: {0}", "você tem: {0}", "possédés : {0}", "拥有：{0}"};
    static constexpr clLocText cLST_STORE_SOLD_OUT{"sold out", "esgotado", "esgotado", "épuisé", "售罄"};
    static constexpr clLocText cLST_STORE_PICK_CATEGORY{"pick a section", "escolhe uma secção", "escolha uma seção",
                                                        "choisis un rayon", "选择分类"};

    // Lists the seven single texts by address; the two product arrays are not in it. Nothing ties
    // this list to the constants above, so a new single text has to be added here by hand.
    static constexpr const clLocText* cALL[] = {&cLST_STORE_POWER_UP, &cLST_STORE_BTN_BUY, &cLST_STORE_NOT_ENOUGH_COINS, &cLST_STORE_BTN_OK,
                                                &cLST_STORE_OWNED, &cLST_STORE_SOLD_OUT, &cLST_STORE_PICK_CATEGORY};

    // The power-ups' names and lines, by product slot (coin magnet, coins x2, air strike,
    // damage x2, ammunition crate, head start).
    static constexpr clLocText cLST_STORE_PRODUCT_NAMES[] = {
        {"Coin Magnet\n10 pack", "Íman de moedas\npack de 10", "Ímã de moedas\npacote com 10", "Aimant à pièces\nlot de 10",
         "金币磁铁\n10个装"},
        {"Coins X2\n10 pack", "Moedas X2\npack de 10", "Moedas X2\npacote com 10", "Pièces X2\nlot de 10", "金币翻倍\n10个装"},
        {"Air Strike\n5 pack", "Ataque aéreo\npack de 5", "Ataque aéreo\npacote com 5", "Frappe aérienne\nlot de 5",
         "空袭\n5个装"},
        {"Damage X2\n5 pack", "Dano X2\npack de 5", "Dano X2\npacote com 5", "Dégâts X2\nlot de 5", "伤害翻倍\n5个装"},
        {"Ammo Crate\n5 pack", "Caixa de munições\npack de 5", "Caixa de munição\npacote com 5",
         "Caisse de munitions\nlot de 5", "弹药箱\n5个装"},
        {"Headstart\n150m", "Avanço\n150m", "Largada\n150m", "Départ lancé\n150m", "领先起跑\n150米"},
    };
    // Runs in the same slot order as the names, six entries in each: slot 2 is the air strike in
    // both. A product inserted into one array alone would pair the later names with the wrong
    // lines.
    static constexpr clLocText cLST_STORE_PRODUCT_LINES[] = {
        {"Grab every coin!", "Apanha todas as moedas!", "Pegue todas as moedas!", "Attrape toutes les pièces !",
         "吸走每一枚金币！"},
        {"Each coin\ncounts double", "Cada moeda\nconta a dobrar", "Cada moeda\nvale em dobro", "Chaque pièce\ncompte double",
         "每枚金币\n双倍计算"},
        {"Death from\nabove!!!", "Morte vinda\ndo céu!!!", "Morte vinda\ndo céu!!!", "La mort\ntombe du ciel !!!",
         "天降死神！！！"},
        {"Double your\nweapons power!", "Duplica o poder\ndas tuas armas!", "Dobre o poder\ndas suas armas!",
         "Double la puissance\nde tes armes !", "武器威力\n翻倍！"},
        {"All weapons\nfor one run!", "Todas as armas\nnuma corrida!", "Todas as armas\nem uma corrida!",
         "Toutes les armes\npour une course !", "一局内\n所有武器可用！"},
        {"Cut to the chase!", "Direto ao assunto!", "Direto ao ponto!", "Droit au but !", "直奔主题！"},
    };
    // The product's name or line in the current language; a product without one keeps its own.
    static std::string mProductName(int aSlot, const std::string& aOwn) { return mBySlot(cLST_STORE_PRODUCT_NAMES, aSlot, aOwn); }
    static std::string mProductLine(int aSlot, const std::string& aOwn) { return mBySlot(cLST_STORE_PRODUCT_LINES, aSlot, aOwn); }

private:
    // N is deduced from the array passed in, so the bound follows the table when a product is
    // added.
    template <std::size_t N>
    static std::string mBySlot(const clLocText (&aTable)[N], int aSlot, const std::string& aOwn) {
        // With six entries, slot 5 gives the last text, while 6 and -1 both return aOwn.
        return aSlot >= 0 && static_cast<std::size_t>(aSlot) < N ? clLocStrings::mGet(aTable[aSlot]) : aOwn;
    }
};
