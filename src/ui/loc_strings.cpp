/*
 * Holds the game's translated strings and picks the one for the current language. mAt turns a
 * language index into a table entry and sends an index it cannot use to English. mGet does this
 * for the language set in clGameData and copies the result, and mFormat then fills in the {0} and
 * {1} marks. Tables come in two shapes, with five languages and with four, and each shape has its
 * own overloads because entry 3 is a different language in each. Text already handed out does not
 * change with the language; it has to be fetched again.
 */
#include "ui/loc_strings.h"

#include "core/game_data.h"

std::string_view clLocStrings::mAt(const clLocText& aTable, int aLanguageIdx) {
    // A negative index is caught before the cast to size_t, which would turn it into a huge one.
    // With five entries, -1 and 5 both read English.
    if (aLanguageIdx < 0 || aLanguageIdx >= static_cast<int>(aTable.size())) aLanguageIdx = clGameData::cLANGUAGE_IDX_EN;
    return aTable[static_cast<std::size_t>(aLanguageIdx)];
}

// Works like the five-language overload but stops at the French index instead of the table's size.
// A size check alone would let French through to the Spanish text.
std::string_view clLocStrings::mAt(const clLocText4& aTable, int aLanguageIdx) {
    // Entry 3 is Spanish, not French: French and Chinese read English.
    if (aLanguageIdx < 0 || aLanguageIdx >= clGameData::cLANGUAGE_IDX_FR) aLanguageIdx = clGameData::cLANGUAGE_IDX_EN;
    return aTable[static_cast<std::size_t>(aLanguageIdx)];
}

// Returns a copy that the caller owns, so it can be edited, as mFormat does, without touching the
// shared table.
std::string clLocStrings::mGet(const clLocText& aTable) {
    return std::string(mAt(aTable, clGameData::pLocalization.pLanguageIdx));
}

std::string clLocStrings::mGet(const clLocText4& aTable) {
    return std::string(mAt(aTable, clGameData::pLocalization.pLanguageIdx));
}

// Replaces the first {0} only; a second one in the same text would stay as it is. Without a mark
// the text comes back unchanged and the value is dropped. For example, "3" put into the weapon
// upgrade message gives "level 3" on its second line.
std::string clLocStrings::mFormat(const clLocText& aTable, std::string_view aValue) {
    std::string text = mGet(aTable);
    const std::size_t at = text.find("{0}");
    if (at != std::string::npos) text.replace(at, 3, aValue);
    return text;
}

// The search for {1} runs over the text with the first value already in it, so a first value that
// itself contains {1} would receive the second one. The marks may stand in either order in a
// translation, since each is looked up by its own name and not by its position.
std::string clLocStrings::mFormat(const clLocText& aTable, std::string_view aFirst, std::string_view aSecond) {
    std::string text = mFormat(aTable, aFirst);
    const std::size_t at = text.find("{1}");
    if (at != std::string::npos) text.replace(at, 3, aSecond);
    return text;
}

// The four-language tables hold English, European Portuguese, Brazilian Portuguese and Spanish, in
// that order. Nothing ties a string to its language except its place, so a swapped pair would
// compile and show the wrong language.
const clLocText4 clLocStrings::cLST_NEWSFEED_TITLE = {"check out our\nother games", "descobre os nossos\noutros jogos", "conheça nossos\noutros jogos", "descubre nuestros\notros juegos"};
const clLocText4 clLocStrings::cLST_NEWSFEED_BTN_GET_NOW = {"get now!", "obter já!", "baixe já!", "¡descárgalo!"};
const clLocText4 clLocStrings::cLST_NEWSFEED_BTN_LATER = {"later", "mais tarde", "depois", "más tarde"};
// The leading space is part of each text: it separates the phrase from whatever is put in front of
// it, and a trimmed version would run the two together.
const clLocText4 clLocStrings::cLST_SHARE_ON_GAME_NAME = {" on Shamble Road!", " no Shamble Road!", " no Shamble Road!", " en Shamble Road!"};
// The English text is an open sentence that needs a score after it, while the other three are
// complete questions. Anything joined on has to read well after both kinds. The spaces at the end,
// two in English and one elsewhere, set off what follows.
const clLocText4 clLocStrings::cLST_SHARE_CAN_YOU_BEAT_MY_SCORE = {"I Just Scored  ", "Consegues bater o meu recorde? ", "Você consegue fazer mais pontos? ", "Es capaz de superar mi puntuación? "};
// From here on the tables have five entries: English, European Portuguese, Brazilian Portuguese,
// French, Chinese. This one shows the order in short codes. They are not standard language tags,
// which would be pt-BR and zh for "br" and "cn", so they should not be passed on as such.
const clLocText clLocStrings::cLST_COUNTRY = {"en", "pt", "br", "fr", "cn"};
// Both Portuguese entries are written out even where they are the same, because mAt has no step
// from Brazilian to European Portuguese; its only fallback is English.
const clLocText clLocStrings::cLST_SUB_OPTIONS_SETTINGS_TITLE = {"settings", "definições", "definições", "réglages", "设置"};
const clLocText clLocStrings::cLST_SUB_OPTIONS_BTN_SOUND = {"sound", "som", "som", "son", "音效"};
// Line breaks are placed by hand for each language, so the number of lines can differ between
// entries: the Chinese text here has one line and the others two. A changed wording needs its
// breaks set again.
const clLocText clLocStrings::cLST_SUB_OPTIONS_BTN_RESET_TUTORIAL = {"reset\ntutorial", "repetir\ntutorial", "repetir\ntutorial", "recommencer\ntutoriel", "重置教程"};
const clLocText clLocStrings::cLST_SUB_OPTIONS_BTN_HD_FX = {"hd fx", "efeitos hd", "efeitos hd", "effets hd", "高清特效"};
const clLocText clLocStrings::cLST_SUB_SHOP_TITLE = {"shop", "loja", "loja", "boutique", "商店"};
const clLocText clLocStrings::cLST_SUB_PAUSE_TITLE = {"paused", "pausa", "pausado", "pause", "暂停"};
const clLocText clLocStrings::cLST_SUB_GAME_OVER_TITLE = {"game over", "fim de jogo", "fim de jogo", "partie terminée", "游戏结束"};
const clLocText clLocStrings::cLST_SUB_GAME_OVER_FREE = {"free", "grátis", "grátis", "gratuit", "免费"};
const clLocText clLocStrings::cLST_SUB_GAME_OVER_DESC_SCORE = {"score", "pontos", "pontos", "score", "得分"};
const clLocText clLocStrings::cLST_SUB_GAME_OVER_DESC_BEST = {"best", "melhor", "melhor", "record", "最佳"};
// An open phrase, with the action to follow. It has no space at its end, so the next part needs
// its own line or a space in front.
const clLocText clLocStrings::cLST_SUB_MAIN_TAP_TO = {"tap to", "toca para", "toque para", "touche pour", "点击"};
const clLocText clLocStrings::cLST_POPUP_TITLE_TUTORIAL = {"tutorial", "tutorial", "tutorial", "tutoriel", "教程"};
// European Portuguese takes four lines here and the other languages three, so a box sized by the
// English text alone would be too low.
const clLocText clLocStrings::cLST_POPUP_MSG_WILL_SHOW_NEXT_TIME_PLAY_GAME = {"the tutorial will\nshow next time\nyou play the game!", "o tutorial irá\naparecer na\npróxima vez\nque jogares!", "o tutorial irá\nsurgir na próxima vez\nque você jogar!", "le tutoriel va\ns'afficher à la\nprochaine partie !", "教程将在\n下次玩游戏时\n出现"};
const clLocText clLocStrings::cLST_POPUP_BTN_OK = {"ok", "ok", "ok", "ok", "ok"};
const clLocText clLocStrings::cLST_POPUP_TITLE_PLEASE_WAIT = {"please wait", "aguarda", "aguarde", "patiente", "请稍候"};
// The table's name says stars, but the text speaks of orbs in each language. The same goes for the
// "not enough" title further down. Look for these tables by their name, and keep to the word orbs
// when editing the text.
const clLocText clLocStrings::cLST_POPUP_TITLE_FREE_STARS = {"free orbs", "orbes grátis", "orbes grátis", "orbes gratuits", "免费宝珠"};
const clLocText clLocStrings::cLST_POPUP_MSG_PLEASE_WAIT = {"please wait...", "aguarda...", "aguarde...", "patiente...", "请稍候……"};
// French sets a space before the exclamation mark, here and in the other French entries that end
// in one. It is not a typing slip and should survive edits.
const clLocText clLocStrings::cLST_POPUP_TITLE_CONGRATULATIONS = {"Congratulations!", "Parabéns!", "Parabéns!", "Félicitations !", "恭喜！"};
// Another open phrase, completed by the reward. A second table for the help screen has the same
// words with a capital letter, so a change of wording belongs in both. In Chinese the two are
// identical, as the script has no capitals.
const clLocText clLocStrings::cLST_POPUP_MSG_YOU_EARNED = {"you got", "recebeste", "você ganhou", "tu as reçu", "你获得了"};
// The same message as the plain "please wait" text, with the capitals typed into the strings. No
// code here changes case, so a caller picks the look by picking the table.
const clLocText clLocStrings::cLST_POPUP_MSG_PLEASE_WAIT_VIDEO = {"PLEASE WAIT...", "AGUARDA...", "AGUARDE...", "PATIENTE...", "请稍候……"};
const clLocText clLocStrings::cLST_SHARE_SUBJECT = {"Check out Shamble Road!", "Descobre o Shamble Road!", "Conheça o Shamble Road!", "Découvre Shamble Road !", "来看看僵尸公路！"};
const clLocText clLocStrings::cLST_POPUP_TITLE_OOPS = {"oops!", "ups!", "opa!", "oups !", "哎呀！"};
const clLocText clLocStrings::cLST_POPUP_MSG_PLEASE_TRY_AGAIN_LATER = {"please try\nagain later...", "tenta novamente\nmais tarde...", "tente novamente\nmais tarde...", "réessaie\nplus tard...", "请稍后\n再试……"};
const clLocText clLocStrings::cLST_POPUP_TITLE_ERROR = {"error", "erro", "erro", "erreur", "错误"};
const clLocText clLocStrings::cLST_POPUP_TITLE_ALERT = {"alert", "alerta", "alerta", "alerte", "提示"};
const clLocText clLocStrings::cLST_POPUP_TITLE_NOT_ENOUGH_STARS = {"not enough orbs!", "orbes insuficientes!", "orbes insuficientes!", "pas assez d'orbes !", "宝珠不足！"};
const clLocText clLocStrings::cLST_POPUP_MSG_COLLECT_SOME_MORE_START_TRY_AGAIN = {"collect some more gems\nand try again!", "apanha mais gemas\ne tenta outra vez!", "colete mais gemas\ne tente de novo!", "ramasse plus de gemmes\net réessaie !", "再收集一些宝石\n然后再试一次！"};
const clLocText clLocStrings::cLST_GAME_TITLE = {"shamble road", "shamble road", "shamble road", "shamble road", "僵尸公路"};
// Each entry is the language's own name for itself, not a translation of one word. mGet therefore
// gives the name of the current language, while a list of all languages needs mAt with each index
// in turn; index 2, for example, gives "português (brasil)".
const clLocText clLocStrings::cLST_LANGUAGE_NAME = {"english", "português", "português (brasil)", "français", "中文"};
const clLocText clLocStrings::cLST_BTN_BACK = {"back", "voltar", "voltar", "retour", "返回"};
const clLocText clLocStrings::cLST_BTN_CAMP = {"camp", "acampamento", "acampamento", "camp", "营地"};
const clLocText clLocStrings::cLST_BTN_SHARE = {"share", "partilhar", "compartilhar", "partager", "分享"};
const clLocText clLocStrings::cLST_SUB_MAP_USE_POWER_UP = {"use a power-up", "usar um bónus", "usar um bônus", "utiliser un bonus", "使用道具"};
const clLocText clLocStrings::cLST_POWER_UP_AIR_STRIKE = {"air strike", "ataque aéreo", "ataque aéreo", "frappe aérienne", "空袭"};
// The factor is written into all five strings and not filled in, so a different damage factor
// would mean editing each of them.
const clLocText clLocStrings::cLST_POWER_UP_DOUBLE_DAMAGE = {"damage x2", "dano x2", "dano x2", "dégâts x2", "伤害x2"};
const clLocText clLocStrings::cLST_POWER_UP_AMMO_CRATE = {"ammo crate", "caixa de munição", "caixa de munição", "caisse de munitions", "弹药箱"};
const clLocText clLocStrings::cLST_BTN_YES = {"yes", "sim", "sim", "oui", "好的"};
const clLocText clLocStrings::cLST_BTN_NO = {"no", "não", "não", "non", "不"};
const clLocText clLocStrings::cLST_BTN_LATER = {"later", "mais tarde", "depois", "plus tard", "稍后"};
const clLocText clLocStrings::cLST_SUB_MAIN_TAB_WEAPONS = {"weapons", "armas", "armas", "armes", "武器"};
const clLocText clLocStrings::cLST_SUB_MAIN_TAB_STATS = {"stats", "registo", "registro", "bilan", "统计"};
const clLocText clLocStrings::cLST_SUB_MAIN_TAB_STASH = {"stash", "reservas", "estoque", "réserve", "库存"};
const clLocText clLocStrings::cLST_SUB_MAIN_BTN_MAP = {"map", "mapa", "mapa", "carte", "地图"};
const clLocText clLocStrings::cLST_SUB_MAIN_BTN_FREE_LOOT = {"free loot", "saque grátis", "saque grátis", "butin gratuit", "免费物资"};
const clLocText clLocStrings::cLST_SUB_MAIN_HINT = {"check your gear,\nthen hit the road", "verifica o equipamento\ne faz-te à estrada", "confira o equipamento\ne pé na estrada", "vérifie ton équipement\npuis prends la route", "检查装备\n然后出发"};
const clLocText clLocStrings::cLST_SUB_MAIN_BTN_MORE_SETTINGS = {"more settings", "mais definições", "mais definições", "plus de réglages", "更多设置"};
const clLocText clLocStrings::cLST_WEAPON_MACHINEGUN = {"machine gun", "metralhadora", "metralhadora", "mitrailleuse", "机枪"};
// The two kinds of Portuguese use different words here, as they do for zombies in the kill count
// below. Copying one entry over the other is not a harmless shortcut.
const clLocText clLocStrings::cLST_WEAPON_SHOTGUN = {"shotgun", "caçadeira", "escopeta", "fusil à pompe", "霰弹枪"};
const clLocText clLocStrings::cLST_WEAPON_PISTOL = {"pistol", "pistola", "pistola", "pistolet", "手枪"};
const clLocText clLocStrings::cLST_WEAPON_GRENADE = {"grenades", "granadas", "granadas", "grenades", "手榴弹"};
const clLocText clLocStrings::cLST_WEAPON_AMMO = {"ammo", "munições", "munição", "munitions", "弹药"};
const clLocText clLocStrings::cLST_WEAPON_LEVEL = {"level", "nível", "nível", "niveau", "等级"};
const clLocText clLocStrings::cLST_WEAPON_DAMAGE = {"damage", "dano", "dano", "dégâts", "伤害"};
const clLocText clLocStrings::cLST_WEAPON_RATE = {"rate", "cadência", "cadência", "cadence", "射速"};
const clLocText clLocStrings::cLST_WEAPON_CAPACITY = {"capacity", "capacidade", "capacidade", "capacité", "容量"};
// The loot name for parts further down holds the same five words in a table of its own. The two
// can be reworded separately, but a new term meant for both must be entered twice.
const clLocText clLocStrings::cLST_WEAPON_PARTS = {"parts", "peças", "peças", "pièces", "零件"};
const clLocText clLocStrings::cLST_WEAPON_BTN_UPGRADE = {"upgrade", "melhorar", "melhorar", "améliorer", "升级"};
const clLocText clLocStrings::cLST_STAT_DISTANCE = {"distance travelled", "distância percorrida", "distância percorrida", "distance parcourue", "行进距离"};
const clLocText clLocStrings::cLST_STAT_TIMES_KILLED = {"times killed", "vezes morto", "vezes morto", "morts", "死亡次数"};
const clLocText clLocStrings::cLST_STAT_ZOMBIES_KILLED = {"zombies killed", "zombies abatidos", "zumbis abatidos", "zombies tués", "击杀僵尸"};
const clLocText clLocStrings::cLST_STAT_LOOTED = {"looted", "saques", "saques", "pillages", "搜刮次数"};
const clLocText clLocStrings::cLST_STAT_SHOTS_FIRED = {"shots fired", "tiros disparados", "tiros disparados", "tirs", "开枪次数"};
const clLocText clLocStrings::cLST_STAT_TIMES_PLAYED = {"times played", "jogos", "partidas", "parties jouées", "游戏次数"};
const clLocText clLocStrings::cLST_STAT_ROBBED = {"robbed", "roubado", "roubado", "volé", "被抢次数"};
const clLocText clLocStrings::cLST_STAT_DEALS_MADE = {"deals made", "negócios feitos", "negócios feitos", "marchés conclus", "交易次数"};
const clLocText clLocStrings::cLST_STAT_HELPED = {"helped", "ajudados", "ajudados", "aidés", "帮助次数"};
const clLocText clLocStrings::cLST_LOOT_CROWBAR = {"crowbar", "pé-de-cabra", "pé de cabra", "pied-de-biche", "撬棍"};
const clLocText clLocStrings::cLST_LOOT_GOLD = {"gold", "ouro", "ouro", "or", "金子"};
const clLocText clLocStrings::cLST_LOOT_PARTS = {"parts", "peças", "peças", "pièces", "零件"};
const clLocText clLocStrings::cLST_LOOT_TOOLS = {"tools", "ferramentas", "ferramentas", "outils", "工具"};
const clLocText clLocStrings::cLST_LOOT_FOOD = {"food", "comida", "comida", "nourriture", "食物"};
const clLocText clLocStrings::cLST_LOOT_CLOTHES = {"clothes", "roupa", "roupas", "vêtements", "衣服"};
// Ammunition units start with a space so that they can follow a number: 1 and " shell" make "1
// shell". Singular and plural are separate tables and nothing here looks at the count, so the
// caller chooses. In Chinese both tables hold the same text, a counting word and the noun, because
// the noun has no plural form.
const clLocText clLocStrings::cLST_AMMO_SHELL = {" shell", " cartucho", " cartucho", " cartouche", " 发霰弹"};
const clLocText clLocStrings::cLST_AMMO_SHELLS = {" shells", " cartuchos", " cartuchos", " cartouches", " 发霰弹"};
const clLocText clLocStrings::cLST_AMMO_GRENADE = {" grenade", " granada", " granada", " grenade", " 枚手榴弹"};
const clLocText clLocStrings::cLST_AMMO_GRENADES = {" grenades", " granadas", " granadas", " grenades", " 枚手榴弹"};
const clLocText clLocStrings::cLST_AMMO_BULLET = {" bullet", " bala", " bala", " balle", " 发子弹"};
const clLocText clLocStrings::cLST_AMMO_BULLETS = {" bullets", " balas", " balas", " balles", " 发子弹"};
const clLocText clLocStrings::cLST_POPUP_MSG_COLLECT_MORE_PARTS = {"collect more parts to\nupgrade this weapon", "recolhe mais peças\npara melhorar esta arma", "colete mais peças\npara melhorar esta arma", "récupère plus de pièces\npour améliorer cette arme", "收集更多零件\n来升级这把武器"};
// The {0} has to stay in each translation, because mFormat drops the level without complaint where
// the mark is missing. The second line starts with a space in all five entries, which shifts that
// line slightly when the text is centred.
const clLocText clLocStrings::cLST_POPUP_MSG_WEAPON_UPGRADED = {"weapon upgraded to\n level {0}", "arma melhorada para\n nível {0}", "arma melhorada para\n nível {0}", "arme améliorée au\n niveau {0}", "武器升级到\n {0} 级"};
const clLocText clLocStrings::cLST_SUB_OPTIONS_BTN_MUSIC = {"music", "música", "música", "musique", "音乐"};
const clLocText clLocStrings::cLST_SUB_OPTIONS_BTN_LANGUAGE = {"language", "idioma", "idioma", "langue", "语言"};
const clLocText clLocStrings::cLST_SUB_OPTIONS_ON = {"on", "ligado", "ligado", "activé", "开"};
const clLocText clLocStrings::cLST_SUB_OPTIONS_OFF = {"off", "desligado", "desligado", "désactivé", "关"};
// Needs mFormat with the version as its value; mGet alone would show the bare {0} to the player.
const clLocText clLocStrings::cLST_SUB_OPTIONS_INFO = {"shamble road  version {0}", "shamble road  versão {0}", "shamble road  versão {0}", "shamble road  version {0}", "僵尸公路  版本 {0}"};
const clLocText clLocStrings::cLST_SUB_GAME_OVER_DESC_DISTANCE = {"distance", "distância", "distância", "distance", "距离"};
const clLocText clLocStrings::cLST_SUB_GAME_OVER_DESC_KILLS = {"kills", "abates", "abates", "éliminations", "击杀"};
const clLocText clLocStrings::cLST_SUB_GAME_OVER_NEW_BEST = {"new best!", "novo recorde!", "novo recorde!", "nouveau record !", "新纪录！"};
const clLocText clLocStrings::cLST_SUB_PAUSE_BTN_CONTINUE = {"continue", "continuar", "continuar", "reprendre", "继续"};
const clLocText clLocStrings::cLST_SUB_PAUSE_BTN_RETRY = {"retry", "repetir", "tentar de novo", "réessayer", "重试"};
// Named after the menu, but the label tells the player that the trip is given up.
const clLocText clLocStrings::cLST_SUB_PAUSE_BTN_MENU = {"quit trip", "desistir", "desistir", "abandonner", "放弃旅程"};
const clLocText clLocStrings::cLST_SUB_HELP_MSG_ASK = {"please help me\nget to a safe place!", "por favor, ajuda-me\na chegar a um sítio seguro!", "por favor, me ajude\na chegar a um lugar seguro!", "aide-moi à rejoindre\nun endroit sûr, s'il te plaît !", "请帮我\n到达安全的地方！"};
const clLocText clLocStrings::cLST_SUB_HELP_MSG_THANKS = {"thank you!", "obrigado!", "obrigado!", "merci !", "谢谢你！"};
const clLocText clLocStrings::cLST_SUB_HELP_MSG_YOU_GOT = {"You got", "Recebeste", "Você ganhou", "Tu as reçu", "你获得了"};
const clLocText clLocStrings::cLST_SUB_MAP_TITLE = {"where to?", "para onde?", "para onde?", "on va où ?", "去哪儿？"};
const clLocText clLocStrings::cLST_SUB_MAP_SHORT = {"short trip", "viagem curta", "viagem curta", "trajet court", "短途"};
const clLocText clLocStrings::cLST_SUB_MAP_MEDIUM = {"medium trip", "viagem média", "viagem média", "trajet moyen", "中途"};
const clLocText clLocStrings::cLST_SUB_MAP_LONG = {"long trip", "viagem longa", "viagem longa", "trajet long", "长途"};
const clLocText clLocStrings::cLST_SUB_MAP_BTN_MARKET = {"market", "mercado", "mercado", "marché", "市场"};
// The unit belongs to the text, so the value is passed as a bare number: "500" gives "Run 500m to
// unlock" in English and "Parcours 500 m" in French, which sets a space before the unit. The
// English text is on one line and the others on two.
const clLocText clLocStrings::cLST_SUB_MAP_LOCKED_DISTANCE = {"Run {0}m to unlock", "Percorre {0}m\npara desbloquear", "Percorra {0}m\npara desbloquear", "Parcours {0} m\npour débloquer", "跑完{0}米\n即可解锁"};
// The counterpart for a place unlocked by helping someone. It has no mark to fill, so mGet is
// enough.
const clLocText clLocStrings::cLST_SUB_MAP_LOCKED_TRADE = {"help another survivor\nto unlock", "ajuda outro sobrevivente\npara desbloquear", "ajude outro sobrevivente\npara desbloquear", "aide un autre survivant\npour débloquer", "帮助另一位幸存者\n即可解锁"};
// The tips carry their own "tip:" prefix in each language, so whoever shows them adds none. They
// run to two or three lines, and clHouseAdCard fits them into a box of fixed design size, so a
// much longer tip has to shrink or spill over.
const clLocText clLocStrings::cLST_TIP_A = {"tip: long distance trips improve the\nchances of finding more loot, but\nthey are also more dangerous", "dica: viagens longas aumentam as\nhipóteses de encontrar mais saque,\nmas também são mais perigosas", "dica: viagens longas aumentam as\nchances de encontrar mais saque,\nmas também são mais perigosas", "astuce : les longs trajets augmentent\nles chances de trouver du butin,\nmais ils sont aussi plus dangereux", "提示：长途旅行更容易找到物资，\n但也更加危险"};
const clLocText clLocStrings::cLST_TIP_B = {"tip: find or trade parts\nto improve your weapons and\ntravel longer", "dica: encontra ou troca peças\npara melhorar as tuas armas e\nviajar mais longe", "dica: encontre ou troque peças\npara melhorar suas armas e\nviajar mais longe", "astuce : trouve ou échange des pièces\npour améliorer tes armes et\naller plus loin", "提示：寻找或交易零件\n来升级武器，\n走得更远"};
const clLocText clLocStrings::cLST_TIP_C = {"tip: some zombies are stronger and\nneed multiple shots to die", "dica: alguns zombies são mais fortes\ne precisam de vários tiros para morrer", "dica: alguns zumbis são mais fortes\ne precisam de vários tiros para morrer", "astuce : certains zombies sont plus\nrésistants et demandent plusieurs tirs", "提示：有些僵尸更强壮，\n需要多枪才能击倒"};
const clLocText clLocStrings::cLST_TIP_D = {"tip: use grenades to wipe out\na large number of zombies", "dica: usa granadas para eliminar\nmuitos zombies de uma vez", "dica: use granadas para eliminar\nmuitos zumbis de uma vez", "astuce : utilise les grenades pour\nbalayer une foule de zombies", "提示：用手榴弹\n消灭大群僵尸"};
const clLocText clLocStrings::cLST_TIP_E = {"tip: open crates to find\nuseful items inside", "dica: abre caixas para encontrar\nobjetos úteis lá dentro", "dica: abra caixas para encontrar\nitens úteis dentro delas", "astuce : ouvre les caisses pour\ny trouver des objets utiles", "提示：打开箱子\n可以找到有用的物品"};
const clLocText clLocStrings::cLST_TIP_F = {"tip: conserve your ammo.\ndodge zombies to survive !", "dica: poupa munições.\nfoge dos zombies para sobreviver!", "dica: economize munição.\ndesvie dos zumbis para sobreviver!", "astuce : économise tes munitions.\névite les zombies pour survivre !", "提示：节省弹药。\n躲开僵尸才能活下去！"};
const clLocText clLocStrings::cLST_TIP_G = {"tip: you'll get the best deals\ntrading in the forest", "dica: os melhores negócios\nfazem-se na floresta", "dica: os melhores negócios\nsão feitos na floresta", "astuce : les meilleures affaires\nse font dans la forêt", "提示：在森林里交易\n能得到最划算的买卖"};
const clLocText clLocStrings::cLST_TIP_H = {"tip: weapon parts are rare.\nget them through forest deals", "dica: as peças de armas são raras.\nconsegue-as em negócios na floresta", "dica: peças de armas são raras.\nconsiga-as em negócios na floresta", "astuce : les pièces d'armes sont rares.\nobtiens-les en marchandant en forêt", "提示：武器零件很稀有，\n可以在森林交易中获得"};

// Loot names by number: the position in this list is the only link between an index and its name,
// so index 2 reads "parts". A new kind inserted in the middle would shift the names after it. With
// fewer entries than the stated six, the rest would be null pointers and the code would still
// compile.
const std::array<const clLocText*, 6> clLocStrings::cLST_LOOT_NAMES = {&cLST_LOOT_CROWBAR, &cLST_LOOT_GOLD, &cLST_LOOT_PARTS,
                                                                      &cLST_LOOT_TOOLS,   &cLST_LOOT_FOOD, &cLST_LOOT_CLOTHES};
// clHouseAdCard takes its tip number modulo this list's size and follows the pointer without a
// null check. The size must therefore match the number of tips exactly; a ninth tip needs the 9
// here and in the declaration. On design 0 the third card shows index 2, which is tip C.
const std::array<const clLocText*, 8> clLocStrings::cLST_TIPS = {&cLST_TIP_A, &cLST_TIP_B, &cLST_TIP_C, &cLST_TIP_D,
                                                                &cLST_TIP_E, &cLST_TIP_F, &cLST_TIP_G, &cLST_TIP_H};
// Lists each five-language table defined above once, 110 in all, so that code can go through them
// without knowing their names. The order is not that of the definitions, so an index here says
// nothing about a table's place above. A new table is not picked up by itself: it needs an entry
// here and a higher count, and a count raised without an entry leaves a null pointer at the end.
const std::array<const clLocText*, 110> clLocStrings::cALL_TABLES = {&cLST_BTN_SHARE, &cLST_SUB_MAP_USE_POWER_UP, &cLST_POWER_UP_AIR_STRIKE, &cLST_POWER_UP_DOUBLE_DAMAGE, &cLST_POWER_UP_AMMO_CRATE, &cLST_COUNTRY, &cLST_POPUP_MSG_PLEASE_WAIT_VIDEO, &cLST_SHARE_SUBJECT, &cLST_SUB_HELP_MSG_YOU_GOT, &cLST_SUB_OPTIONS_SETTINGS_TITLE, &cLST_SUB_OPTIONS_BTN_SOUND, &cLST_SUB_OPTIONS_BTN_RESET_TUTORIAL, &cLST_SUB_OPTIONS_BTN_HD_FX, &cLST_SUB_SHOP_TITLE, &cLST_SUB_PAUSE_TITLE, &cLST_SUB_GAME_OVER_TITLE, &cLST_SUB_GAME_OVER_FREE, &cLST_SUB_GAME_OVER_DESC_SCORE, &cLST_SUB_GAME_OVER_DESC_BEST, &cLST_SUB_MAIN_TAP_TO, &cLST_POPUP_TITLE_TUTORIAL, &cLST_POPUP_MSG_WILL_SHOW_NEXT_TIME_PLAY_GAME, &cLST_POPUP_BTN_OK, &cLST_POPUP_TITLE_PLEASE_WAIT, &cLST_POPUP_TITLE_FREE_STARS, &cLST_POPUP_MSG_PLEASE_WAIT, &cLST_POPUP_TITLE_CONGRATULATIONS, &cLST_POPUP_MSG_YOU_EARNED, &cLST_POPUP_TITLE_OOPS, &cLST_POPUP_MSG_PLEASE_TRY_AGAIN_LATER, &cLST_POPUP_TITLE_ERROR, &cLST_POPUP_TITLE_ALERT, &cLST_POPUP_TITLE_NOT_ENOUGH_STARS, &cLST_POPUP_MSG_COLLECT_SOME_MORE_START_TRY_AGAIN, &cLST_GAME_TITLE, &cLST_LANGUAGE_NAME, &cLST_BTN_BACK, &cLST_BTN_CAMP, &cLST_BTN_YES, &cLST_BTN_NO, &cLST_BTN_LATER, &cLST_SUB_MAIN_TAB_WEAPONS, &cLST_SUB_MAIN_TAB_STATS, &cLST_SUB_MAIN_TAB_STASH, &cLST_SUB_MAIN_BTN_MAP, &cLST_SUB_MAIN_BTN_FREE_LOOT, &cLST_SUB_MAIN_HINT, &cLST_SUB_MAIN_BTN_MORE_SETTINGS, &cLST_WEAPON_MACHINEGUN, &cLST_WEAPON_SHOTGUN, &cLST_WEAPON_PISTOL, &cLST_WEAPON_GRENADE, &cLST_WEAPON_AMMO, &cLST_WEAPON_LEVEL, &cLST_WEAPON_DAMAGE, &cLST_WEAPON_RATE, &cLST_WEAPON_CAPACITY, &cLST_WEAPON_PARTS, &cLST_WEAPON_BTN_UPGRADE, &cLST_STAT_DISTANCE, &cLST_STAT_TIMES_KILLED, &cLST_STAT_ZOMBIES_KILLED, &cLST_STAT_LOOTED, &cLST_STAT_SHOTS_FIRED, &cLST_STAT_TIMES_PLAYED, &cLST_STAT_ROBBED, &cLST_STAT_DEALS_MADE, &cLST_STAT_HELPED, &cLST_LOOT_CROWBAR, &cLST_LOOT_GOLD, &cLST_LOOT_PARTS, &cLST_LOOT_TOOLS, &cLST_LOOT_FOOD, &cLST_LOOT_CLOTHES, &cLST_AMMO_SHELL, &cLST_AMMO_SHELLS, &cLST_AMMO_GRENADE, &cLST_AMMO_GRENADES, &cLST_AMMO_BULLET, &cLST_AMMO_BULLETS, &cLST_POPUP_MSG_COLLECT_MORE_PARTS, &cLST_POPUP_MSG_WEAPON_UPGRADED, &cLST_SUB_OPTIONS_BTN_MUSIC, &cLST_SUB_OPTIONS_BTN_LANGUAGE, &cLST_SUB_OPTIONS_ON, &cLST_SUB_OPTIONS_OFF, &cLST_SUB_OPTIONS_INFO, &cLST_SUB_GAME_OVER_DESC_DISTANCE, &cLST_SUB_GAME_OVER_DESC_KILLS, &cLST_SUB_GAME_OVER_NEW_BEST, &cLST_SUB_PAUSE_BTN_CONTINUE, &cLST_SUB_PAUSE_BTN_RETRY, &cLST_SUB_PAUSE_BTN_MENU, &cLST_SUB_HELP_MSG_ASK, &cLST_SUB_HELP_MSG_THANKS, &cLST_SUB_MAP_TITLE, &cLST_SUB_MAP_SHORT, &cLST_SUB_MAP_MEDIUM, &cLST_SUB_MAP_LONG, &cLST_SUB_MAP_BTN_MARKET, &cLST_SUB_MAP_LOCKED_DISTANCE, &cLST_SUB_MAP_LOCKED_TRADE, &cLST_TIP_A, &cLST_TIP_B, &cLST_TIP_C, &cLST_TIP_D, &cLST_TIP_E, &cLST_TIP_F, &cLST_TIP_G, &cLST_TIP_H};
// The five four-language tables have a list of their own because they are a different type and
// cannot share the pointers above. Code that goes through all texts has to visit both lists, and
// must remember that entry 3 is Spanish in this one.
const std::array<const clLocText4*, 5> clLocStrings::cALL_TABLES4 = {&cLST_NEWSFEED_TITLE, &cLST_NEWSFEED_BTN_GET_NOW, &cLST_NEWSFEED_BTN_LATER, &cLST_SHARE_ON_GAME_NAME, &cLST_SHARE_CAN_YOU_BEAT_MY_SCORE};
