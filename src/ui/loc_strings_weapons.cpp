// The camp's weapons tab: what each gun is for, and the unit of the rate of fire.
#include "ui/loc_strings.h"

using L = clLocStrings;

// In the usual order: English, European Portuguese, Brazilian Portuguese, French, Chinese. The
// text gives the gun's character first and what it does after the colon, without a line break of
// its own.
const clLocText L::cLST_WEAPON_USE_MACHINEGUN = {"long reach, many rounds: thins a crowd from afar",
                                                 "longo alcance, muitas balas: dizima a multidão de longe",
                                                 "longo alcance, muita munição: derruba a multidão de longe",
                                                 "longue portée, beaucoup de balles : décime la foule de loin",
                                                 "射程远、弹量足：远远削弱尸群"};
// "Lane" is a strip of the road, hence faixa, voie and 车道.
const clLocText L::cLST_WEAPON_USE_SHOTGUN = {"short reach, one blast stops a lane", "curto alcance, um tiro trava uma faixa",
                                              "curto alcance, um tiro para uma faixa",
                                              "courte portée, un coup arrête une voie", "射程近：一枪挡住整条车道"};
const clLocText L::cLST_WEAPON_USE_PISTOL = {"steady and sure: one shot drops a walker", "firme e certeira: um tiro derruba um zombie",
                                             "firme e certeira: um tiro derruba um zumbi",
                                             "sûr et précis : une balle abat un zombie", "稳定可靠：一枪撂倒一只丧尸"};
// Names the crouch because the throw is made from that pose.
const clLocText L::cLST_WEAPON_USE_GRENADE = {"thrown from a crouch: clears a crowd", "lança-se agachado: limpa uma multidão",
                                              "lançada agachado: limpa uma multidão",
                                              "lancée accroupi : balaie une foule", "蹲下投掷：清掉一群丧尸"};
// The slash is part of the unit, so a bare number goes before it: 5 gives "5/s", or "5/秒" in
// Chinese.
const clLocText L::cLST_WEAPON_RATE_UNIT = {"/s", "/s", "/s", "/s", "/秒"};

// Places 0 to 3 are the guns' texts and 4 is the unit, so a loop over guns has to stop before the
// last. The size must grow with the list.
const std::array<const clLocText*, 5> L::cWEAPON_TABLES = {&L::cLST_WEAPON_USE_MACHINEGUN, &L::cLST_WEAPON_USE_SHOTGUN,
                                                           &L::cLST_WEAPON_USE_PISTOL, &L::cLST_WEAPON_USE_GRENADE,
                                                           &L::cLST_WEAPON_RATE_UNIT};
