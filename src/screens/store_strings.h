// The store's texts, in the five languages of the menus (English first). Constant data.
#pragma once

#include "ui/loc_strings.h"

class clStoreStrings {
public:
    // The power-up section's header and its category button.
    static constexpr clLocText cLST_STORE_POWER_UP{"POWER UP", "REFORÇOS", "REFORÇOS", "BONUS", "强化道具"};
    static constexpr clLocText cLST_STORE_BTN_BUY{"buy", "comprar", "comprar", "acheter", "购买"};
    static constexpr clLocText cLST_STORE_NOT_ENOUGH_COINS{"not enough coins!", "moedas insuficientes!",
                                                           "moedas insuficientes!", "pas assez de pièces !", "金币不足！"};
    // The store's own OK, in capitals like its headers.
    static constexpr clLocText cLST_STORE_BTN_OK{"OK", "OK", "OK", "OK", "OK"};
    static constexpr clLocText cLST_STORE_OWNED{"owned: {0}", "tens: {0}", "você tem: {0}", "possédés : {0}", "拥有：{0}"};
    static constexpr clLocText cLST_STORE_SOLD_OUT{"sold out", "esgotado", "esgotado", "épuisé", "售罄"};
    static constexpr clLocText cLST_STORE_PICK_CATEGORY{"pick a section", "escolhe uma secção", "escolha uma seção",
                                                        "choisis un rayon", "选择分类"};

    static constexpr const clLocText* cALL[] = {&cLST_STORE_POWER_UP, &cLST_STORE_BTN_BUY, &cLST_STORE_NOT_ENOUGH_COINS, &cLST_STORE_BTN_OK,
                                                &cLST_STORE_OWNED, &cLST_STORE_SOLD_OUT, &cLST_STORE_PICK_CATEGORY};
};
