// The robbery screen's lasting state: which inventory slot the robbers go for. Chosen by the
// trip outcome before the screen opens; kept between robberies.
#pragma once

class clSubRobbed {
public:
    static int consumableProductToSteal;  // shop slot, -1 until a robbery is chosen

    static void mResetStatics() { consumableProductToSteal = -1; }
};
