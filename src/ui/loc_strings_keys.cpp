// The keyboard's texts: the keys that answer the trip's last question, and the camp's quit.
#include "ui/loc_strings.h"

using L = clLocStrings;

// The entries run in a fixed order: English, European Portuguese, Brazilian Portuguese, French,
// Chinese. The two Portuguese entries are both written out even when they are alike, since leaving
// one out would move French into its place.
const clLocText L::cLST_DECISION_KEYS = {"LEFT or ENTER: YES    RIGHT: NO", "ESQUERDA ou ENTER: SIM    DIREITA: NÃO",
                                         "ESQUERDA ou ENTER: SIM    DIREITA: NÃO",
                                         "GAUCHE ou ENTRÉE : OUI    DROITE : NON", "左键或回车：是    右键：否"};
// The same hint without its NO half; a key renamed above has to be renamed here too.
const clLocText L::cLST_DECISION_KEYS_YES_ONLY = {"LEFT or ENTER: YES", "ESQUERDA ou ENTER: SIM", "ESQUERDA ou ENTER: SIM",
                                                  "GAUCHE ou ENTRÉE : OUI", "左键或回车：是"};
const clLocText L::cLST_POPUP_TITLE_QUIT = {"QUIT", "SAIR", "SAIR", "QUITTER", "退出"};
// Each translation carries its own line break, placed where its sentence divides.
const clLocText L::cLST_POPUP_MSG_QUIT = {"leave the camp\nand close the game?", "sair do acampamento\ne fechar o jogo?",
                                          "sair do acampamento\ne fechar o jogo?",
                                          "quitter le camp\net fermer le jeu ?", "离开营地\n并关闭游戏？"};
