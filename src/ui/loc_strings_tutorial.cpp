// The tutorial's texts: the lessons' lines, the skip button and the tutorial screen.
#include "ui/loc_strings.h"

using L = clLocStrings;

// A line has no key but its place: "move right" is 0, "dash" is 4, and "there is only one goal" is
// 22, the last of 23. Putting a line in the middle moves all later ones up by one, so code that
// picks lines by number must change with it. Too many rows for cTUT_LINE_COUNT fail to compile;
// too few leave the last places without a text. The outer braces are the std::array's, the second
// pair its inner array's.
const std::array<clLocText, L::cTUT_LINE_COUNT> L::cLST_TUTORIAL_LINES = {{
    {"move right", "move-te para a direita", "vá para a direita", "va à droite", "向右移动"},
    {"move left", "move-te para a esquerda", "vá para a esquerda", "va à gauche", "向左移动"},
    {"to dodge that zombie\nmove right!", "para fugires àquele zombie\nvai para a direita!",
     "para desviar daquele zumbi\nvá para a direita!", "pour éviter ce zombie\nva à droite !", "向右移动\n躲开那只僵尸！"},
    {"good!", "boa!", "boa!", "bien !", "很好！"},
    {"dash", "investe", "avance", "fonce", "冲刺"},
    {"you can jump\nover obstacles\nand small zombie crowds", "podes saltar\npor cima de obstáculos\ne de pequenos grupos de zombies",
     "você pode pular\nobstáculos\ne pequenos grupos de zumbis", "tu peux sauter\npar-dessus les obstacles\net les petits groupes de zombies",
     "你可以跳过\n障碍物\n和小群僵尸"},
    {"let's try it", "vamos experimentar", "vamos tentar", "essayons", "试试看"},
    {"alright!", "muito bem!", "isso aí!", "parfait !", "好极了！"},
    {"one more", "mais um", "mais um", "encore un", "再来一个"},
    {"ok!", "ok!", "ok!", "ok !", "好！"},
    {"dash through\nthose zombies!", "atravessa\nesses zombies!", "passe por\nesses zumbis!", "fonce à travers\nces zombies !",
     "冲过\n那些僵尸！"},
    {"outstanding!", "espetacular!", "sensacional!", "excellent !", "太棒了！"},
    {"time to fight back,\nlet's pick a weapon!", "hora de ripostar,\nescolhe uma arma!", "hora de revidar,\nescolha uma arma!",
     "il est temps de riposter,\nchoisis une arme !", "是时候反击了，\n选一件武器！"},
    {"take out those zombies", "acaba com esses zombies", "acabe com esses zumbis", "élimine ces zombies", "消灭那些僵尸"},
    {"pick another weapon", "escolhe outra arma", "escolha outra arma", "choisis une autre arme", "换一件武器"},
    {"look more zombies!", "olha, mais zombies!", "olha, mais zumbis!", "regarde, encore des zombies !", "看，更多僵尸！"},
    {"one more thing...", "só mais uma coisa...", "só mais uma coisa...", "encore une chose...", "还有一件事……"},
    {"sometimes we can\ncall in some help", "às vezes podemos\npedir ajuda", "às vezes podemos\nchamar reforços",
     "parfois on peut\nappeler des renforts", "有时我们可以\n呼叫支援"},
    {"oh yeah!", "oh sim!", "é isso aí!", "oh ouais !", "哦耶！"},
    {"do it again!", "outra vez!", "de novo!", "encore une fois !", "再来一次！"},
    {"but remember:\nyou don't have to\nkill everything\nall the time", "mas lembra-te:\nnão tens de\nmatar tudo\no tempo todo",
     "mas lembre-se:\nvocê não precisa\nmatar tudo\no tempo todo", "mais souviens-toi :\ntu n'es pas obligé\nde tout tuer\ntout le temps",
     "但请记住：\n你不必\n一直\n消灭一切"},
    {"sometimes it's best to\ndodge and push through", "às vezes o melhor é\nfugir e seguir em frente",
     "às vezes o melhor é\ndesviar e seguir em frente", "parfois il vaut mieux\nesquiver et foncer", "有时最好\n躲开并冲过去"},
    {"there is only one goal :\nto SURVIVE!", "só há um objetivo :\nSOBREVIVER!", "só existe um objetivo :\nSOBREVIVER!",
     "il n'y a qu'un seul but :\nSURVIVRE !", "只有一个目标：\n活下去！"},
}};
// European and Brazilian Portuguese use different verbs here (saltar, pular), the same pair as in
// the jumping lesson above.
const clLocText L::cLST_TUTORIAL_BTN_SKIP = {"skip", "saltar", "pular", "passer", "跳过"};
// Three entries are the same word, yet each language keeps its own place, so French and Chinese
// stay fourth and fifth.
const clLocText L::cLST_SUB_TUTORIAL_TITLE = {"tutorial", "tutorial", "tutorial", "tutoriel", "教程"};
const clLocText L::cLST_SUB_TUTORIAL_MSG = {"ready for the road?", "pronto para a estrada?", "pronto para a estrada?",
                                            "prêt pour la route ?", "准备好上路了吗？"};
// An invitation to set off rather than a literal "go", so each language uses its own idiom.
const clLocText L::cLST_SUB_TUTORIAL_BTN_GO = {"go!", "vamos!", "vamos!", "en route !", "出发！"};
const clLocText L::cLST_TUTORIAL_HUD_FREE = {"FREE", "GRÁTIS", "GRÁTIS", "GRATUIT", "免费"};
// The Portuguese and French words mean "aerial" and the Chinese one "air strike": it is the help
// called from the sky that is meant, and a new translation should follow that sense.
const clLocText L::cLST_TUTORIAL_HUD_AIR = {"AIR", "AÉREO", "AÉREO", "AÉRIEN", "空袭"};
// A dash in all five places, so that no language is left with a blank.
const clLocText L::cLST_TUTORIAL_HUD_NONE = {"-", "-", "-", "-", "-"};
