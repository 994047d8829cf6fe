// The texts of the market, the trader, the robbers, the house ad card and the privacy button.
#include "ui/loc_strings.h"

using L = clLocStrings;

// Entries are chosen by position alone, in the order English, Portuguese, Brazilian Portuguese,
// French, Chinese, so swapping two of them shows the wrong language without any compile error. A
// sixth entry would not compile, but a missing one would leave an empty view at the end, which is
// the Chinese slot. The views own nothing: they point at string literals, which live as long as
// the program. Their sizes count bytes, not characters: in UTF-8 the two characters of "市场" take
// six bytes.
const clLocText L::cLST_SUB_MARKET_TITLE = {"market", "mercado", "mercado", "marché", "市场"};
// The line break is part of the text, and each translation puts it between the two halves of the
// offer, so all five entries fill two lines.
const clLocText L::cLST_SUB_MARKET_GREETING = {
    "ammunition for gold,\ngold for your goods", "munições por ouro,\nouro pelos teus bens",
    "munição por ouro,\nouro pelos seus bens", "des munitions contre de l'or,\nde l'or contre tes biens", "用金子换弹药，\n用物资换金子"};
const clLocText L::cLST_SUB_MARKET_TAB_BUY = {"buy ammo", "comprar munições", "comprar munição", "acheter des munitions", "购买弹药"};
const clLocText L::cLST_SUB_MARKET_TAB_SELL = {"sell goods", "vender bens", "vender bens", "vendre des biens", "出售物资"};
const clLocText L::cLST_SUB_MARKET_BTN_LEAVE = {"leave", "sair", "sair", "partir", "离开"};
const clLocText L::cLST_SUB_MARKET_BTN_DONE = {"done", "feito", "pronto", "terminé", "完成"};
const clLocText L::cLST_SUB_MARKET_BTN_RELOAD = {"reload", "recarregar", "recarregar", "recharger", "补充"};
// Index 1 and index 2 are separate wordings, not copies: "stock" against "estoque" here, and
// elsewhere the "tu" forms against "você". A change to one Portuguese entry does not automatically
// suit the other.
const clLocText L::cLST_SUB_MARKET_BTN_NO_STOCK = {"no stock", "sem stock", "sem estoque", "pas de stock", "无货"};
const clLocText L::cLST_SUB_MARKET_FULL = {"full", "cheio", "cheio", "plein", "已满"};
const clLocText L::cLST_SUB_MARKET_BTN_SELL = {"sell", "vender", "vender", "vendre", "出售"};
const clLocText L::cLST_SUB_MARKET_REFILL = {"full refill", "recarga total", "recarga completa", "plein complet", "补满"};
// The marker may stand anywhere in the entry, which lets each language keep its own word order.
// Through mFormat a value of 12 gives "12 gold each" in English and "每件 12 金" in Chinese. The
// marker has to survive translation exactly as "{0}", or the number has no place to go; mGet alone
// would return it unfilled.
const clLocText L::cLST_SUB_MARKET_EACH = {"{0} gold each", "{0} de ouro cada", "{0} de ouro cada", "{0} d'or pièce", "每件 {0} 金"};
const clLocText L::cLST_POPUP_MSG_NOT_ENOUGH_GOLD = {"not enough gold !", "não tens ouro suficiente !", "ouro insuficiente !",
                                                     "pas assez d'or !", "金子不够！"};
const clLocText L::cLST_POPUP_MSG_NONE_TO_SELL = {"you have none to sell !", "não tens nada para vender !",
                                                  "você não tem nada para vender !", "tu n'as rien à vendre !", "你没有可卖的！"};
const clLocText L::cLST_SUB_TRADE_MSG_DEAL = {"let's make a deal", "vamos fazer negócio", "vamos fazer um negócio",
                                              "faisons affaire", "我们做笔交易吧"};
// Three lines in every language, one more than the other broken messages here.
const clLocText L::cLST_SUB_TRADE_MSG_VIDEO = {
    "nothing to trade?\nwatch a short video\nand take this gift", "nada para trocar?\nvê um vídeo curto\ne leva esta oferta",
    "nada para trocar?\nassista a um vídeo curto\ne leve este presente", "rien à échanger ?\nregarde une courte vidéo\net prends ce cadeau",
    "没有可交易的？\n看一段短视频\n就送你这份礼物"};
const clLocText L::cLST_SUB_TRADE_MSG_DONE = {"pleasure doing business", "foi um prazer negociar", "foi um prazer negociar",
                                              "un plaisir de faire affaire", "合作愉快"};
// The int overload of mFormat turns the count into plain digits with std::to_string, so 1200 reads
// "you have 1200", with no thousands separator.
const clLocText L::cLST_SUB_TRADE_YOU_HAVE = {"you have {0}", "tens {0}", "você tem {0}", "tu as {0}", "你有 {0}"};
const clLocText L::cLST_SUB_TRADE_YOU_GIVE = {"you give", "dás", "você dá", "tu donnes", "你付出"};
const clLocText L::cLST_SUB_TRADE_YOU_GET = {"you get", "recebes", "você recebe", "tu reçois", "你得到"};
// In the index 1 entry "oferta" means a gift, matching the wording of the video message above;
// Brazilian Portuguese uses "presente" in both places.
const clLocText L::cLST_SUB_TRADE_GIFT = {"free gift", "oferta", "presente grátis", "cadeau gratuit", "免费礼物"};
const clLocText L::cLST_SUB_TRADE_BTN_DEAL = {"deal", "negócio", "fechado", "marché conclu", "成交"};
const clLocText L::cLST_SUB_TRADE_BTN_WATCH = {"watch", "ver", "assistir", "regarder", "观看"};
const clLocText L::cLST_SUB_TRADE_BTN_NO_THANKS = {"no thanks", "não, obrigado", "não, obrigado", "non merci", "不用了"};
const clLocText L::cLST_SUB_TRADE_STAMP_DONE = {"deal done", "negócio feito", "negócio fechado", "affaire conclue", "交易完成"};
const clLocText L::cLST_POPUP_MSG_DEAL_GONE = {"you no longer have\nwhat this deal asks", "já não tens\no que este negócio pede",
                                               "você não tem mais\no que este negócio pede", "tu n'as plus\nce que demande ce marché",
                                               "你已没有\n这笔交易所需的东西"};
const clLocText L::cLST_SUB_ROBBED_MSG = {"robbers! they took\nsome of your goods", "ladrões! levaram\nparte dos teus bens",
                                          "ladrões! levaram\nparte dos seus bens", "des voleurs ! ils ont pris\nune partie de tes biens",
                                          "强盗！他们抢走了\n你的一部分物资"};
// The counterpart of the message above for a robbery that takes nothing; it also keeps to two
// lines in each language.
const clLocText L::cLST_SUB_ROBBED_MSG_NOTHING = {"robbers! but they found\nnothing worth taking", "ladrões! mas não encontraram\nnada que valesse a pena",
                                                  "ladrões! mas não acharam\nnada que valesse a pena", "des voleurs ! mais ils n'ont\nrien trouvé qui vaille",
                                                  "强盗！但他们没找到\n值钱的东西"};
const clLocText L::cLST_SUB_ROBBED_ASK_VIDEO = {"watch a video to get it back?", "vês um vídeo para o recuperar?",
                                                "assistir a um vídeo para recuperar?", "regarder une vidéo pour le récupérer ?",
                                                "看视频把它拿回来？"};
const clLocText L::cLST_SUB_ROBBED_BTN_GET_BACK = {"get it back", "recuperar", "recuperar", "le récupérer", "拿回来"};
const clLocText L::cLST_HOUSE_AD_LABEL = {"ad", "anúncio", "anúncio", "pub", "广告"};
const clLocText L::cLST_HOUSE_AD_TITLE_A = {"keep to the road", "não saias da estrada", "não saia da estrada", "reste sur la route",
                                            "沿路前行"};
const clLocText L::cLST_HOUSE_AD_TITLE_B = {"trade smart", "troca com cabeça", "troque com esperteza", "échange malin", "聪明交易"};
const clLocText L::cLST_HOUSE_AD_TITLE_C = {"arm up at camp", "arma-te no acampamento", "se arme no acampamento",
                                            "arme-toi au camp", "在营地武装自己"};
// The Chinese entry carries the unit itself ("秒", seconds) while the other four show a bare
// number: 5 gives "reward in 5" but "5 秒后获得奖励". The value passed in should therefore be digits
// only, since "5s" would state the unit twice in Chinese. The closing countdown below follows the
// same pattern.
const clLocText L::cLST_HOUSE_AD_REWARD_IN = {"reward in {0}", "recompensa em {0}", "recompensa em {0}", "récompense dans {0}",
                                              "{0} 秒后获得奖励"};
const clLocText L::cLST_HOUSE_AD_CLOSES_IN = {"closes in {0}", "fecha em {0}", "fecha em {0}", "se ferme dans {0}", "{0} 秒后关闭"};
const clLocText L::cLST_HOUSE_AD_REWARD_EARNED = {"reward earned!", "recompensa ganha!", "recompensa conquistada!",
                                                  "récompense gagnée !", "已获得奖励！"};
const clLocText L::cLST_SUB_OPTIONS_BTN_PRIVACY = {"privacy policy", "política de privacidade", "política de privacidade",
                                                   "confidentialité", "隐私政策"};
const clLocText L::cLST_HOUSE_AD_BTN_CLOSE = {"close", "fechar", "fechar", "fermer", "关闭"};

// Holds addresses, not copies, so an edit to a headline's table shows here too. Index 0 is A, 1 is
// B and 2 is C; reordering the list changes which headline an index selects. The names need no L::
// prefix because the initialiser of a static member is looked up in class scope.
const std::array<const clLocText*, 3> L::cLST_HOUSE_AD_TITLES = {&cLST_HOUSE_AD_TITLE_A, &cLST_HOUSE_AD_TITLE_B,
                                                                 &cLST_HOUSE_AD_TITLE_C};
// Each table defined above has to be added here by hand, and the 39 raised both here and in the
// header. An entry beyond the count does not compile, but removing one without lowering the count
// leaves a null pointer in the last slot, which a loop dereferencing every element would hit. The
// three headlines are listed singly, so cLST_HOUSE_AD_TITLES itself has no entry.
const std::array<const clLocText*, 39> L::cTRADE_TABLES = {
    &cLST_SUB_MARKET_TITLE,      &cLST_SUB_MARKET_GREETING,    &cLST_SUB_MARKET_TAB_BUY,       &cLST_SUB_MARKET_TAB_SELL,
    &cLST_SUB_MARKET_BTN_LEAVE,  &cLST_SUB_MARKET_BTN_DONE,    &cLST_SUB_MARKET_BTN_RELOAD,    &cLST_SUB_MARKET_BTN_NO_STOCK,
    &cLST_SUB_MARKET_FULL,       &cLST_SUB_MARKET_BTN_SELL,    &cLST_SUB_MARKET_REFILL,        &cLST_SUB_MARKET_EACH,
    &cLST_POPUP_MSG_NOT_ENOUGH_GOLD, &cLST_POPUP_MSG_NONE_TO_SELL, &cLST_SUB_TRADE_MSG_DEAL,   &cLST_SUB_TRADE_MSG_VIDEO,
    &cLST_SUB_TRADE_MSG_DONE,    &cLST_SUB_TRADE_YOU_HAVE,     &cLST_SUB_TRADE_YOU_GIVE,       &cLST_SUB_TRADE_YOU_GET,
    &cLST_SUB_TRADE_GIFT,        &cLST_SUB_TRADE_BTN_DEAL,     &cLST_SUB_TRADE_BTN_WATCH,      &cLST_SUB_TRADE_BTN_NO_THANKS,
    &cLST_SUB_TRADE_STAMP_DONE,  &cLST_POPUP_MSG_DEAL_GONE,    &cLST_SUB_ROBBED_MSG,           &cLST_SUB_ROBBED_MSG_NOTHING,
    &cLST_SUB_ROBBED_ASK_VIDEO,  &cLST_SUB_ROBBED_BTN_GET_BACK, &cLST_HOUSE_AD_LABEL,          &cLST_HOUSE_AD_TITLE_A,
    &cLST_HOUSE_AD_TITLE_B,      &cLST_HOUSE_AD_TITLE_C,       &cLST_HOUSE_AD_REWARD_IN,       &cLST_HOUSE_AD_CLOSES_IN,
    &cLST_HOUSE_AD_REWARD_EARNED, &cLST_HOUSE_AD_BTN_CLOSE,    &cLST_SUB_OPTIONS_BTN_PRIVACY};
